/*
 * Tests free receivers against the buildings around them and switches a receiver off at its first
 * finding. Buren supplies the candidates, tstgbx places the receiver relative to each, Top finds
 * the height of the building there and HoogteTotTop compares the receiver with it. Vrijpunt hands
 * back a message number, 0 for none, and the caller reports it.
 */
#include <vector>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/hptgeb.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/tstgbx.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "industrial/prep/prepare/buren.h"
#include "industrial/prep/checks/wnp_hoogten.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace gkn_wri_mod;
using industrie::Waarnp;

namespace {

constexpr int kVrijPunt = 1;
constexpr float kNabij = 0.1f;
constexpr int kMetNok = 1;
constexpr int kBuiten = 0, kOpZijde = 2, kOpHoek = 3, kBijHoek = 4;

bool Dak(int ig, double x, double y, float& zt) {
  int fout = 0;
  hptgeb(ig, x, y, zt, fout, kMetNok);
  return fout == 0;
}

// The top of building ig where the receiver stands (loc, nll from tstgbx);
// the message when it cannot be found, else 0.
int Top(int ig, int loc, int nll, double x, double y, float& zt) {
  const auto& g = geb[ig];
  switch (loc) {
    case kOpZijde: {
      const auto& l = g.zlvg[nll];
      double al = 0.0, cl = 0.0, xf = x, yf = y;
      int bl = 0;
      // A receiver can count as on the side while standing slightly off it, so the height is taken
      // at its foot on the side's line. The foot starts out as the receiver's own position.
      Trekenhulp::LOODL(l.a, l.b, l.c, x, y, al, bl, cl, xf, yf, ind_eps);
      // A side with lgevel set takes its top from the roof; another side runs straight between its
      // corners, so with corners at 3 and 5 a foot a quarter of the way along gives 3.5.
      if (g.lgevel[nll]) return Dak(ig, xf, yf, zt) ? 0 : 2927;
      int p = g.knp[nll], q = g.knp[industrie::VolgendeHoek(nll)];
      hgtsnp(knoop_x(p), knoop_y(p), knoop_z(p), knoop_x(q), knoop_y(q), knoop_z(q), xf, yf, zt, ind_eps);
      return 0;
    }
    case kOpHoek:
    case kBijHoek:
      zt = knoop_z(g.knp[nll]);
      return 0;
    default:
      return Dak(ig, x, y, zt) ? 0 : 2928;
  }
}

// Only the buildings whose box lies within tstgbx's reach of the receiver
// are tested, in number order: for every other one tstgbx says outside.
int Vrijpunt(const Waarnp& w, const Buren& gebouwen, std::vector<int>& kandidaten) {
  const double x = knoop_x(w.knp), y = knoop_y(w.knp);
  gebouwen.ZoekPunt(x, y, kandidaten);
  for (int ig : kandidaten) {
    if (!lgeb[ig]) continue;
    int nll = 0, loc = 0;
    tstgbx(x, y, kNabij, ig, nll, loc);
    if (loc == kBuiten) continue;
    float zt = 0.0f;
    // A top that cannot be found ends the search at once, and the receiver is switched off for
    // that too. A receiver that clears this top goes on to the next candidate.
    if (int nr = Top(ig, loc, nll, x, y, zt); nr != 0) return nr;
    if (HoogteTotTop(w, w.mv, zt)) return 2929;
  }
  return 0;
}

}  // namespace

void tst_vwnp_geb() {
  // The search reach is derived from the same kNabij that goes to tstgbx; with a smaller one,
  // buildings that tstgbx would still find could drop out of the candidates.
  const Buren gebouwen(GebouwDozen(), GebouwReikwijdte(kNabij), false);
  std::vector<int> kandidaten;
  for (int i = 1; i <= ntalw; ++i) {
    if (!lwnp[i] || wnp[i].isoort != kVrijPunt || !Gedefinieerd(wnp[i].knp)) continue;
    if (int nr = Vrijpunt(wnp[i], gebouwen, kandidaten); nr != 0) {
      MeldObject(2, nr, wnp[i].kenmerk, i);
      lwnp[i] = false;
    }
  }
}
