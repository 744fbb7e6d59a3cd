/*
 * Shifts C by D times the length of (A, B): (0, -1, 5) with D 2 gives CP 7.
 */
#include "industrial/model/geometry/par_lyn.h"

#include <cmath>

void par_lyn(double A, int B, double C, float D, double& CP) {
  CP = C + static_cast<double>(D) * std::sqrt(A * A + static_cast<double>(B * B));
}
