/*
 * Gives one general message when the borders of two absorption areas with different percentages
 * cross. EenOverlap first collects the active border segments of each area through the polygon
 * table, then compares the segments of each pair of areas and stops at the first crossing.
 */
#include <algorithm>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace gkn_wri_mod;
using dynar_mod::agb;
using industrie::Absorptiegebied;

namespace {

// The active boundary segments listed for area c that belong to it.
std::vector<int> Grens(int c) {
  std::vector<int> s;
  // Entry 0 of a row holds the number of segments listed; the limit Boven2 keeps j within the
  // table if that number is larger.
  for (int j = 1; j <= std::min<std::int64_t>(polygon_agb(c, 0), polygon_agb.Boven2()); ++j) {
    int k = polygon_agb(c, j);
    if (dynar_mod::lagb[k] && agb[k].nrket == c) s.push_back(k);
  }
  return s;
}

bool InDoos(double x, double y, const Absorptiegebied& s) {
  return Trekenhulp::KNOTSS(x, y, knoop_x(s.knp[1]), knoop_y(s.knp[1]), knoop_x(s.knp[2]), knoop_y(s.knp[2]), ind_eps);
}

// Segments of different absorption that cross without lying on one line.
bool Overlap(const Absorptiegebied& s, const Absorptiegebied& m) {
  if (s.iperc == m.iperc) return false;
  const double xl = knoop_x(s.knp[1]), yl = knoop_y(s.knp[1]), xr = knoop_x(s.knp[2]), yr = knoop_y(s.knp[2]);
  // Areas that share a border have segments on one line there. That is no overlap, so it is ruled
  // out before the intersection test.
  if (Trekenhulp::TST_SAMENVAL(xl, yl, xr, yr, s.a, s.b, s.c, knoop_x(m.knp[1]), knoop_y(m.knp[1]),
                               knoop_x(m.knp[2]), knoop_y(m.knp[2]), ind_eps))
    return false;
  double x = 0.0, y = 0.0;
  return Trekenhulp::ISNPNT(s.a, s.b, s.c, m.a, m.b, m.c, x, y, ind_eps) && InDoos(x, y, s) && InDoos(x, y, m);
}

bool EenOverlap() {
  std::vector<std::vector<int>> grens;
  for (int c = 1; c <= nt_agb; ++c) grens.push_back(Grens(c));
  for (std::size_t c = 0; c < grens.size(); ++c) {
    // Starting at c + 1 takes each pair once and never an area against itself: three areas give
    // 1-2, 1-3 and 2-3.
    for (std::size_t d = c + 1; d < grens.size(); ++d) {
      for (int s : grens[c]) {
        for (int m : grens[d]) {
          if (Overlap(agb[s], agb[m])) return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

void tstw_ovl_agb() {
  // Grens reads polygon_agb without a check of its own, so the table must exist before EenOverlap
  // runs.
  if (ntalag <= 0 || nt_agb <= 0 || !polygon_agb.Bestaat()) return;
  if (EenOverlap()) MeldAlgemeen(6, 6003);
}
