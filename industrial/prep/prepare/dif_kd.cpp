/*
 * Computes the model frame in `gkn_wri_mod::kdr`: a box is set around the defined nodes, stretched
 * over the active grids, widened by the margin and stored as corners with a line per edge. The
 * nodes come first because the grids can only stretch a box that already has its place.
 */
#include <algorithm>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/prep/prepare/omtrek.h"
#include "industrial/prep/common/prep_hulp.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double kMarge = 1.0;

struct Kader {
  double xmin, xmax, ymin, ymax;
};

void Neem(Kader& k, double x, double y) {
  k.xmin = std::min(k.xmin, x);
  k.xmax = std::max(k.xmax, x);
  k.ymin = std::min(k.ymin, y);
  k.ymax = std::max(k.ymax, y);
}

Kader KnopenKader() {
  using namespace gkn_wri_mod;
  bool gevonden = false;
  Kader k{};
  for (int n = 1; n <= ntalk && n <= cord.Boven(); ++n) {
    if (!cord[n].ldef) continue;
    // The first defined node sets the box; growing it from the zeros of `Kader{}` would pull the
    // origin in.
    if (!gevonden) k = {knoop_x(n), knoop_x(n), knoop_y(n), knoop_y(n)};
    gevonden = true;
    Neem(k, knoop_x(n), knoop_y(n));
  }
  // Without a defined node the corners already in `kdr` serve: 1 is the lower left and 3 the upper
  // right in the order written below.
  if (!gevonden) k = {kdr.x[1], kdr.x[3], kdr.y[1], kdr.y[3]};
  return k;
}

// A grid reaches nx·(dx + 1) beyond its origin (the product in single
// precision), so the frame holds nx metres more than the grid itself.
void MetRasters(Kader& k) {
  using namespace gkn_wri_mod;
  for (int r = 1; r <= ntalrs; ++r) {
    if (!lras[r] || !KnoopInBereik(raster[r].knp)) continue;
    const industrie::Rasters& g = raster[r];
    double x0 = knoop_x(g.knp), y0 = knoop_y(g.knp);
    k.xmin = std::min(k.xmin, x0);
    k.ymin = std::min(k.ymin, y0);
    k.xmax = std::max(k.xmax, x0 + static_cast<float>(g.nx) * (g.dx + 1.0f));
    k.ymax = std::max(k.ymax, y0 + static_cast<float>(g.ny) * (g.dy + 1.0f));
  }
}

}  // namespace

void dif_kd() {
  using gkn_wri_mod::kdr;
  Kader k = KnopenKader();
  MetRasters(k);
  k.xmin -= kMarge;
  k.ymin -= kMarge;
  k.xmax += kMarge;
  k.ymax += kMarge;
  // Point 5 repeats point 1, so edge 4 can run from e to e + 1 like the others.
  kdr.x = {k.xmin, k.xmin, k.xmax, k.xmax, k.xmin};
  kdr.y = {k.ymin, k.ymax, k.ymax, k.ymin, k.ymin};
  for (int e = 1; e <= 4; ++e) {
    Trekenhulp::lijnvg(kdr.x[e], kdr.y[e], kdr.x[e + 1], kdr.y[e + 1], kdr.a[e], kdr.b[e], kdr.c[e], ind_eps);
  }
}
