#include "industrial/engine/screens/schgeg.h"

#include <cmath>

#include "industrial/engine/screens/delth.h"
#include "industrial/model/tables/gkn_wri_mod.h"

namespace {

// Correction in dB per screen type: a type-1 screen loses 2 dB, type 2 5 dB.
int Schermcorrectie(int itype) {
  constexpr int correctie[] = {0, 2, 5};
  return itype == 1 || itype == 2 ? correctie[itype] : 0;
}

// Top, correction, dz and dhtop of crossing s with the given top height and
// correction, on path p.
void DiffractieOverTop(indus_mod::Schermdata& s, const Schermpad& p, float top, int correctie) {
  const double d = p.d, x = s.xafst, zs = p.zs, zr = p.zr;
  const double v = zs + (zr - zs) * x / d;
  const double b = v + delth(d, x);
  s.dz = static_cast<float>(WegverschilOverTop(top, v, b, zs, x, zr, d - x));
  s.dhtop = static_cast<float>(top - b);
  s.ztop = top;
  s.dcorr = correctie;
}

}  // namespace

void zet_omweg(indus_mod::Schermdata& s, const Omweg& o, float lengte) {
  s.dzl = std::fabs(o.l1) - lengte;
  s.dzr = std::fabs(o.l2) - lengte;
  s.lzl = std::fabs(o.b1);
  s.lzr = std::fabs(o.b2);
}

void schgeg(int ipad, int n, indus_mod::Schermlijst& snp) {
  using namespace gkn_wri_mod;
  const Schermpad p = HuidigSchermpad();
  for (int i = 1; i <= n; ++i) {
    auto& s = snp[i];
    float top = 0.0f;
    int correctie = 0;
    if (s.isrt == kObstScherm) {
      top = sch[s.nr].hvar[isvr] + s.zknp;
      correctie = Schermcorrectie(sch[s.nr].itype);
    } else if (s.isrt == kObstGebouw || s.isrt == kObstTank || s.isrt == kObstWijk || s.isrt == kObstBebouwing) {
      top = s.zknp;
    }
    DiffractieOverTop(s, p, top, correctie);
    zet_omweg(s, horom(s, indus_mod::padi[ipad], p), p.d);
  }
}
