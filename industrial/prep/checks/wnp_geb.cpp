#include <algorithm>
#include <vector>

#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/checks/gevels.h"
#include "industrial/prep/common/knoopcontrole.h"

using namespace gkn_wri_mod;
using industrie::Waarnp;

namespace {

constexpr int kGevelpunt = 0;
constexpr float kGrens = 0.5f;
constexpr double kGeenAfstand = 999999.0;
constexpr int kMeldMaaiveldNietAfdrukbaar = 2851;

// Every active height h is at least 0 and h + zmv reaches at most zt.
bool HoogtenPassen(const Waarnp& w, float zmv, float zt) {
  for (int k = 1; k <= w.nhgt_act; ++k) {
    if (w.hgt[k] < 0.0f || w.hgt[k] + zmv > zt) return false;
  }
  return true;
}

// Some active height lies below the top z of a corner.
bool OnderHoek(const Waarnp& w, float z) {
  for (int k = 1; k <= w.nhgt_act; ++k) {
    if (w.hgt[k] + cord[w.knp].zmv < z) return true;
  }
  return false;
}

// The facade scan of one facade receiver; the message of its finding, 0
// when it is tied to a facade.
int Gevelpunt(Waarnp& w, Gevelzoeker& gevels) {
  const double x = knoop_x(w.knp), y = knoop_y(w.knp);
  const int hoekmelding[] = {0, 2911, 2912, 2913};
  bool binnen = false, nabij = false;
  double dbest = kGeenAfstand;
  const Gevel* best = nullptr;
  float zbest = 0.0f;
  for (const Gevel* gevel : gevels.Nabij(x, y)) {
    const Gevel& g = *gevel;
    for (int k : {g.k1, g.k2}) nabij = nabij || afst(x, y, 0.0f, knoop_x(k), knoop_y(k), 0.0f) <= kGrens;
    double xf = 0.0, yf = 0.0, d = 0.0;
    GevelVoet(g, x, y, xf, yf);
    if (int hoek = GevelHoek(g, x, y, xf, yf, kGrens); hoek != 0) {
      if (OnderHoek(w, knoop_z(hoek))) return hoekmelding[g.soort];
      continue;
    }
    if (!GevelBereik(g, x, y, xf, yf, kGrens, d)) continue;
    binnen = true;
    float zt = GevelWaarde(g, xf, yf, knoop_z);
    float zmv = w.lvlag ? GevelWaarde(g, xf, yf, [](int k) { return cord[k].zmv; }) : cord[w.knp].zmv;
    if (d < dbest && HoogtenPassen(w, zmv, zt)) {
      dbest = d;
      best = &g;
      zbest = zmv;
    }
  }
  if (gevels.Leeg()) return 2916;
  if (!binnen) return nabij ? 2911 : 2915;
  if (best == nullptr) return 2914;
  w.iobjsrt = best->soort;
  w.iobj = best->object;
  w.izijde = best->zijde;
  w.gknp = {best->k1, best->k2};
  w.mv = zbest;
  return 0;
}

void Vrij(int i, Waarnp& w) {
  float zmv = cord[w.knp].zmv;
  if (w.lvlag) wnp_hmv(i, zmv);
  w.mv = zmv;
  w.iobj = w.izijde = w.iobjsrt = 0;
  w.gknp = {0, 0};
}

// The message about receiver i, 0 when it is placed: a facade receiver on
// its facade; the ground height it then has prints in ".WNH".
int Plaats(int i, Waarnp& w, Gevelzoeker& gevels) {
  if (w.isoort != kGevelpunt) {
    Vrij(i, w);
  } else if (int nr = Gevelpunt(w, gevels); nr != 0) {
    return nr;
  }
  return industrie::Afdrukbaar(w.mv, industrie::kVeldMaaiveldWaarneempunt) ? 0 : kMeldMaaiveldNietAfdrukbaar;
}

}  // namespace

void wnp_geb() {
  Gevelzoeker gevels(kGrens);
  for (int i = 1; i <= ntalw; ++i) {
    if (!lwnp[i] || !Gedefinieerd(wnp[i].knp)) continue;
    if (int nr = Plaats(i, wnp[i], gevels); nr != 0) {
      MeldObject(2, nr, wnp[i].kenmerk, i);
      lwnp[i] = false;
    }
  }
}
