/*
 * Turns an angle into line coefficients, testing for vertical first because tan is unbounded
 * there.
 */
#include "industrial/model/geometry/lijnv2.h"

#include <cmath>
#include <initializer_list>

namespace {

bool IsVerticaal(double ANG, double PI, double EPS) {
  double h = 0.5 * PI;
  // These four cover every vertical direction between -2*PI and 2*PI; angles outside that span
  // must be reduced first.
  for (double verticaal : {-h, -3 * h, h, 3 * h}) {
    if (EPS > std::fabs(ANG - verticaal)) return true;
  }
  return false;
}

}  // namespace

void lijnv2(double ANG, double X, double Y, double& A, int& B, double& C, double PI, double EPS) {
  if (IsVerticaal(ANG, PI, EPS)) {
    A = 1;
    B = 0;
    C = -X;
    return;
  }
  double s = std::tan(ANG);
  if (std::fabs(s) < EPS) s = 0;
  A = s;
  B = -1;
  C = Y - s * X;
}
