#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <vector>

#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/engine/screens/delth.h"
#include "industrial/engine/screens/horom.h"
#include "industrial/engine/paths/padbeen.h"
#include "industrial/engine/paths/padeinde.h"
#include "industrial/engine/screens/schgeg.h"
#include "industrial/engine/screens/schwrk.h"
#include "industrial/engine/terms/woonwijk.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/messages/process_err.h"
#include "industrial/prep/checks/gebied_waarde.h"
#include "industrial/prep/checks/gevels.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using indus_mod::Schermdata;

constexpr float kLn10 = 2.3025851f;

// Top, path difference over it and height above the bent ray of a facade row
// with its top at the crossing's node height; the straight and the bent ray
// are taken in single precision here.
void Diffractie(Schermdata& s, const Schermpad& p) {
  const double d = p.d, x = s.xafst, zs = p.zs, zr = p.zr, top = s.zknp;
  const float v = static_cast<float>(zs + (zr - zs) * x / d);
  const float b = static_cast<float>(v + delth(d, x));
  s.dz = static_cast<float>(WegverschilOverTop(top, v, b, zs, x, zr, d - x));
  s.dhtop = s.zknp - b;
  s.ztop = s.zknp;
  s.dcorr = 0;
}

// The crossing of one district boundary, with its heights.
Schermdata Kruising(const industrie::Afst_hz& g, const indus_mod::Rflpad& pad, const Schermpad& p) {
  Schermdata s;
  s.nr = g.nr_bd;
  s.ipoot = g.poot;
  s.isrt = kObstWijk;
  s.xafst = p.d - g.afst;
  const auto& seg = dynar_mod::wyk[g.nr_bd];
  const int k1 = seg.knp[1], k2 = seg.knp[2];
  double x = 0.0, y = 0.0;
  const Beenlijn been = LijnVanBeen(pad, g.poot);
  Trekenhulp::ISNPNT(been.a, been.b, been.c, seg.a, seg.b, seg.c, x, y, ind_eps);
  const auto& cord = gkn_wri_mod::cord;
  hgtsnp(knoop_x(k1), knoop_y(k1), cord[k1].z, knoop_x(k2), knoop_y(k2), cord[k2].z, x, y, s.zknp, ind_eps);
  hgtsnp(knoop_x(k1), knoop_y(k1), cord[k1].zmv, knoop_x(k2), knoop_y(k2), cord[k2].zmv, x, y, s.zmv, ind_eps);
  hgtsnp(0.0, 0.0, p.zs, p.d, 0.0, p.zr, s.xafst, 0.0, s.zlijn, ind_eps);
  return s;
}

int WijkGrenzen() {
  int n = 0;
  for (int j = 1; j <= indus_mod::nhz; ++j) n += dynar_mod::dstn[j].tiepe == kGrensWoonwijk;
  return n;
}

// Whether the end stands on a district facade.
bool EindeOpWijkgevel(bool vanafBron) {
  const auto& w = indus_mod::wpi;
  if (!vanafBron) return PuntOpWijkgevel(w.itype, w.isoort);
  const auto& b = gkn_wri_mod::bronn[w.ibron];
  return BronOpWijkgevel(b.itype, b.isoort);
}

// The minimum house attenuation at one end of the path: the value the model
// check found, unless the end lies near a district outline, where the
// district the path runs in there holds, whatever the check found. An end on
// a district facade has none.
float WijkwaardeAanEinde(int ipad, bool vanafBron, float waarde) {
  if (EindeOpWijkgevel(vanafBron)) return waarde;
  const std::optional<int> wijk =
      GebiedDoorPad(Gebiedsoort::woonwijk, ipad, vanafBron, Eindstuk(vanafBron, indus_mod::wpi.dhor));
  if (!wijk) return waarde;
  return *wijk > 0 ? EersteWijk(*wijk).dhuis : 0.0f;
}

}  // namespace

float WijkDemping(int p, float d) {
  const float open = std::exp(kLn10 * std::log10(1.0f - 0.01f * static_cast<float>(p)));
  return -10.0f * std::log10(open + std::exp(-0.1f * d * kLn10));
}

void CombineerSchermWijk(industrie::Spectrum9& dsch, const industrie::Spectrum9& dwyk, float m) {
  for (int k = 1; k <= 9; ++k) dsch[k] = dsch[k] < dwyk[k] ? std::max(dwyk[k], m) : dsch[k] + m;
}

void ovwyk(int ipad, std::span<Schermdata> lijst) {
  auto& dwyk = indus_mod::ovd.dwyk;
  dwyk = {};
  gkn_wri_mod::swits_wnp_err = 0;
  if (gkn_wri_mod::ntalwk < 1 || indus_mod::nhz < 1) return;
  const auto& pad = indus_mod::padi[ipad];
  const Schermpad p = HuidigSchermpad();
  std::size_t n = 0;
  for (int j = 1; j <= indus_mod::nhz && n < lijst.size(); ++j) {
    const auto& g = dynar_mod::dstn[j];
    if (g.tiepe == kGrensWoonwijk) lijst[n++] = Kruising(g, pad, p);
  }
  for (auto& s : lijst.first(n)) {
    Diffractie(s, p);
    zet_omweg(s, horom(s, pad, p), p.d);
    const auto d = schwrk(s);
    const int dicht = dynar_mod::wyk[s.nr].idicht;
    for (int k = 1; k <= 9; ++k)
      if (d[k] > 0.0f) dwyk[k] = std::max(dwyk[k], WijkDemping(dicht, d[k]));
  }
}

void WoonwijkStap(int ipad) {
  using indus_mod::ovd;
  const auto& w = indus_mod::wpi;
  indus_mod::ntpss = WijkGrenzen();
  if (indus_mod::nhz < 1 || indus_mod::ntpss == 0) return;
  gkn_wri_mod::swits_wnp_err = 0;
  thread_local std::vector<Schermdata> lijst;
  try {
    lijst.resize(static_cast<std::size_t>(indus_mod::ntpss));
  } catch (const std::bad_alloc&) {
    process_err(5, kMeldGeenGeheugen);
    indus_mod::ntpss = 0;
    return;
  }
  ovwyk(ipad, lijst);
  const float wykb = WijkwaardeAanEinde(ipad, true, w.wykb);
  const float wykw = WijkwaardeAanEinde(ipad, false, w.wykw);
  CombineerSchermWijk(ovd.dsch, ovd.dwyk, std::max(wykb, wykw));
  if (wykw > 0.0f) ovd.hw_bod = w.hgt;
  if (wykb > 0.0f) ovd.hb_bod = w.hb;
  indus_mod::ntpss = 0;
}
