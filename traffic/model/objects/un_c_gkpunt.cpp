/*
 * The box is read from point 0 at each call instead of a cache, so that point must exist.
 */
#include "traffic/model/objects/un_c_gkpunt.h"

void TgkPunt::bbox(double& xmin, double& xmax, double& ymin, double& ymax) const {
  xmin = xmax = crd(0).x;
  ymin = ymax = crd(0).y;
}

bool TgkPunt::BinnenBoundingBox(double x, double y, double marge) const {
  const Tgkcoord& p = crd(0);
  return p.x - marge <= x && x <= p.x + marge && p.y - marge <= y && y <= p.y + marge;
}
