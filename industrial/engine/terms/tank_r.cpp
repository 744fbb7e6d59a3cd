/*
 * Computes a tank's reflection factor from the angle psi that zicho returns for the tank's node,
 * the point and the source, and the plan distance from node to source.
 */
#include <cmath>

#include "industrial/engine/terms/richting.h"
#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/zicho.h"

namespace {
constexpr int kLocTank = 10;
}  // namespace

void tank_r(int itank, float& x) {
  const auto& w = indus_mod::wpi;
  const auto& t = gkn_wri_mod::tank[itank];
  const double xc = knoop_x(t.knp), yc = knoop_y(t.knp);
  double psi = 0.0;
  zicho(kLocTank, xc, yc, w.x, w.y, w.xb, w.yb, ind_pi, psi, ind_eps);
  const double rs = afst(xc, yc, 0.0f, w.xb, w.yb, 0.0f);
  // Dividing by 360 yields half the supplement of psi in radians: psi 0 gives diam / (2 rs), psi
  // 180 gives 0.
  x = static_cast<float>(t.diam * std::sin((180.0 - psi) * ind_pi / 360.0) / (2.0 * rs));
}
