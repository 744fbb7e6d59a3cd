#pragma once
// Detours around the obstacle of one crossing, in plan view: on each side of
// the path's leg the longest way from the source to the point past a corner
// or end of the obstacle (l1, l2) and the largest distance of such a point
// from the leg's line (b1, b2). The second side is the side the leg line's
// side flag names, the first the other one; a point within the tolerance of
// the line counts for both. An obstacle that touches others (a chain of
// buildings, screens and built-up areas) is passed round together with the
// members that rise above the line of sight at the crossing.
#include "industrial/engine/paths/schermpad.h"
#include "industrial/model/tables/indus_mod.h"

struct Omweg {
  float l1 = 0.0f;
  float l2 = 0.0f;
  float b1 = 0.0f;
  float b2 = 0.0f;
};

// The detours of crossing s on path pad, whose point and source stand where
// ends puts them (the two-screen combination moves one of them).
Omweg horom(const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad, const Schermpad& ends);

// Updates o with the point (px, py) of the obstacle; a point on the source or
// on the point is passed over.
void horom1(double px, double py, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
            const Schermpad& ends, Omweg& o);
