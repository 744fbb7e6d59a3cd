#include <cmath>

#include "industrial/engine/terms/bodemdemping.h"
#include "industrial/model/tables/gkn_wri_mod.h"

// The path mirrored in the ground: the heights above ground, so that the
// ratio does not depend on where the height datum lies.
float BodemVerhouding(const BodemPad& pad) {
  const float h = pad.hr + pad.hs;
  return std::sqrt(h * h + pad.d * pad.d) / pad.r;
}

// The middle region keeps the heights above ground as they are; the source
// and receiver regions take the heights that screens may have raised.
void BodemDemping(const BodemPad& pad, const indus_mod::Bodem_abs& regio, industrie::Spectrum9& dbod) {
  dbod = {};
  if (BodemVerhouding(pad) >= kBodemVerhoudingMax) return;
  industrie::Spectrum9 as, ar, am;
  dbbr(pad.hb_bod, pad.d, regio.abr, as);
  dbbr(pad.hw_bod, pad.d, regio.awp, ar);
  dbmd(pad.hs, pad.hr, pad.d, regio.lmd, regio.amd, am);
  for (int k = 1; k <= 9; ++k) dbod[k] = as[k] + ar[k] + am[k];
}

void ovbod() {
  using indus_mod::ovd;
  const auto& w = indus_mod::wpi;
  gkn_wri_mod::swits_wnp_err = 0;
  BodemPad pad;
  pad.hr = w.hgt;
  pad.hs = w.hb;
  pad.hw_bod = ovd.hw_bod, pad.hb_bod = ovd.hb_bod;
  pad.d = w.dhor, pad.r = w.dwerk;
  BodemDemping(pad, indus_mod::bodem, ovd.dbod);
}
