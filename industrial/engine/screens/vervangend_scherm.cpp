/*
 * Takes each crossing's own shielding per band as the starting value, then looks for the crossing
 * that stands steepest from the source and the one that stands steepest from the point. Only when
 * these are two different crossings is a fictive top built where both sight lines meet, and its
 * path difference then drives the band values.
 */
#include "industrial/engine/screens/vervangend_scherm.h"

#include <algorithm>
#include <cmath>

#include "industrial/engine/screens/delth.h"
#include "industrial/engine/screens/schwrk.h"

namespace {

constexpr float kMinimaleAfscherming = 4.8f;
constexpr float kMaximaleAfscherming = 20.0f;
constexpr float kSmalsteKant = 0.001f;

// The steepest slope over the effective tops from one end, and its crossing
// (index into the list; -1 for none). Among equal slopes the first wins.
struct Steilste {
  float helling = -1000.0f;
  int i = -1;
  void Neem(float h, int j) {
    if (h > helling) helling = h, i = j;
  }
};

float Wortel2(float a, float b) { return std::sqrt(a * a + b * b); }

}  // namespace

Vervangend vervangend_scherm(std::span<const indus_mod::Schermdata> kruisingen, const Schermpad& p) {
  Vervangend v;
  industrie::Spectrum9 m;
  Steilste bron, punt;
  const float d = p.d;
  for (int i = 0; i < static_cast<int>(kruisingen.size()); ++i) {
    const auto& s = kruisingen[static_cast<std::size_t>(i)];
    const auto a = schwrk(s);
    for (int k = 1; k <= 9; ++k) m[k] = std::max(m[k], a[k]);
    const float o = static_cast<float>((s.ztop - s.zlijn) - delth(d, s.xafst));
    // Crossings below the bent ray have already counted in m but cannot carry a sight line; the
    // negated test also drops a NaN.
    if (!(o >= 0.0f)) continue;
    const float wl = std::max(s.lzl, kSmalsteKant), wr = std::max(s.lzr, kSmalsteKant);
    // The lower bound on the widths keeps the divisions by wl and wr finite. With o, wl and wr all
    // 2 the sum is 3, so te lies 1.33 below ztop.
    const float te = s.ztop - (1.0f - 1.0f / (o / wl + o / wr + 1.0f)) * o;
    bron.Neem((te - p.zs) / s.xafst, i);
    punt.Neem((te - p.zr) / (d - s.xafst), i);
  }
  v.i = bron.i + 1;
  v.j = punt.i + 1;
  v.dsc = m;
  v.mislukt = bron.i < 0 || punt.i < 0;
  if (v.mislukt || bron.i == punt.i) return v;
  const float e = bron.helling, f = punt.helling;
  for (int k = 1; k <= 9; ++k) v.dsc[k] = std::max(m[k], kMinimaleAfscherming);
  // Sight lines that do not converge have no meeting point, so the bands keep their minimum and xm
  // and n stay 0.
  if (!(e + f > 0.0f)) return v;
  const auto& si = kruisingen[static_cast<std::size_t>(bron.i)];
  const auto& sj = kruisingen[static_cast<std::size_t>(punt.i)];
  // Solves zs + e * xm = zr + f * (d - xm); with equal end heights, e = f = 0.1 and d = 100 this
  // gives 50.
  const float xm = (d * f + (p.zr - p.zs)) / (e + f);
  const float bi = si.ztop - si.dhtop, bj = sj.ztop - sj.dhtop;
  const float l = (bi - p.zs) * xm / si.xafst;
  const float h = (bj - p.zr) * (d - xm) / (d - sj.xafst);
  const float pw = Wortel2(e * xm, xm) + Wortel2(f * (d - xm), d - xm);
  const float q = Wortel2(l, xm) + Wortel2(h, d - xm);
  v.xm = xm;
  v.n = 0.118f * (pw - q);
  for (int k = 1; k <= 9; ++k) {
    const float arg = kBandLaag[k] * v.n + 3.0f;
    // The cap applies before the maximum, so a larger single-crossing value survives. At n = 0 the
    // formula gives 4.77 and the minimum of 4.8 decides.
    if (arg > 0.0f) v.dsc[k] = std::max(std::min(10.0f * std::log10(arg), kMaximaleAfscherming), v.dsc[k]);
  }
  return v;
}
