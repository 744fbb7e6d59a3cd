/*
 * Switches off free receivers that stand in or on the edge of a built-up area and do not clear its
 * top. For each receiver the areas are tried in number order: the area's active segments are put
 * in a reused buffer, tst_pt places the point, and that position decides which top HoogteTotTop
 * compares with.
 */
#include <algorithm>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/geometry/gebied_lijst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/tst_pt.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "industrial/prep/checks/wnp_hoogten.h"

using namespace gkn_wri_mod;
using dynar_mod::beb;

namespace {

constexpr int kVrijPunt = 1;
constexpr float kGeenTop = 999999.0f;
constexpr int kBinnen = 1, kOpRand = 2, kOpHoek = 3;

// Per area the lowest height value of the first nodes of its active
// segments.
std::vector<float> LaagsteToppen() {
  // An area without active segments keeps kGeenTop; entry 0 is unused, since areas count from 1.
  std::vector<float> top(static_cast<std::size_t>(std::max(0, nt_beb)) + 1, kGeenTop);
  for (int s = 1; s <= ntalbb; ++s) {
    int a = beb[s].nrket;
    if (dynar_mod::lbeb[s] && a >= 1 && a <= nt_beb)
      top[static_cast<std::size_t>(a)] = std::min(top[static_cast<std::size_t>(a)], knoop_z(beb[s].knp[1]));
  }
  return top;
}

bool InGebied(const industrie::Waarnp& w, const std::vector<Lijnstukken>& keten, float laagste) {
  const double x = knoop_x(w.knp), y = knoop_y(w.knp);
  int ires = 0, knp = 0, seg = 0;
  // On an edge, seg serves below as an index into beb, not as a position in keten; at a corner,
  // knp serves as a node number.
  tst_pt(x, y, keten, static_cast<int>(keten.size()), ires, knp, seg, ind_eps);
  float zt = 0.0f;
  switch (ires) {
    case kBinnen:
      zt = laagste;
      break;
    case kOpRand: {
      int p = beb[seg].knp[1], q = beb[seg].knp[2];
      // On an edge the top follows the segment: with nodes at 4 and 6, a receiver halfway gets zt
      // = 5.
      hgtsnp(knoop_x(p), knoop_y(p), knoop_z(p), knoop_x(q), knoop_y(q), knoop_z(q), x, y, zt, ind_eps);
      break;
    }
    case kOpHoek:
      zt = knoop_z(knp);
      break;
    default:
      return false;
  }
  return HoogteTotTop(w, w.mv, zt);
}

}  // namespace

void tst_vwnp_beb() {
  if (ntalbb <= 0 || ns_beb <= 0) return;
  const std::vector<float> laagste = LaagsteToppen();
  std::vector<Lijnstukken> keten;
  for (int i = 1; i <= ntalw; ++i) {
    if (!lwnp[i] || wnp[i].isoort != kVrijPunt || !Gedefinieerd(wnp[i].knp)) continue;
    for (int a = 1; a <= nt_beb; ++a) {
      LijstUitPolygon(polygon_beb, a, beb, dynar_mod::lbeb, keten);
      if (!InGebied(wnp[i], keten, laagste[static_cast<std::size_t>(a)])) continue;
      MeldObject(2, 2931, wnp[i].kenmerk, i);
      lwnp[i] = false;
      // The inner loop does not look at lwnp again, so without this break a second area could
      // report the same receiver once more.
      break;
    }
  }
}
