/*
 * Mirrors P by intersecting the line with its perpendicular through P and going as far again
 * beyond the foot.
 */
#include "industrial/model/geometry/spiegb.h"

#include <cmath>

#include "industrial/model/messages/process_err.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

void spiegb(double A, int B, double C, double XP, double YP, double& XM, double& YM, double EPS) {
  double al = 1;
  int bl = 0;
  double cl = -XP;
  if (std::fabs(A) > EPS) {
    // Slope 2 (A 2, B -1) gives -0.5; a vertical line gives a horizontal perpendicular.
    al = B == 0 ? 0.0 : static_cast<double>(static_cast<float>(B)) / A;
    bl = -1;
    cl = YP - al * XP;
  }
  double xf = 0;
  double yf = 0;
  if (!Trekenhulp::ISNPNT(al, bl, cl, A, B, C, xf, yf, EPS)) {
    process_err(5, 5002);
    return;
  }
  XM = 2 * (xf - XP) + XP;
  YM = 2 * (yf - YP) + YP;
}
