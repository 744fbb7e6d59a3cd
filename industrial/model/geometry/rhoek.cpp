/*
 * Gets the angle from atan and corrects it by quadrant, with near-vertical directions split off
 * before the division by dx.
 */
#include "industrial/model/geometry/rhoek.h"

#include <cmath>

#include "industrial/model/messages/process_err.h"

namespace {

constexpr double wortelHalf = 0.7071067811865475;

// Nearly vertical direction: up, down, or no direction at all.
void VerticaleRichting(double dy, double& ANG, double PI) {
  if (dy > 0) ANG = 0.5 * PI;
  if (dy < 0) ANG = 1.5 * PI;
}

}  // namespace

void rhoek(int LOC, double X1, double Y1, double X2, double Y2, double& ANG, double PI,
           double EPS) {
  // Differences of t in both x and y make a distance of exactly EPS.
  double t = wortelHalf * EPS;
  double dx = X2 - X1;
  double dy = Y2 - Y1;
  if (std::fabs(dx) <= t) {
    if (std::fabs(dy) <= t) process_err(5, 5001, LOC);
    VerticaleRichting(dy, ANG, PI);
    return;
  }
  double a = std::atan(dy / dx);
  if (dx > 0) {
    // atan covers only the right half: (1, -1) becomes 1.75*PI here, (-1, 1) becomes 0.75*PI
    // below.
    ANG = a < 0 ? a + 2 * PI : a;
  } else {
    ANG = a + PI;
  }
}
