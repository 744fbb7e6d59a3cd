/*
 * Returns 0 when the plan-view segment from (xp, yp) to (xs, ys) passes within the radius of the
 * tank with the foot of the centre's perpendicular between its ends, else 1.
 */
#include <cmath>

#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

int tank22(int itank, double xp, double yp, double xs, double ys) {
  const auto& t = gkn_wri_mod::tank[itank];
  const double xc = knoop_x(t.knp), yc = knoop_y(t.knp);
  const float r = 0.5f * t.diam;
  double a = 0.0, c = 0.0;
  int b = 0;
  Trekenhulp::lijnvg(xp, yp, xs, ys, a, b, c, ind_eps);
  const double d = std::abs(Trekenhulp::DLL(xc, yc, a, b, c, ind_eps));
  if (Trekenhulp::IVGLG(d, r, ind_eps) > 0) return 1;
  // lijnvg gives an unbounded line, so a tank beyond either end can pass the distance test; the
  // foot's place decides.
  double al = 0.0, cl = 0.0, xf = xc, yf = yc;
  int bl = 0;
  Trekenhulp::LOODL(a, b, c, xc, yc, al, bl, cl, xf, yf, ind_eps);
  return Trekenhulp::KNOTSS(xf, yf, xp, yp, xs, ys, ind_eps) ? 0 : 1;
}
