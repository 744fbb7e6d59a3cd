/*
 * Finds the angle between the normal of a radiating roof and the direction to the path's target,
 * in the vertical section through source and target. The roof outline is gathered first, then cut
 * by the line source-target into an exit edge and a back edge; the line between these two gives
 * the roof slope. Distances in the section are counted from the back edge. A missing outline or
 * edge is reported through process_err and yields false with the angle untouched.
 */
#include <cmath>
#include <optional>
#include <vector>

#include "industrial/engine/terms/richting.h"
#include "industrial/engine/terms/richtingsdoel.h"
#include "industrial/model/geometry/afst.h"
#include "industrial/model/geometry/detnrs.h"
#include "industrial/model/geometry/detnrs_beb.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/messages/process_err.h"
#include "industrial/model/geometry/rhoek.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using indus_mod::wpi;

constexpr int kDakBebouwing = 2;
constexpr int kMeldGeenDakvlak = 2831;
constexpr int kMeldGebouwGeometrie = 2222;
constexpr int kMeldBebouwingVorm = 2613;
constexpr int kLocHelling = 6;
constexpr int kLocDoel = 7;

struct Dakrand {
  std::vector<double> x, y;
  std::vector<float> z;
  std::size_t n = 0;
};

// The roof outline of the source's building or built-up area with heights.
bool Dakomtrek(const industrie::Bron_gg1& b, Dakrand& d) {
  int ok = 0;
  if (b.isoort == kDakBebouwing) {
    const int n = gkn_wri_mod::polygon_beb(b.igeb, 0);
    detnrs_beb(b.igeb, n, d.x, d.y, d.z, ok);
    // A triangle is walked as four points, so the arrays must then hold a fourth entry.
    d.n = n == 3 ? 4 : static_cast<std::size_t>(std::max(n, 0));
  } else {
    const auto& g = gkn_wri_mod::geb[b.igeb];
    // Without both node 5 and node 6 the first four nodes are the whole outline; otherwise detnrs
    // selects the outline with the help of the source position.
    if (g.knp[5] < 1 || g.knp[6] < 1) {
      for (int k = 1; k <= 4; ++k) {
        d.x.push_back(knoop_x(g.knp[k]));
        d.y.push_back(knoop_y(g.knp[k]));
        d.z.push_back(knoop_z(g.knp[k]));
      }
      ok = 1;
    } else {
      detnrs(b.igeb, wpi.xb, wpi.yb, d.x, d.y, d.z, ok);
    }
    d.n = d.x.size();
  }
  return ok != 0 && d.n > 0;
}

// A crossing of the line source-target with a roof edge, with the edge's
// height there.
struct Rand {
  double x = 0.0, y = 0.0;
  float z = 0.0f;
};

// The exit edge E1 (on the target's side of the source) and the back edge E2.
void Randen(const Dakrand& d, double tx, double ty, std::optional<Rand>& e1, std::optional<Rand>& e2) {
  double a = 0.0, c = 0.0;
  int b = 0;
  Trekenhulp::lijnvg(wpi.xb, wpi.yb, tx, ty, a, b, c, ind_eps);
  const double delta = ind_eps / (gkn_wri_mod::kdr.x[3] - gkn_wri_mod::kdr.x[1]);
  for (std::size_t k = 0; k < d.n; ++k) {
    // The modulo joins the last point back to the first, closing the outline.
    const std::size_t m = (k + 1) % d.n;
    double ar = 0.0, cr = 0.0;
    int br = 0;
    Trekenhulp::lijnvg(d.x[k], d.y[k], d.x[m], d.y[m], ar, br, cr, ind_eps);
    Rand x;
    if (!Trekenhulp::ISNPNT(ar, br, cr, a, b, c, x.x, x.y, delta)) continue;
    // The lines are unbounded, so a crossing counts only when it lies on the edge between its two
    // corners.
    if (!Trekenhulp::KNOTSS(x.x, x.y, d.x[k], d.y[k], d.x[m], d.y[m], ind_eps)) continue;
    hgtsnp(d.x[k], d.y[k], d.z[k], d.x[m], d.y[m], d.z[m], x.x, x.y, x.z, ind_eps);
    // The second test covers a target above the roof itself, where the target comes before the
    // edge.
    const bool voor = Trekenhulp::KNOTSS(x.x, x.y, wpi.xb, wpi.yb, tx, ty, ind_eps) ||
                      Trekenhulp::KNOTSS(tx, ty, wpi.xb, wpi.yb, x.x, x.y, ind_eps);
    std::optional<Rand>& e = voor ? e1 : e2;
    // A line through a corner crosses two edges at the same place; the first in outline order is
    // kept.
    if (!e) e = x;
  }
}

