/*
 * Plan differences stay in double; only the height term and the result are single precision.
 */
#include "industrial/model/geometry/afst.h"

#include <cmath>

float afst(double X1, double Y1, float Z1, double X2, double Y2, float Z2) {
  double dx = X1 - X2;
  double dy = Y1 - Y2;
  float dz = Z1 - Z2;
  float dz2 = dz * dz;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + static_cast<double>(dz2)));
}
