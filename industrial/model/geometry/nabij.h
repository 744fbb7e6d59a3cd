#pragma once
// Whether a point lies near a segment: a distance in the plan, the same in
// every direction. Inline: the test runs for every outline segment of a kind
// at every end of every path, and for every edge of an outline at a point.
#include <algorithm>

#include "industrial/model/geometry/knoop_xy.h"

// Whether P lies within plan distance r of the segment from (x1, y1) to
// (x2, y2) (of that point when both ends are one).
inline bool NabijStuk(double x, double y, double x1, double y1, double x2, double y2, double r) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double l2 = dx * dx + dy * dy;
  const double t = l2 > 0.0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0.0;
  const double ex = x - (x1 + t * dx), ey = y - (y1 + t * dy);
  return ex * ex + ey * ey <= r * r;
}

// The same for the segment between nodes k1 and k2 (node k1 when k2 is the
// same node).
inline bool NabijLijnstuk(double x, double y, int k1, int k2, double r) {
  return NabijStuk(x, y, knoop_x(k1), knoop_y(k1), knoop_x(k2), knoop_y(k2), r);
}
