#pragma once
// The plan view of one sound path as the ground, residential-area, vegetation
// and terrain steps walk it: its legs with their lines, and the crossing of a
// leg with a model segment.
#include <array>
#include <cstdint>

#include "industrial/model/objectrecords.h"

// What these steps read of a path record: the line of each leg with its side
// flag (leg 1 at the point, leg 2 at the source of a reflected path), the leg
// lengths, the reflection point and the reflecting object.
struct PadGeometrie {
  industrie::Lijnvg lijn1;
  industrie::Lijnvg lijn2;
  float d1 = 0.0f;  // point to reflection point, or the whole direct path
  float d2 = 0.0f;  // reflection point to source, 0 on the direct path
  double xr = 0.0;
  double yr = 0.0;
  std::int32_t iobj = 0;
  std::int32_t isoort = 0;
  bool gereflecteerd = false;
};

// One leg walked from (xa, ya) to (xb, yb) on a line with its side flag.
// Distances along the path are the distance from the leg's start plus
// `offset`.
struct PadBeen {
  double xa = 0.0, ya = 0.0;
  double xb = 0.0, yb = 0.0;
  industrie::Lijnvg lijn;
  std::int32_t poot = 0;  // 1 the leg at the point, 2 the leg at the source
  float offset = 0.0f;
};

// The one or two legs of a path, in walking order.
struct PadBenen {
  std::array<PadBeen, 2> been;
  int n = 0;
  const PadBeen* begin() const { return been.data(); }
  const PadBeen* end() const { return been.data() + n; }
};

// Legs measured from the point (the current point and source of wpi).
PadBenen BenenVanafWaarnemer(const PadGeometrie& pad);
// Legs measured from the source, source leg first.
PadBenen BenenVanafBron(const PadGeometrie& pad);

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
