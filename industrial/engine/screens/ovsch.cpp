#include "industrial/engine/screens/ovsch.h"

#include <algorithm>
#include <span>

#include "industrial/engine/screens/schbst.h"
#include "industrial/engine/paths/schermpad.h"
#include "industrial/engine/screens/schgeg.h"
#include "industrial/engine/paths/schsnp.h"
#include "industrial/engine/screens/schwrk.h"
#include "industrial/engine/screens/vervangend_scherm.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/process_err.h"

namespace {

constexpr int kVervangendMislukt = 3020;
constexpr int kWaarschuwing = 3;
constexpr float kEnkel = 20.0f;
constexpr float kSamen = 40.0f;
// Crossings at least this fraction of the path apart are replaced by one
// screen; a crossing within it from an end takes part in the combination.
constexpr float kSpreiding = 0.2f;
// The second combination: a crossing at the source, one within this fraction
// of the path from the point.
constexpr float kBijBron = 0.02f;
constexpr float kTweedeBijPunt = 0.8f;
constexpr float kGeenTop = -99999.0f;

industrie::Spectrum9 Begrensd(const industrie::Spectrum9& a, float max) {
  industrie::Spectrum9 b;
  for (int k = 1; k <= 9; ++k) b[k] = std::min(std::max(a[k], 0.0f), max);
  return b;
}

industrie::Spectrum9 GrootsteEnkele(const indus_mod::Schermlijst& snp, int n) {
  industrie::Spectrum9 m;
  for (int i = 1; i <= n; ++i) {
    const auto a = schwrk(snp[i]);
    for (int k = 1; k <= 9; ++k) m[k] = std::max(m[k], a[k]);
  }
  return Begrensd(m, kEnkel);
}

// A crossing near the source (xafst below bijBron) and one near the point
// (within bijPunt of it) combined; the list is sorted from the source.
void Combineer(indus_mod::Schermlijst& snp, int n, int ipad, const Schermpad& p, float bijBron,
               float bijPunt, industrie::Spectrum9& dsch) {
  int i1 = 0, i2 = 0;
  for (int i = 1; i <= n - 1 && i1 == 0; ++i)
    if (snp[i].xafst < bijBron && snp[i].dhtop >= kGeenTop) i1 = i;
  if (i1 == 0) return;
  for (int i = n; i >= 2 && i2 == 0; --i)
    if (p.d - snp[i].xafst < bijPunt && snp[i].dhtop >= kGeenTop) i2 = i;
  if (i2 == 0) return;
  const auto b = schbst(i1, i2, snp, n, indus_mod::padi[ipad], p);
  for (int k = 1; k <= 9; ++k) dsch[k] = std::min(std::max(dsch[k], b[k]), kSamen);
}

// Several crossings: true when the two-screen combination follows.
bool MeerdereKruisingen(indus_mod::Schermlijst& snp, int n, const Schermpad& p,
                        industrie::Spectrum9& dsch) {
  int boven = 0;
  float xmin = 0.0f, xmax = 0.0f;
  int grootste = 1;
  for (int i = 1; i <= n; ++i) {
    if (snp[i].dz > snp[grootste].dz) grootste = i;
    if (!(snp[i].dhtop >= 0.0f)) continue;
    xmin = boven == 0 ? snp[i].xafst : std::min(xmin, snp[i].xafst);
    xmax = boven == 0 ? snp[i].xafst : std::max(xmax, snp[i].xafst);
    ++boven;
  }
  if (boven <= 1) {
    dsch = Begrensd(schwrk(snp[grootste]), kEnkel);
    return false;
  }
  if (!(xmax - xmin >= kSpreiding * p.d)) {
    dsch = GrootsteEnkele(snp, n);
    return true;
  }
  const auto v = vervangend_scherm(std::span<const indus_mod::Schermdata>(&snp[1], static_cast<std::size_t>(n)), p);
  if (v.mislukt) {
    gkn_wri_mod::swits_wnp_err = 1;
    process_err(kWaarschuwing, kVervangendMislukt, indus_mod::wpi.nr);
  }
  dsch = Begrensd(v.dsc, kEnkel);
  return true;
}

}  // namespace

void ovsch(int ipad, indus_mod::Schermlijst& snp) {
  auto& dsch = indus_mod::ovd.dsch;
  dsch = industrie::Spectrum9{};
  gkn_wri_mod::swits_wnp_err = 0;
  int n = 0;
  schsnp(ipad, n, snp);
  if (gkn_wri_mod::swits_wnp_err != 0) return;
  indus_mod::nps = n;
  if (n == 0) return;
  schgeg(ipad, n, snp);
  ovsch_kruisingen(ipad, snp, n);
}

void ovsch_kruisingen(int ipad, indus_mod::Schermlijst& snp, int n) {
  auto& dsch = indus_mod::ovd.dsch;
  if (n == 1) {
    dsch = Begrensd(schwrk(snp[1]), kEnkel);
    return;
  }
  const Schermpad p = HuidigSchermpad();
  if (!MeerdereKruisingen(snp, n, p, dsch)) return;
  Combineer(snp, n, ipad, p, kSpreiding * p.d, kSpreiding * p.d, dsch);
  Combineer(snp, n, ipad, p, kBijBron, kTweedeBijPunt * p.d, dsch);
}
