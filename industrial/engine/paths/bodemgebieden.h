#pragma once
// Ground regions of a path: the boundary list `dstn` (every crossing of the
// path with a ground line, an absorption-area or a residential-area boundary,
// from the source to the point, each with the absorbing fraction of the
// ground that begins there) and the three regions of `bodem` with their
// absorbing fractions. Per-thread data throughout.
#include <cstdint>

#include "industrial/engine/paths/padbeen.h"
#include "industrial/model/tables/indus_mod.h"

// Kinds of the entries of `dstn`.
inline constexpr std::int32_t kGrensPadeinde = 0;
inline constexpr std::int32_t kGrensBodemlijn = 1;
inline constexpr std::int32_t kGrensAbsorptie = 4;
inline constexpr std::int32_t kGrensWoonwijk = 5;
inline constexpr std::int32_t kGrensOpgeheven = 9;  // one of a pair that cancel

// Fills `bodem`, `dstn` and `nhz` for path ipad of the thread's path store
// (1 the direct path); clears the path-error flag.
void percz(int ipad);

// Entries 1..nhz of `dstn`: the crossings and the point's end, sorted from the
// source to the point, with the pairs of a mere touch of an outline cancelled.
// Boundaries at the ends of the path, and at the reflection point where the
// path does not change side, are no crossings (TeltAlsGrens).
void hzbro(int ipad);

// Entry 0 (the source's end, at distance d from the point) and the absorbing
// fraction of every entry of path ipad. The areas the path starts in are
// those that hold the path just beyond the source where the source lies near
// an outline or in several areas; they are entered at the source.
void hz_abs(int ipad, float d);

// The length of the section at the source end (vanafBron) or at the point end
// of the boundary list of a path of length d.
float Eindstuk(bool vanafBron, float d);

// Absorbing length of the stretch between distances b < a from the point.
float percz2(float a, float b);

// Source-region length of a radiating roof source: the distance from the
// source to where the path leaves its roof.
float f_rbron(int ipad);

// The lengths of the regions on a path of length d: the source region lbr as
// given, the receiver region 30 hr at most, the middle region what is left.
void Gebiedslengten(float lbr, float hr, float d, indus_mod::Bodem_abs& regio);
