/*
 * Runs the screen step of a path and then the residential-area step, keeping the heights for the
 * ground term in step with both. The heights start unraised, the crossings found by ovsch may
 * raise them, and WoonwijkStap comes last because it can put them back and combines its own term
 * with the finished screen values.
 */
#include "industrial/engine/terms/ov_sch_wk.h"

#include <algorithm>

#include "industrial/engine/screens/ovsch.h"
#include "industrial/engine/terms/woonwijk.h"
#include "industrial/model/tables/gkn_wri_mod.h"

namespace {

// Screens must shield band 9 by this much before they lift the heights.
constexpr float kAfschermingVoorHoogte = 4.8f;
// Sources and receivers from this height up keep their height.
constexpr float kHoogBoven = 5.0f;

}  // namespace

void effectieve_hoogten(float hs, float hr, float d, float dsch9,
                        std::span<const indus_mod::Schermdata> kruisingen, float& hb, float& hw) {
  hb = hs;
  hw = hr;
  // Written as a negation so that a NaN in band 9 also leaves the heights alone.
  if (kruisingen.empty() || !(dsch9 >= kAfschermingVoorHoogte)) return;
  const auto omweg = [](const indus_mod::Schermdata& s) { return s.dz > 0.0f; };
  if (hs < kHoogBoven) {
    const auto eerste = std::find_if(kruisingen.begin(), kruisingen.end(), omweg);
    // With hs = 1, d = 100 and a first top of 5 at 20 m, hb becomes 1 + 80 * 5 / 100 = 5. The
    // maximum keeps a negative dhtop from lowering the source.
    if (eerste != kruisingen.end()) hb = std::max(hs + (d - eerste->xafst) * eerste->dhtop / d, hs);
  }
  if (hr < kHoogBoven) {
    const auto laatste = std::find_if(kruisingen.rbegin(), kruisingen.rend(), omweg);
    if (laatste != kruisingen.rend()) hw = std::max(hr + laatste->dhtop * laatste->xafst / d, hr);
  }
}

void ov_sch_wk(int ipad) {
  using indus_mod::ovd;
  using indus_mod::wpi;
  // Set before ovsch runs, so an abandoned path still leaves the plain heights behind.
  ovd.hw_bod = wpi.hgt;
  ovd.hb_bod = wpi.hb;
  indus_mod::ntpss = indus_mod::kMaxSnijpunten;
  gkn_wri_mod::swits_wnp_err = 0;
  ovsch(ipad, indus_mod::snp);
  if (gkn_wri_mod::swits_wnp_err != 0) {
    indus_mod::ntpss = 0;
    return;
  }
  // The crossing table counts from 1, and nps is the number that ovsch left in it.
  const std::span<const indus_mod::Schermdata> kruisingen(&indus_mod::snp[1],
                                                         static_cast<std::size_t>(indus_mod::nps));
  effectieve_hoogten(wpi.hb, wpi.hgt, wpi.dhor, ovd.dsch[9], kruisingen, ovd.hb_bod, ovd.hw_bod);
  indus_mod::ntpss = 0;
  WoonwijkStap(ipad);
}
