/*
 * Interpolates a height by the share of the segment's plan length covered from its first end.
 */
#include "industrial/model/geometry/hgtsnp.h"

#include <cmath>

#include "industrial/model/geometry/afst.h"

void hgtsnp(double X1, double Y1, float Z1, double X2, double Y2, float Z2, double XS, double YS,
            float& ZS, double EPS) {
  float lengte = afst(X1, Y1, 0.0f, X2, Y2, 0.0f);
  float dz = Z2 - Z1;
  if (lengte > EPS && std::fabs(dz) > EPS) {
    float d = afst(X1, Y1, 0.0f, XS, YS, 0.0f);
    // Heights 2 and 6 over length 10 give 3 at distance 2.5.
    ZS = dz * d / lengte + Z1;
    return;
  }
  ZS = (Z1 + Z2) * 0.5f;
}
