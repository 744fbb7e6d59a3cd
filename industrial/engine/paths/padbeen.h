#pragma once
// The plan view of one sound path as the ground, residential-area, vegetation
// and terrain steps walk it: its legs with their lines, and the crossing of a
// leg with a model segment.
#include <algorithm>
#include <array>
#include <cstdint>

#include "industrial/model/geometry/nabij.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/tables/objectrecords.h"

// One leg walked from (xa, ya) to (xb, yb) on a line with its side flag.
// Distances along the path are the distance from the leg's start plus
// `offset`.
struct PadBeen {
  double xa = 0.0, ya = 0.0;
  double xb = 0.0, yb = 0.0;
  industrie::Lijnvg lijn;
  std::int32_t poot = 0;  // 1 the leg at the point, 2 the leg at the source
  float offset = 0.0f;
  // Whether (xa, ya) and (xb, yb) are an end of the path (the source, the
  // point) rather than the reflection point.
  bool eindeA = false, eindeB = false;
};

// The one or two legs of a path, in walking order.
struct PadBenen {
  std::array<PadBeen, 2> been;
  int n = 0;
  const PadBeen* begin() const { return been.data(); }
  const PadBeen* end() const { return been.data() + n; }
};

// How far along the path from an end, or from the reflection point, the point
// lies that decides on which side of an outline the path runs there: 0.05 m,
// clear of the 0.02 m tolerance, or half the stretch when that is shorter.
inline constexpr float kProefafstand = 0.05f;
inline float Proefafstand(float stuk) { return std::min(kProefafstand, 0.5f * stuk); }

// Path 1 of the store is the direct path, every later one reflected.
inline bool IsGereflecteerd(int ipad) { return ipad != 1; }

// The legs of path ipad of the thread's path store (1 the direct path)
// between the current point and source of wpi: measured from the point, or
// from the source with the source leg first.
PadBenen BenenVanafWaarnemer(int ipad);
PadBenen BenenVanafBron(int ipad);

// Whether the leg passes within the tolerance of an end node of the segment
// between nodes k1 and k2: there a crossing found with that tolerance may lie
// just beyond the segment's end, or be one of two where the leg passes the
// vertex, and only the sides of the path around it tell.
bool LangsHoekpunt(const PadBeen& been, int k1, int k2);

// How the crossing X of the leg of path ipad with a segment of an area's
// outline (nodes k1 and k2, line `lijn`) counts: not at all, as a boundary,
// or as a boundary that the sides of the path around it decide once all are
// found. The last where the leg passes a node of the segment (LangsHoekpunt)
// or meets it at the reflection point, where both legs may meet the outline;
// elsewhere the node rule (TeltBijKnoop, which sets knp1 and knp2) and
// TeltAlsGrens decide.
enum class Gebiedsgrens { geen, telt, zijdenBeslissen };
Gebiedsgrens GrensVanGebied(int ipad, const PadBeen& been, const industrie::Lijnvg& lijn, int k1, int k2, double x,
                            double y, std::int32_t& knp1, std::int32_t& knp2);

// Distance along the path of a point X on the leg.
float AfstandOpBeen(const PadBeen& been, double x, double y);

// The crossing X of the leg with the segment between nodes k1 and k2 on the
// line `lijn`: the lines meet within both boxes.
bool SnijdtBeen(const PadBeen& been, const industrie::Lijnvg& lijn, int k1, int k2, double& x, double& y);

// Where the leg passes through an end node of the segment, the crossing
// counts only when the segment's other node lies on the side that the leg's
// flag names, so that a pass through the vertex of an outline is one crossing
// and a touch none or two. knp1, knp2: the node the leg passes through.
bool TeltBijKnoop(const PadBeen& been, int k1, int k2, double x, double y, std::int32_t& knp1, std::int32_t& knp2);

// Whether the crossing X of the leg of path ipad with the segment between
// nodes k1 and k2 on `lijn` is a boundary of the path. Within the tolerance of
// an end of the path, along the leg or behind it, or where the segment passes
// within the tolerance of an end, it is not: a boundary there neither opens
// nor closes anything, and which side the end is on is decided by the path
// itself. Near the reflection point, where both legs may meet the segment, it
// counts once (on the point's leg, or on the source leg when only that one
// meets it) and only when the path changes side of the segment's line there.
bool TeltAlsGrens(int ipad, const PadBeen& been, const industrie::Lijnvg& lijn, int k1, int k2, double x, double y);

// The point at distance s along path ipad from its source end (vanafBron) or
// from its point end.
void PuntOpPad(int ipad, bool vanafBron, float s, double& x, double& y);

// The identifier that a message about the current point carries: the
// receiver's, blanks for a grid point.
void KenmerkVanPunt();
