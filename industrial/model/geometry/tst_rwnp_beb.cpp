/*
 * Collects the built-up areas that reach at least ZP at P. For each area in turn an edge list is
 * built, tst_pt places P against it, and that place decides which height is compared with ZP. One
 * list is reused for all areas.
 */
#include "industrial/model/geometry/tst_rwnp_beb.h"

#include <algorithm>
#include <new>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/geometry/gebied_lijst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/messages/process_err.h"

using namespace gkn_wri_mod;
using dynar_mod::beb;
using dynar_mod::lbeb;

namespace {

constexpr float geenHoogte = 999999.0f;

// The lowest facade top of area i: the first nodes of its active segments.
float LaagsteHoogte(int i) {
  float h = geenHoogte;
  for (int s = 1; s <= ntalbb; ++s) {
    if (lbeb[s] && beb[s].nrket == i) h = std::min(h, knoop_z(beb[s].knp[1]));
  }
  return h;
}

float HoogteOpRand(int s, double XP, double YP) {
  int k1 = beb[s].knp[1], k2 = beb[s].knp[2];
  float H = 0.0f;
  hgtsnp(knoop_x(k1), knoop_y(k1), knoop_z(k1), knoop_x(k2), knoop_y(k2), knoop_z(k2), XP, YP, H,
         ind_eps);
  return H;
}

// Whether area i, given by its edges, contains P at height ZP.
bool BevatPunt(int i, const std::vector<Lijnstukken>& lijst, double XP, double YP, float ZP) {
  int ires = 0, knp = 0, iobj = 0;
  tst_pt(XP, YP, lijst, static_cast<int>(lijst.size()), ires, knp, iobj, ind_eps);
  switch (ires) {
    case 1:
      // Inside, the lowest top rules: with tops of 6, 8 and 9 m the area contains P at ZP 6 but
      // not at 7.
      return LaagsteHoogte(i) >= ZP;
    case 2:
      // iobj serves as the index into beb from which HoogteOpRand takes both end nodes.
      return HoogteOpRand(iobj, XP, YP) >= ZP;
    case 3:
      return knoop_z(knp) >= ZP;
    default:
      return false;
  }
}

}  // namespace

void tst_rwnp_beb(double XP, double YP, float ZP, RwnpLijst& LIST, int& N) {
  LIST.Vul(0);
  N = 0;
  if (ntalbb <= 0 || ns_beb <= 0) return;
  try {
    std::vector<Lijnstukken> lijst;
    for (int i = 1; i <= nt_beb; ++i) {
      LijstUitPolygon(polygon_beb, i, beb, lbeb, lijst);
      if (BevatPunt(i, lijst, XP, YP, ZP)) NeemOp(LIST, N, i);
    }
  } catch (const std::bad_alloc&) {
    // Areas already in LIST stay there, so the answer after this message can be partial.
    process_err(5, kMeldGeenGeheugen);
  }
}
