#include <algorithm>

#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/lvg_idif_r.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "industrial/prep/prepare/omtrek.h"
#include "industrial/prep/prepare/vierhoek.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace industrie;

namespace {

constexpr int kNokEen = 5;  // ridge crossing nearer to the first ridge end
constexpr int kNokTwee = 6;

// Where the ridge crosses side k: 0 not, else the ridge end nearer to the
// crossing (equal distances give the second).
int NokKruising(const Gebouwen& g, int k) {
  const Lijnvg& z = g.zlvg[k];
  const Lijnvg& n = g.noklvg;
  double xs = 0.0, ys = 0.0;
  if (!Trekenhulp::ISNPNT(z.a, z.b, z.c, n.a, n.b, n.c, xs, ys, ind_eps)) return 0;
  int p = g.knp[k], q = g.knp[VolgendeHoek(k)];
  if (!Trekenhulp::KNOTSS(xs, ys, knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), ind_eps)) return 0;
  float d1 = afst(knoop_x(g.knp[5]), knoop_y(g.knp[5]), 0.0f, xs, ys, 0.0f);
  float d2 = afst(knoop_x(g.knp[6]), knoop_y(g.knp[6]), 0.0f, xs, ys, 0.0f);
  return d2 > d1 ? kNokEen : kNokTwee;
}

// Ridge line and its crossings; the message number of a fault, else 0.
int Nok(Gebouwen& g) {
  int p = g.knp[5], q = g.knp[6];
  if (Trekenhulp::VGLKP(knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), ind_eps)) return 2217;
  lvg_idif_r(knoop_x(p), knoop_y(p), knoop_x(q), knoop_y(q), g.noklvg.a, g.noklvg.b, g.noklvg.c, g.noklvg.dif);
  int telling = 0;
  for (int k = 1; k <= 4; ++k) {
    g.nokp[k] = NokKruising(g, k);
    g.lgevel[k] = g.nokp[k] != 0;
    telling += g.nokp[k] == kNokEen ? 1 : g.nokp[k] == kNokTwee ? 2 : 0;
  }
  if (telling != 3) return 2218;
  bool tegenover = (g.lgevel[1] && g.lgevel[3]) || (g.lgevel[2] && g.lgevel[4]);
  return tegenover ? 0 : 2219;
}

// The checks of one building in order; the message number of the first
// fault, else 0.
int Gebouw(Gebouwen& g) {
  if (VierhoekSamenvallend(g.knp[1], g.knp[2], g.knp[3], g.knp[4])) return 2215;
  Reeks<int, 1, 4> hoeken;
  for (int k = 1; k <= 4; ++k) hoeken[k] = g.knp[k];
  int result = 0;
  chk_gk(hoeken, result);
  if (result == -1) return 2220;
  if (result == 2) g.irfl = {g.irfl[4], g.irfl[3], g.irfl[2], g.irfl[1]};
  for (int k = 1; k <= 4; ++k) g.knp[k] = hoeken[k];
  for (int k = 1; k <= 4; ++k) {
    if (!VierhoekZijde(hoeken, k, g.zlvg[k])) return 2216;
  }
  g.nokp.Vul(0);
  g.lgevel.Vul(false);
  if (g.knp[5] < 1 || g.knp[6] < 1) {
    g.noklvg = Lijnvg{};
    return 0;
  }
  return Nok(g);
}

}  // namespace

void dif_gb() {
  using namespace gkn_wri_mod;
  for (int ig = 1; ig <= ntalg; ++ig) {
    if (!lgeb[ig]) continue;
    if (int nr = Gebouw(geb[ig]); nr != 0) MeldObject(2, nr, geb[ig].kenmerk, ig);
  }
}
