#include "industrial/model/geometry/tstgbx.h"

#include <algorithm>
#include <array>

#include "industrial/model/geometry/afst.h"
#include "industrial/model/geometry/doos.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/tst_pt.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using gkn_wri_mod::geb;

namespace {

// The corner that P coincides with (IPT 3) or lies near (IPT 4); each corner
// is tried with both tolerances before the next.
bool BijHoek(double XP, double YP, double DMIN, const industrie::Gebouwen& g, int& NLL, int& IPT) {
  for (int k = 1; k <= 4; ++k) {
    double x = knoop_x(g.knp[k]), y = knoop_y(g.knp[k]);
    for (auto [tolerantie, antwoord] : {std::pair{ind_eps, 3}, std::pair{DMIN, 4}}) {
      if (Trekenhulp::VGLKP(XP, YP, x, y, tolerantie)) {
        IPT = antwoord;
        NLL = k;
        return true;
      }
    }
  }
  return false;
}

// P lies within DMIN of side k, measured to the foot of its perpendicular.
bool BijZijde(double XP, double YP, double DMIN, const industrie::Gebouwen& g, int k) {
  const industrie::Lijnvg& l = g.zlvg[k];
  double al = 0, cl = 0, xf = XP, yf = YP;
  int bl = 0;
  Trekenhulp::LOODL(l.a, l.b, l.c, XP, YP, al, bl, cl, xf, yf, ind_eps);
  int h1 = g.knp[k], h2 = g.knp[industrie::VolgendeHoek(k)];
  return Trekenhulp::KNOTSS(xf, yf, knoop_x(h1), knoop_y(h1), knoop_x(h2), knoop_y(h2), ind_eps) &&
         afst(XP, YP, 0.0f, xf, yf, 0.0f) <= DMIN;
}

std::array<Lijnstukken, 4> Zijden(const industrie::Gebouwen& g) {
  std::array<Lijnstukken, 4> zijden;
  for (int k = 1; k <= 4; ++k) {
    const industrie::Lijnvg& l = g.zlvg[k];
    zijden[static_cast<std::size_t>(k - 1)] = {l.a, l.c, l.b, g.knp[k], g.knp[industrie::VolgendeHoek(k)], k};
  }
  return zijden;
}

}  // namespace

// A corner answers only within max(DMIN, 0.02) of it in x and in y; a side
// only when the foot of the perpendicular lies within 0.02 of the side's box
// and P within DMIN of the foot (P itself where no foot is found); the
// polygon test only within 0.02 of the box of the corners. All lie within
// max(DMIN, 0.02) + 0.02 of that box.
double GebouwReikwijdte(double DMIN) { return std::max(DMIN, ind_eps) + ind_eps + kDoosSpeling; }

bool BuitenGebouwBereik(const Doos& hoeken, double XP, double YP, double DMIN) {
  return hoeken.Buiten(XP, YP, GebouwReikwijdte(DMIN));
}

void tstgbx(double XP, double YP, double DMIN, int IGEB, int& NLL, int& IPT) {
  NLL = 0;
  const industrie::Gebouwen& g = geb[IGEB];
  if (BuitenGebouwBereik(GebouwDoos(g), XP, YP, DMIN)) {
    IPT = 0;
    return;
  }
  if (BijHoek(XP, YP, DMIN, g, NLL, IPT)) return;
  int nzijden = 0;
  for (int k = 1; k <= 4; ++k) {
    if (!BijZijde(XP, YP, DMIN, g, k)) continue;
    ++nzijden;
    NLL = k;
  }
  if (nzijden > 0) {
    IPT = nzijden == 1 ? 2 : 5;
    return;
  }
  int ires = 0, knp = 0, iobj = 0;
  tst_pt(XP, YP, Zijden(g), 4, ires, knp, iobj, ind_eps);
  // On a side only when DMIN is below the edge tolerance: report that side.
  NLL = ires == 2 ? iobj : 0;
  IPT = ires;
}