void MeldRanden(const industrie::Bron_gg1& b) {
  if (b.isoort == kDakBebouwing) {
    const int s = gkn_wri_mod::polygon_beb(b.igeb, 1);
    // The identifier must be set before process_err is called, in both branches.
    gkn_wri_mod::id_wnh = dynar_mod::beb[s].kenmerk;
    process_err(2, kMeldBebouwingVorm, b.igeb);
  } else {
    gkn_wri_mod::id_wnh = gkn_wri_mod::geb[b.igeb].kenmerk;
    process_err(2, kMeldGebouwGeometrie, b.igeb);
  }
}

// Height of the target: the point, or the ray's height above the reflection
// point.
float Doelhoogte(int i) {
  if (i == 1) return wpi.z;
  const auto& p = indus_mod::padi[i];
  float f = 0.0f;
  // Interpolates along the unfolded path: zb = 2, z = 6, d1 = 30 and d2 = 10 give 2 + 4 * 10 / 40
  // = 3.
  hgtsnp(0.0, 0.0, wpi.zb, static_cast<double>(p.d1 + p.d2), 0.0, wpi.z, static_cast<double>(p.d2), 0.0, f,
         ind_eps);
  return f;
}

}  // namespace

bool dlpld1(int i, double& a) {
  const auto& b = gkn_wri_mod::bronn[wpi.ibron];
  Dakrand d;
  if (!Dakomtrek(b, d)) {
    gkn_wri_mod::id_wnh = b.kenmerk;
    process_err(2, kMeldGeenDakvlak, wpi.knpb);
    return false;
  }
  const Doelpunt t = PadDoel(i);
  std::optional<Rand> e1, e2;
  Randen(d, t.x, t.y, e1, e2);
  if (!e1 || !e2) {
    MeldRanden(b);
    return false;
  }
  const float f = Doelhoogte(i);
  // Zero heights make both distances plan lengths, which serve as horizontal coordinates in the
  // section.
  const double lambda = afst(e2->x, e2->y, 0.0f, e1->x, e1->y, 0.0f);
  const double u = afst(e2->x, e2->y, 0.0f, t.x, t.y, 0.0f);
  const float h = e1->z;
  // With the target straight above or below the exit edge the angle is fixed here: 180 when it is
  // lower than the edge by more than the tolerance, else 90.
  if (std::abs(lambda - u) <= ind_eps) {
    a = f < h - static_cast<float>(ind_eps) ? 180.0 : 90.0;
    return true;
  }
  double helling = 0.0, doel = 0.0;
  rhoek(kLocHelling, 0.0, e2->z, lambda, h, helling, ind_pi, ind_eps);
  // Adds a quarter turn to the slope while staying below 360: a slope of 10 gives 100, one of 350
  // gives 80.
  const double normaal = helling > 1.5 * ind_pi ? helling * kGraden - 270.0 : helling * kGraden + 90.0;
  rhoek(kLocDoel, lambda, h, u, f, doel, ind_pi, ind_eps);
  a = std::abs(normaal - doel * kGraden);
  // The smaller of the two angles between the directions is wanted, so 300 becomes 60.
  if (a > 180.0) a = 360.0 - a;
  return true;
}
