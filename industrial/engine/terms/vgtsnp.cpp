#include <algorithm>

#include "industrial/engine/paths/padbeen.h"
#include "industrial/engine/terms/vegetatie.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/messages/process_err.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr int kMeldingVol = 4016;

// Segment i of the kind's table when it takes part, else nothing.
const industrie::Lijnstuk* Segment(int isoort, int i) {
  using namespace gkn_wri_mod;
  if (isoort == kKruisVegetatie) return lveg[i] ? &veg[i] : nullptr;
  return lter[i] ? &fter[i] : nullptr;
}

int Aantal(int isoort) { return isoort == kKruisVegetatie ? gkn_wri_mod::ntalvg : gkn_wri_mod::ntaltr; }

// A crossing at the point's end of a direct path, or at the reflection
// point (found on both legs), is left out.
bool Weglaten(float x, float d, float d2, bool gereflecteerd) {
  const bool voorbijBron = Trekenhulp::IVGLG(x, 0.0, ind_eps) > 0;
  if (!gereflecteerd) return voorbijBron && Trekenhulp::IVGLG(x, d, ind_eps) >= 0;
  return voorbijBron && Trekenhulp::IVGLG(x, d, ind_eps) < 0 && Trekenhulp::IVGLG(x, d2, ind_eps) == 0;
}

void Vol() {
  gkn_wri_mod::swits_wnp_err = 1;
  KenmerkVanPunt();
  process_err(4, kMeldingVol, indus_mod::wpi.knp, indus_mod::kMaxVegetatieSnijpunten);
}

}  // namespace

// A terrain boundary passed at a node counts as the outline's crossing there
// only once (the other node on the side the leg's flag names); vegetation
// strips count every segment that meets the path.
void vgtsnp(int isoort, int ipad, int& n) {
  n = 0;
  const auto& pad = indus_mod::padi[ipad];
  const float d = pad.d1 + pad.d2;
  auto& lijst = indus_mod::vgtsch;
  for (const auto& been : BenenVanafBron(ipad)) {
    for (int i = 1; i <= Aantal(isoort); ++i) {
      const auto* seg = Segment(isoort, i);
      double x = 0.0, y = 0.0;
      std::int32_t knp1 = 0, knp2 = 0;
      if (seg == nullptr || !SnijdtBeen(been, *seg, seg->knp[1], seg->knp[2], x, y)) continue;
      if (isoort == kKruisTerrein && !TeltBijKnoop(been, seg->knp[1], seg->knp[2], x, y, knp1, knp2)) continue;
      const float xafst = AfstandOpBeen(been, x, y);
      if (Weglaten(xafst, d, pad.d2, IsGereflecteerd(ipad))) continue;
      if (n == indus_mod::kMaxVegetatieSnijpunten) {
        Vol();
        return;
      }
      auto& s = lijst[++n];
      s = {};
      s.nr = i, s.xafst = xafst, s.x = x, s.y = y;
    }
  }
  std::stable_sort(&lijst[1], &lijst[1] + n,
                   [](const indus_mod::Snijpunten& a, const indus_mod::Snijpunten& b) { return a.xafst < b.xafst; });
}
