/*
 * Computes a cross product and flags whether it is long enough to use as a direction.
 */
#include "industrial/model/geometry/uitprod.h"

namespace {

constexpr double kleinsteKwadraat = static_cast<double>(1e-5f);

}  // namespace

int uitprod(double X1, double Y1, float Z1, double X2, double Y2, float Z2, double& CX, double& CY,
            float& CZ) {
  CX = Y1 * Z2 - Z1 * Y2;
  CY = Z1 * X2 - X1 * Z2;
  CZ = static_cast<float>(X1 * Y2 - Y1 * X2);
  float cz2 = CZ * CZ;
  // Nearly parallel or very short vectors give 0, though the components are still written.
  return CX * CX + CY * CY + static_cast<double>(cz2) >= kleinsteKwadraat ? 1 : 0;
}
