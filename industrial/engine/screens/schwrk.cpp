/*
 * Computes the nine bands independently from one crossing record, whose path differences, widths
 * and top must already be filled in.
 */
#include "industrial/engine/screens/schwrk.h"

#include <algorithm>
#include <cmath>

#include "industrial/engine/paths/schermpad.h"

namespace {

constexpr float kGeluidssnelheid = 340.0f;
// Smallest |3 + 0.118 dz f| that still counts as a way around an end.
constexpr float kKleinsteOmweg = 0.02f;

float Band(const indus_mod::Schermdata& s, int k) {
  const float f = kBandLaag[k];
  const float nt = 0.0059f * s.dz * f;
  // Above -0.1 the top's term 3 + 20 nt stays above 1.
  if (!(nt > -0.1f && s.lzl + s.lzr > kGeluidssnelheid / kBandF[k])) return 0.0f;
  const float gr = 3.0f + 0.118f * s.dzr * f;
  const float gl = 3.0f + 0.118f * s.dzl * f;
  if (std::fabs(gr) < kKleinsteOmweg || std::fabs(gl) < kKleinsteOmweg) return 0.0f;
  const float som = 1.0f / gr + 1.0f / gl + 1.0f / (3.0f + 20.0f * nt);
  if (!(som > 0.0f)) return 0.0f;
  // Reduces the effect of low tops: 1 m above ground at f = 100 gives 0.4, and from 2.5 m it is 1.
  const float laag = std::min((s.ztop - s.zmv) * 0.004f * f, 1.0f);
  const float a = std::max(laag * -10.0f * std::log10(som) - static_cast<float>(s.dcorr), 0.0f);
  return std::isfinite(a) ? a : 0.0f;
}

}  // namespace

industrie::Spectrum9 schwrk(const indus_mod::Schermdata& s) {
  industrie::Spectrum9 dsc;
  for (int k = 1; k <= 9; ++k) dsc[k] = Band(s, k);
  return dsc;
}
