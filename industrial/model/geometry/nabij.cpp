#include "industrial/model/geometry/nabij.h"

#include <algorithm>

#include "industrial/model/geometry/knoop_xy.h"

bool NabijLijnstuk(double x, double y, int k1, int k2, double r) {
  const double x1 = knoop_x(k1), y1 = knoop_y(k1);
  const double dx = knoop_x(k2) - x1, dy = knoop_y(k2) - y1;
  const double l2 = dx * dx + dy * dy;
  const double t = l2 > 0.0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0.0;
  const double ex = x - (x1 + t * dx), ey = y - (y1 + t * dy);
  return ex * ex + ey * ey <= r * r;
}
