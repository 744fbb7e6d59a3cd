#include <algorithm>
#include <vector>

#include "industrial/engine/paths/padbeen.h"
#include "industrial/engine/paths/padeinde.h"
#include "industrial/engine/terms/vegetatie.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/process_err.h"

namespace {

constexpr int kMeldingVol = 4016;

// Segment i of the kind's table when it takes part, else nothing.
const industrie::Lijnstuk* Segment(int isoort, int i) {
  using namespace gkn_wri_mod;
  if (isoort == kKruisVegetatie) return lveg[i] ? &veg[i] : nullptr;
  return lter[i] ? &fter[i] : nullptr;
}

int Aantal(int isoort) { return isoort == kKruisVegetatie ? gkn_wri_mod::ntalvg : gkn_wri_mod::ntaltr; }

void Vol() {
  gkn_wri_mod::swits_wnp_err = 1;
  KenmerkVanPunt();
  process_err(4, kMeldingVol, indus_mod::wpi.knp, indus_mod::kMaxVegetatieSnijpunten);
}

}  // namespace

// A terrain boundary passed at a node counts as the outline's crossing there
// only once (the other node on the side the leg's flag names); where the leg
// passes a node of a terrain's outline, the sides of the path decide which of
// that terrain's crossings are real (HoudEchteKruisingen). Vegetation strips
// count every segment that meets the path. The ends of the path and
// the reflection point are treated as for the ground regions, so that a strip
// or terrain counts alike whichever end the source is.
void vgtsnp(int isoort, int ipad, int& n) {
  n = 0;
  auto& lijst = indus_mod::vgtsch;
  thread_local std::vector<int> hoekterreinen;
  hoekterreinen.clear();
  for (const auto& been : BenenVanafBron(ipad)) {
    for (int i = 1; i <= Aantal(isoort); ++i) {
      const auto* seg = Segment(isoort, i);
      double x = 0.0, y = 0.0;
      std::int32_t knp1 = 0, knp2 = 0;
      if (seg == nullptr || !SnijdtBeen(been, *seg, seg->knp[1], seg->knp[2], x, y)) continue;
      const bool hoek = isoort == kKruisTerrein && LangsHoekpunt(been, seg->knp[1], seg->knp[2]);
      if (isoort == kKruisTerrein && !hoek && !TeltBijKnoop(been, seg->knp[1], seg->knp[2], x, y, knp1, knp2))
        continue;
      if (!TeltAlsGrens(ipad, been, *seg, seg->knp[1], seg->knp[2], x, y)) continue;
      if (n == indus_mod::kMaxVegetatieSnijpunten) {
        Vol();
        return;
      }
      auto& s = lijst[++n];
      s = {};
      s.nr = i, s.xafst = AfstandOpBeen(been, x, y), s.x = x, s.y = y;
      if (hoek) NoteerEenmaal(hoekterreinen, gkn_wri_mod::fter[i].nrket);
    }
  }
  HoudEchteKruisingen(Gebiedsoort::terrein, ipad, true, hoekterreinen, lijst, n,
                      [](const indus_mod::Snijpunten& s) { return gkn_wri_mod::fter[s.nr].nrket; },
                      [](const indus_mod::Snijpunten& s) { return s.xafst; });
  std::stable_sort(&lijst[1], &lijst[1] + n,
                   [](const indus_mod::Snijpunten& a, const indus_mod::Snijpunten& b) { return a.xafst < b.xafst; });
}
