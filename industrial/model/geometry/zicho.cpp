/*
 * Takes both directions from rhoek and turns their difference into an angle.
 */
#include "industrial/model/geometry/zicho.h"

#include <cmath>

#include "industrial/model/geometry/rhoek.h"

void zicho(int LOC, double X0, double Y0, double X1, double Y1, double X2, double Y2, double PI,
           double& HOEK, double EPS) {
  double a1 = 0;
  double a2 = 0;
  rhoek(LOC, X0, Y0, X1, Y1, a1, PI, EPS);
  rhoek(LOC, X0, Y0, X2, Y2, a2, PI, EPS);
  double d = std::fabs(a1 - a2);
  // Directions of 350 and 10 degrees differ by 340, which folds to 20.
  if (d > PI) d = 2 * PI - d;
  HOEK = d * 180 / PI;
}
