#include "industrial/engine/terms/overdr.h"

#include <cmath>

#include "industrial/engine/terms/bodemdemping.h"
#include "industrial/engine/terms/ov_sch_wk.h"
#include "industrial/engine/terms/ovluch.h"
#include "industrial/engine/terms/vegetatie.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"

namespace {

// Below this length in space a path carries no transfer term at all.
constexpr float kKortstePad = 0.1f;
constexpr float kVierPi = 12.566371f;

// Every term 0; the source's per-period terms stay.
void WisTermen() {
  const auto bduur = indus_mod::ovd.bduur;
  indus_mod::ovd = indus_mod::Overdr_bp{};
  indus_mod::ovd.bduur = bduur;
}

}  // namespace

float geometrische_uitbreiding(float r) { return 10.0f * std::log10(r * r * kVierPi); }

void overdr(int ipad) {
  WisTermen();
  const float r = indus_mod::wpi.dwerk;
  if (!(r >= kKortstePad)) return;
  indus_mod::ovd.dgeo = geometrische_uitbreiding(r);
  ovluch();
  ov_sch_wk(ipad);
  if (gkn_wri_mod::swits_wnp_err != 0) return;
  ovveg(ipad);
  if (gkn_wri_mod::swits_wnp_err != 0) return;
  ovter(ipad);
  if (gkn_wri_mod::swits_wnp_err != 0) return;
  ovbod();
}
