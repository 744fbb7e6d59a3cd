/*
 * Turns reflection percentages and operating shares into decibel terms held in global tables, the
 * spectra first and then the active sources.
 */
#include "industrial/prep/prepare/x_dat.h"

#include <cmath>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"

namespace {

using industrie::kGeenWaarde;

constexpr int kHoogsteSpectrum = 2000;

// Percentages, the tenth value of the spectrum: their sum.
void ZetSpectrum(int n) {
  using gkn_wri_mod::ktrc;
  auto& c = indus_mod::ctrc[n];
  float som = 0.0f;
  for (int k = 1; k <= 9; ++k) {
    c[k] = ReflectieDb(ktrc[n][k]);
    som += static_cast<float>(ktrc[n][k]);
  }
  c[10] = som;
}

}  // namespace

float ReflectieDb(std::int32_t p) {
  // From 100 % up the term stays 0 dB; 50 % gives about -3.01 dB.
  if (p > 99) return 0.0f;
  if (p < 1) return kGeenWaarde;
  // 80 % is the usual facade; its term is kept at exactly -1 dB.
  if (p == 80) return -1.0f;
  return 10.0f * std::log10(0.01f * static_cast<float>(p));
}

// Subtracting from 0 gives a full share +0 instead of -0; a share of 0.5 gives about 3.01 dB.
float BedrijfsduurDb(float aandeel) { return aandeel > 0.0f ? 0.0f - 10.0f * std::log10(aandeel) : kGeenWaarde; }

void x_dat() {
  using namespace gkn_wri_mod;
  for (int n = 1; n <= kHoogsteSpectrum; ++n) {
    if (ltrc[n]) ZetSpectrum(n);
    // ZetSpectrum must run first: entry 10 is its percent sum, so nine zeros clear the flag.
    if (!(indus_mod::ctrc[n][10] > 0.0f)) ltrc[n] = false;
  }
  for (std::int32_t i = 1; i <= ianbr; ++i) {
    if (!dynar_mod::lbrr[i]) continue;
    for (int p = 1; p <= 3; ++p) bronn[i].bduur[p] = BedrijfsduurDb(bronn[i].fper[p]);
  }
}
