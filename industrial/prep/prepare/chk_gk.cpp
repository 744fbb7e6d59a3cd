/*
 * Brings the four corners of a quadrilateral into an order that runs round it in the direction the
 * side tests expect. Crossing opposite sides are untangled first, because the test points need a
 * simple outline. RESULT is 0 for corners left alone, 1 after untangling, 2 after a reversal, also
 * when untangling came first, and -1 when the sides disagree.
 */
#include <tuple>
#include <utility>
#include <vector>

#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/tst_pt.h"
#include "industrial/prep/prepare/omtrek.h"
#include "industrial/prep/common/prep_hulp.h"
#include "industrial/prep/prepare/vierhoek.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

// How far the test point of a side lies inside the outline, m.
constexpr float kProefAfstand = 0.08f;

using Hoeken = industrie::Reeks<int, 1, 4>;
using Zijden = industrie::Reeks<industrie::Lijnvg, 1, 4>;

using industrie::VolgendeHoek;

void Zijlijnen(const Hoeken& knp, Zijden& z) {
  for (int k = 1; k <= 4; ++k) VierhoekZijde(knp, k, z[k]);
}

// Sides s and s + 2 cross inside both their boxes.
bool Kruisen(const Hoeken& knp, const Zijden& z, int s) {
  int t = s + 2;
  double x = 0.0, y = 0.0;
  if (!Trekenhulp::ISNPNT(z[s].a, z[s].b, z[s].c, z[t].a, z[t].b, z[t].c, x, y, ind_eps)) return false;
  auto inZijde = [&](int k) {
    int p = knp[k], q = knp[VolgendeHoek(k)];
    return Trekenhulp::KNOTSS(x, y, knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), ind_eps);
  };
  return inZijde(s) && inZijde(t);
}

// Side k's test point does not lie strictly inside the outline.
bool ProefBuiten(const Hoeken& knp, const Zijden& z, int k) {
  int p = knp[k], q = knp[VolgendeHoek(k)];
  double xp = 0.0, yp = 0.0;
  ProefPunt(knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), z[k], kProefAfstand, xp, yp);
  std::vector<Lijnstukken> keten;
  for (int j = 1; j <= 4; ++j) keten.push_back({z[j].a, z[j].c, z[j].b, knp[j], knp[VolgendeHoek(j)], j});
  int ires = 0, knoop = 0, iobj = 0;
  tst_pt(xp, yp, keten, 4, ires, knoop, iobj, ind_eps);
  return ires != 1;
}

}  // namespace

void chk_gk(Hoeken& KNP, int& RESULT) {
  RESULT = 0;
  Zijden z;
  Zijlijnen(KNP, z);
  // Corners (0,0), (1,1), (1,0), (0,1) have sides 1 and 3 crossing; swapping corners 2 and 3 gives
  // the square.
  for (auto [s, a, b] : {std::tuple{1, 2, 3}, std::tuple{2, 3, 4}}) {
    if (!Kruisen(KNP, z, s)) continue;
    std::swap(KNP[a], KNP[b]);
    RESULT = 1;
    // The side lines follow from the corners, so the tests below would otherwise use the old
    // sides.
    Zijlijnen(KNP, z);
    break;
  }
  bool eerste = ProefBuiten(KNP, z, 1);
  int overige = 0;
  for (int k = 2; k <= 4; ++k) overige += ProefBuiten(KNP, z, k) ? 1 : 0;
  if (eerste && overige == 3) {
    // All four points outside means the outline runs the other way round; this swap reverses it
    // and keeps corner 1 first.
    std::swap(KNP[2], KNP[4]);
    RESULT = 2;
  } else if (eerste || overige > 0) {
    RESULT = -1;
  }
}
