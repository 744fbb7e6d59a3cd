#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace gkn_wri_mod;
using namespace industrie;

namespace {

// Where the screen's line meets the line of the piece from node p to q, within
// both boxes; false when it does not.
bool Snijpunt(const Schermen& s, int p, int q, const Lijnvg& l, double& x, double& y) {
  if (!Trekenhulp::ISNPNT(s.a, s.b, s.c, l.a, l.b, l.c, x, y, ind_eps)) return false;
  int e1 = s.knp[1], e2 = s.knp[2];
  return Trekenhulp::KNOTSS(x, y, knoop_x(e1), knoop_y(e1), knoop_x(e2), knoop_y(e2), ind_eps) &&
         Trekenhulp::KNOTSS(x, y, knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), ind_eps);
}

bool OpEinde(const Schermen& s, int e, double x, double y) {
  return Trekenhulp::VGLKP(x, y, knoop_x(s.knp[e]), knoop_y(s.knp[e]), ind_eps);
}

// A screen that ends on a facade does not cross it; on a building side only
// its first end point counts as ending there.
bool KruistZijde(const Schermen& s, int p, int q, const Lijnvg& l) {
  double x = 0.0, y = 0.0;
  return Snijpunt(s, p, q, l, x, y) && !(OpEinde(s, 1, x, y) && !OpEinde(s, 2, x, y));
}

bool KruistGevel(const Schermen& s, int p, int q, const Lijnvg& l) {
  double x = 0.0, y = 0.0;
  return Snijpunt(s, p, q, l, x, y) && OpEinde(s, 1, x, y) == OpEinde(s, 2, x, y);
}

template <class Seg>
void Gevels(int nr, const Tabel<Seg>& tabel, const Tabel<bool>& actief, int n, int melding) {
  const Schermen& s = sch[nr];
  for (int i = 1; i <= n; ++i) {
    if (actief[i] && KruistGevel(s, tabel[i].knp[1], tabel[i].knp[2], tabel[i])) MeldObject(6, melding, s.kenmerk, nr);
  }
}

void Scherm(int nr) {
  const Schermen& s = sch[nr];
  for (int i = 1; i <= ntalg; ++i) {
    if (!lgeb[i]) continue;
    const Gebouwen& g = geb[i];
    for (int k = 1; k <= 4; ++k) {
      if (KruistZijde(s, g.knp[k], g.knp[VolgendeHoek(k)], g.zlvg[k])) MeldObject(6, 2322, s.kenmerk, nr);
    }
  }
  Gevels(nr, dynar_mod::beb, dynar_mod::lbeb, ntalbb, 2323);
  Gevels(nr, dynar_mod::wyk, dynar_mod::lwyk, ntalwk, 2324);
}

}  // namespace

void tstskd() {
  for (int s = 1; s <= ntals_b; ++s) {
    if (lsch[s]) Scherm(s);
  }
}
