#include <algorithm>
#include <vector>

#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/engine/paths/gevellijn.h"
#include "industrial/model/geometry/gebied_lijst.h"
#include "industrial/model/geometry/hptgeb.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/tst_pt.h"
#include "industrial/model/geometry/tstgbx.h"
#include "industrial/prep/prepare/blok.h"

namespace {

using indus_mod::wpi;

constexpr int kVrij = 0;
constexpr int kHoger = -1;
constexpr int kVoorgevel = -2;
constexpr int kGebouwHoogte = 1;

// The current point lies in front of the line (on the side its flag does
// not name).
int VoorDe(const industrie::Lijnvg& l) {
  const int s = KantVan(wpi.x, wpi.y, l);
  return s != 0 && s != l.dif ? kVoorgevel : (s == 0 ? 0 : 1);
}

// Building b at the reflection point; tstgbx answers with the codes of
// tst_pt.
int Gebouw(int b, double xr, double yr, float zstr) {
  int nll = 0, ipt = 0;
  tstgbx(xr, yr, ind_eps, b, nll, ipt);
  if (ipt == kPtBuiten) return kVrij;
  if (ipt == kPtOpZijde && VoorDe(gkn_wri_mod::geb[b].zlvg[nll]) == kVoorgevel) return kVoorgevel;
  float h = 0.0f;
  int fout = 0;
  hptgeb(b, xr, yr, h, fout, kGebouwHoogte);
  return fout == 0 && h > zstr ? kHoger : kVrij;
}

// The buildings filed in the block of the reflection point, other than the
// reflector.
int GebouwenInBlok(const indus_mod::Rflpad& pad, double xr, double yr, float zstr) {
  int ib = 0, jb = 0;
  isinblok(xr, yr, ib, jb);
  if (ib == 0 || jb == 0) return kVrij;
  const int nr = ib + blok.nbx * (jb - 1);
  const auto& lijst = blok.igeb[nr];
  const std::size_t aantal = std::min(lijst.size(), static_cast<std::size_t>(std::max(blok.ngeb[nr], 0)));
  for (std::size_t m = 0; m < aantal; ++m) {
    const int b = lijst[m];
    if (!gkn_wri_mod::lgeb[b] || (pad.isoort == kRflGebouw && pad.iobj == b)) continue;
    const int r = Gebouw(b, xr, yr, zstr);
    if (r != kVrij) return r;
  }
  return kVrij;
}

bool LagerDanEinden(const industrie::Lijnstuk& s, float zstr) {
  return zstr < gkn_wri_mod::cord[s.knp[1]].z || zstr < gkn_wri_mod::cord[s.knp[2]].z;
}

// District or built-up area nr with its outline `omtrek` and its segments
// `leden` (for the inside case), the reflector kind `soort`. A reflection
// point lies on its own reflector, so on the outline of the object that the
// reflector belongs to: never inside that object.
template <class Seg>
int Gebied(int nr, const std::vector<Lijnstukken>& omtrek, const std::vector<Lijnstukken>& leden,
           const industrie::Tabel<Seg>& seg, int soort, const indus_mod::Rflpad& pad, double xr, double yr,
           float zstr) {
  if (pad.isoort == soort && seg[pad.iobj].nrket == nr) return kVrij;
  int ires = 0, knp = 0, t = 0;
  tst_pt(xr, yr, omtrek, static_cast<int>(omtrek.size()), ires, knp, t, ind_eps);
  if (ires == kPtBuiten) return kVrij;
  if (ires == kPtOpZijde || ires == kPtOpHoek) {
    const int v = VoorDe(seg[t]);
    if (v == kVoorgevel) return kVoorgevel;
    if (v != 0) return LagerDanEinden(seg[t], zstr) ? kHoger : kVrij;
  }
  for (const auto& l : leden)
    if (LagerDanEinden(seg[l.nr], zstr)) return kHoger;
  return kVrij;
}

thread_local std::vector<Lijnstukken> omtrek;
thread_local std::vector<Lijnstukken> leden;

int Wijken(const indus_mod::Rflpad& pad, double xr, double yr, float zstr) {
  using namespace dynar_mod;
  if (gkn_wri_mod::ntalwk <= 0) return kVrij;
  for (int d = 1; d <= gkn_wri_mod::nt_wyk; ++d) {
    LijstUitKetens(d, gkn_wri_mod::ntalwk, wyk, lwyk, omtrek);
    if (omtrek.empty()) continue;
    const int r = Gebied(d, omtrek, omtrek, wyk, kRflWijk, pad, xr, yr, zstr);
    if (r != kVrij) return r;
  }
  return kVrij;
}

int Bebouwingen(const indus_mod::Rflpad& pad, double xr, double yr, float zstr) {
  using namespace dynar_mod;
  if (gkn_wri_mod::ntalbb <= 0) return kVrij;
  for (int a = 1; a <= gkn_wri_mod::nt_beb; ++a) {
    if (gkn_wri_mod::polygon_beb(a, 0) < 1) continue;
    LijstUitPolygon(gkn_wri_mod::polygon_beb, a, beb, lbeb, omtrek);
    LijstUitKetens(a, gkn_wri_mod::ntalbb, beb, lbeb, leden);
    const int r = Gebied(a, omtrek, leden, beb, kRflBebouwing, pad, xr, yr, zstr);
    if (r != kVrij) return r;
  }
  return kVrij;
}

}  // namespace

int glijnn_r(int i, double xr, double yr, float zstr) {
  const auto& pad = indus_mod::padi[i];
  int r = GebouwenInBlok(pad, xr, yr, zstr);
  if (r == kVrij) r = Wijken(pad, xr, yr, zstr);
  if (r == kVrij) r = Bebouwingen(pad, xr, yr, zstr);
  return r;
}
