#include "industrial/engine/screens/schbst.h"

#include <algorithm>
#include <cmath>

#include "industrial/engine/screens/delth.h"
#include "industrial/engine/screens/horom.h"
#include "industrial/engine/screens/schgeg.h"
#include "industrial/engine/screens/schwrk.h"

namespace {

constexpr float kMaximaleAfscherming = 40.0f;

// Record s (top t_ander, at distance e from the end of height z_eind) seen from
// the dominating top t_dom, delta nearer the middle: dz and dhtop over the
// shortened path of length e + delta.
void OverDominerendeTop(indus_mod::Schermdata& s, double t_dom, double t_ander, double z_eind,
                        double e, double delta) {
  const double dd = e + delta;
  const double t = t_dom + (z_eind - t_dom) * delta / dd;
  const double b = t + delth(dd, delta);
  s.dhtop = static_cast<float>(t_ander - b);
  s.dz = static_cast<float>(WegverschilOverTop(t_ander, t, b, z_eind, e, t_dom, delta));
}

// The end (x, y) brought to the fraction f of its distance from the other
// end (xvan, yvan).
void Verplaats(double& x, double& y, double xvan, double yvan, double f) {
  x = xvan + (x - xvan) * f;
  y = yvan + (y - yvan) * f;
}

}  // namespace

industrie::Spectrum9 schbst(int i1, int i2, indus_mod::Schermlijst& snp, int n,
                            const indus_mod::Rflpad& pad, const Schermpad& p) {
  snp[n + 1] = snp[i1];
  snp[n + 2] = snp[i2];
  const double x1 = snp[i1].xafst, x2 = snp[i2].xafst, delta = x2 - x1;
  const double t1 = snp[i1].ztop, t2 = snp[i2].ztop;
  const bool eerste = snp[i1].dhtop > snp[i2].dhtop;
  const int dom = eerste ? i1 : i2;
  const industrie::Spectrum9 dsc = schwrk(snp[dom]);
  industrie::Spectrum9 tweede;
  if (!(snp[dom].dhtop >= 0.0f)) {
    tweede = schwrk(snp[eerste ? i2 : i1]);
  } else {
    Schermpad kort = p;
    double dd = 0.0;
    indus_mod::Schermdata& s = snp[eerste ? n + 2 : n + 1];
    if (eerste) {
      const double e2 = p.d - x2;
      dd = e2 + delta;
      s.xafst = static_cast<float>(delta);
      OverDominerendeTop(s, t1, t2, p.zr, e2, delta);
      Verplaats(kort.xs, kort.ys, p.xw, p.yw, dd / p.d);
    } else {
      dd = x1 + delta;
      OverDominerendeTop(s, t2, t1, p.zs, x1, delta);
      Verplaats(kort.xw, kort.yw, p.xs, p.ys, dd / p.d);
    }
    zet_omweg(s, horom(s, pad, kort), static_cast<float>(dd));
    tweede = schwrk(s);
  }
  industrie::Spectrum9 som;
  for (int k = 1; k <= 9; ++k) som[k] = std::min(std::max(dsc[k] + tweede[k], 0.0f), kMaximaleAfscherming);
  return som;
}
