/*
 * Sums the damping of the vegetation strips that a path crosses. Crossings far enough above the
 * bent ray supply identifiers, each identifier supplies one spectrum from the vegetation table,
 * and the strongest values per band are added and scaled for the season. The working lists belong
 * to the thread and are reused from path to path.
 */
#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "industrial/engine/terms/vegetatie.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/messages/process_err.h"

namespace {

using industrie::Spectrum9;
using Kenmerk = industrie::Tekst<10>;

// A strip counts once it stands more than this above the bent ray.
constexpr float kBovenStraal = 1.0f;
constexpr int kMeeste = 4;
constexpr float kWinter = 0.5f;

bool Bevat(const std::vector<Kenmerk>& lijst, const Kenmerk& k) {
  return std::find(lijst.begin(), lijst.end(), k) != lijst.end();
}

// The strips that the path crosses high enough, each once, with the spectrum
// of the first record of the table that bears its identifier.
void Stroken(int n, std::vector<Kenmerk>& hoog, std::vector<Kenmerk>& genomen, std::vector<Spectrum9>& stroken) {
  using namespace gkn_wri_mod;
  // The lists still hold the strips of the thread's previous path.
  hoog.clear(), genomen.clear(), stroken.clear();
  for (int j = 1; j <= n; ++j) {
    const auto& s = indus_mod::vgtsch[j];
    if (s.dhtop > kBovenStraal) hoog.push_back(veg[s.nr].kenmerk);
  }
  // Walking the table rather than the crossings makes its order decide which record supplies the
  // spectrum when several share an identifier.
  for (int i = 1; i <= ntalvg; ++i) {
    const auto& k = veg[i].kenmerk;
    // Records with a blank identifier cannot be matched and add nothing.
    if (k.IsBlanko() || !Bevat(hoog, k) || Bevat(genomen, k)) continue;
    genomen.push_back(k);
    stroken.push_back(veg[i].spec);
  }
}

}  // namespace

Spectrum9 Vegetatiedemping(std::span<const Spectrum9> stroken, float f) {
  Spectrum9 demping{};
  std::vector<float> band(stroken.size());
  for (int b = 1; b <= 9; ++b) {
    // Refilled for each band, because the partial sort below reorders the values.
    for (std::size_t i = 0; i < stroken.size(); ++i) band[i] = stroken[i][b];
    // Each band picks its own strongest strips, and fewer than four are all taken. Values 3, 1, 2,
    // 5 and 4 add up to 14, or 7 with the winter factor.
    const auto meeste = band.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(band.size(), kMeeste));
    std::partial_sort(band.begin(), meeste, band.end(), std::greater<float>());
    float som = 0.0f;
    for (auto it = band.begin(); it != meeste; ++it) som += *it;
    demping[b] = f * som;
  }
  return demping;
}

void ovveg(int ipad) {
  using namespace gkn_wri_mod;
  swits_wnp_err = 0;
  const float f = var.lwinter ? kWinter : 1.0f;
  // Cleared before the early returns, so a path without vegetation ends with zeros.
  indus_mod::ovd.dveg = {};
  if (ntalvg <= 0) return;
  int n = 0;
  vgtsnp(kKruisVegetatie, ipad, n);
  if (swits_wnp_err != 0 || n == 0) return;
  vgtgeg(kKruisVegetatie, n);
  thread_local std::vector<Kenmerk> hoog, genomen;
  thread_local std::vector<Spectrum9> stroken;
  try {
    Stroken(n, hoog, genomen, stroken);
    indus_mod::ovd.dveg = Vegetatiedemping(stroken, f);
  } catch (const std::bad_alloc&) {
    // dveg is assigned only after both steps succeed, so it is still zero when memory runs out.
    process_err(5, kMeldGeenGeheugen);
  }
}
