/*
 * Projects P onto the segment and compares squared distances, which needs no root.
 */
#include "industrial/model/geometry/nabij.h"

#include <algorithm>

#include "industrial/model/geometry/knoop_xy.h"

bool NabijStuk(double x, double y, double x1, double y1, double x2, double y2, double r) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double l2 = dx * dx + dy * dy;
  // Clamping takes a point beyond an end to that end; zero length gives t = 0 and avoids dividing
  // by zero.
  const double t = l2 > 0.0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0.0;
  const double ex = x - (x1 + t * dx), ey = y - (y1 + t * dy);
  return ex * ex + ey * ey <= r * r;
}

bool NabijLijnstuk(double x, double y, int k1, int k2, double r) {
  return NabijStuk(x, y, knoop_x(k1), knoop_y(k1), knoop_x(k2), knoop_y(k2), r);
}
