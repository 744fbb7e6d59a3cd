/*
 * Switches off the objects that lie outside all active frames, by clearing their active flags.
 * Point objects stay when their node is inside a frame, and line pieces also when they cross a
 * frame side. Pieces that together bound an area are kept or dropped as a whole. tstkdx and
 * tstkdx2 do the geometry for one frame; tstkd1 and tstkd1_ind apply it to different tables and do
 * not depend on each other.
 */
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/common/prep_hulp.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace gkn_wri_mod;
using namespace industrie;

namespace {

constexpr int kOpHoek = 3, kBuiten = 0, kBinnen = 1;

bool EenKaderActief() {
  for (int k = 1; k <= ntalkd; ++k) {
    if (lkad[k]) return true;
  }
  return false;
}

bool PuntBinnen(double x, double y) {
  for (int k = 1; k <= ntalkd; ++k) {
    // Reset for each frame, so a switched-off frame counts as outside. A corner hit returns 3 and
    // is not taken as inside here.
    int loc = kBuiten;
    if (lkad[k]) tstkdx(x, y, k, loc);
    if (loc == kBinnen) return true;
  }
  return false;
}

bool KnoopBinnen(int n) { return KnoopInBereik(n) && PuntBinnen(knoop_x(n), knoop_y(n)); }

bool StukKruistKader(int p, int q) {
  for (int k = 1; k <= ntalkd; ++k) {
    int kruis = 0;
    if (lkad[k]) tstkdx2(knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), k, kruis);
    if (kruis) return true;
  }
  return false;
}

bool StukReikt(int p, int q) {
  // Both range checks come first, because StukKruistKader reads the coordinates of both nodes
  // without checking them.
  return KnoopInBereik(p) && KnoopInBereik(q) && (KnoopBinnen(p) || KnoopBinnen(q) || StukKruistKader(p, q));
}

template <class Seg>
void Segmenten(const Tabel<Seg>& tabel, Tabel<bool>& actief, int n) {
  for (int i = 1; i <= n; ++i) {
    if (actief[i] && !StukReikt(tabel[i].knp[1], tabel[i].knp[2])) actief[i] = false;
  }
}

// An area stays whole when any of its segments is still active.
template <class Seg>
void Gebieden(const Tabel<Seg>& tabel, Tabel<bool>& actief, int n, int nt) {
  // Index 0 stays unused, so area numbers index directly; the max keeps the size valid for a
  // negative nt.
  std::vector<char> heel(static_cast<std::size_t>(std::max(0, nt)) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    int g = tabel[i].nrket;
    if (actief[i] && g >= 1 && g <= nt) heel[static_cast<std::size_t>(g)] = 1;
  }
  for (int i = 1; i <= n; ++i) {
    int g = tabel[i].nrket;
    if (g >= 1 && g <= nt && heel[static_cast<std::size_t>(g)]) actief[i] = true;
  }
}

template <class Seg>
void Vlakken(const Tabel<Seg>& tabel, Tabel<bool>& actief, int n, int nt) {
  // The order matters: Gebieden reads the flags that Segmenten leaves. If of segments 1, 2 and 3
  // of one area only 2 reaches a frame, Segmenten clears 1 and 3 and Gebieden sets them again.
  Segmenten(tabel, actief, n);
  Gebieden(tabel, actief, n, nt);
}

bool GebouwReikt(const Gebouwen& g) {
  for (int k = 1; k <= 4; ++k) {
    if (KnoopBinnen(g.knp[k])) return true;
  }
  for (int k = 1; k <= 4; ++k) {
    if (StukReikt(g.knp[k], g.knp[VolgendeHoek(k)])) return true;
  }
  return false;
}

}  // namespace

void tstkdx(double X, double Y, int K, int& LOC) {
  const Kaders& k = kad[K];
  for (int h = 1; h <= 4; ++h) {
    // Corners are tested before the sides, so a point within the tolerance of a corner gets 3
    // whatever the side lines would say.
    if (Trekenhulp::VGLKP(X, Y, knoop_x(k.knp[h]), knoop_y(k.knp[h]), ind_eps)) {
      LOC = kOpHoek;
      return;
    }
  }
  LOC = kBinnen;
  for (int z = 1; z <= 4; ++z) {
    const Lijnvg& l = k.zlvg[z];
    // One side line that rejects the point is enough to make it outside; the flag dif tells which
    // side of the line counts.
    if (Trekenhulp::IRLSNP(X, Y, l.a, l.b, l.c, l.dif, ind_eps) == 1) LOC = kBuiten;
  }
}

void tstkdx2(double X1, double Y1, double X2, double Y2, int K, int& CROSS) {
  CROSS = 0;
  double a = 0.0, c = 0.0;
  int b = 0;
  Trekenhulp::lijnvg(X1, Y1, X2, Y2, a, b, c, ind_eps);
  const Kaders& k = kad[K];
  for (int z = 1; z <= 4; ++z) {
    const Lijnvg& l = k.zlvg[z];
    double x = 0.0, y = 0.0;
    if (!Trekenhulp::ISNPNT(a, b, c, l.a, l.b, l.c, x, y, ind_eps)) continue;
    int p = k.knp[z], q = k.knp[VolgendeHoek(z)];
    // ISNPNT intersects unbounded lines, so the point must also fall within the box of the piece
    // and that of the frame side.
    if (Trekenhulp::KNOTSS(x, y, X1, Y1, X2, Y2, ind_eps) &&
        Trekenhulp::KNOTSS(x, y, knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), ind_eps)) {
      CROSS = 1;
      return;
    }
  }
}

void tstkd1() {
  // Without an active frame nothing can be inside, and the steps below would switch off every
  // object; so the model is then left as it is.
  if (!EenKaderActief()) return;
  for (int i = 1; i <= ntalg; ++i) {
    if (lgeb[i] && !GebouwReikt(geb[i])) lgeb[i] = false;
  }
  Segmenten(sch, lsch, ntals);
  Segmenten(bod, lbod, ntalb);
  Vlakken(dynar_mod::wyk, dynar_mod::lwyk, ntalwk, nt_wyk);
  Vlakken(dynar_mod::agb, dynar_mod::lagb, ntalag, nt_agb);
  Vlakken(dynar_mod::beb, dynar_mod::lbeb, ntalbb, nt_beb);
  for (int i = 1; i <= ntalw; ++i) {
    if (lwnp[i] && !KnoopBinnen(wnp[i].knp)) lwnp[i] = false;
  }
}

void tstkd1_ind() {
  if (!EenKaderActief()) return;
  for (int i = 1; i <= ianbr; ++i) {
    if (dynar_mod::lbrr[i] && !KnoopBinnen(bronn[i].knp)) dynar_mod::lbrr[i] = false;
  }
  Segmenten(veg, lveg, ntalvg);
  Vlakken(fter, lter, ntaltr, nt_ter);
}
