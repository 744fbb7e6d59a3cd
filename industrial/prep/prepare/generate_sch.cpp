/*
 * Appends a screen of zero height to the screen table for the active ground lines that screen, and
 * notes its number in the ground line.
 */
#include "industrial/prep/prepare/generate_sch.h"

#include <algorithm>
#include <cstdint>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/prep/common/knoopcontrole.h"

namespace {

using namespace gkn_wri_mod;

constexpr std::int32_t kSchermendeBodemlijn = 1;

float NodeHoogte(std::int32_t k) { return Gedefinieerd(k) ? cord[k].z : 0.0f; }

void VoegSchermToe(industrie::Bdlijnen& lijn) {
  const std::int32_t j = ++ntals_b;
  lijn.isch = j;
  industrie::Schermen& s = sch[j];
  s = industrie::Schermen{};
  s.knp = lijn.knp;
  s.kenmerk = lijn.kenmerk;
  s.itype = kSchermendeBodemlijn;
  s.hvar.Vul(0.0f);
  // The higher end node sets the top: 1.2 and 2.5 give 2.5.
  s.htop = std::max(NodeHoogte(lijn.knp[1]), NodeHoogte(lijn.knp[2]));
  lsch[j] = true;
}

}  // namespace

void generate_sch() {
  // Counting restarts after the screens read, so a second run overwrites the generated ones
  // instead of adding more.
  ntals_b = ntals;
  for (std::int32_t i = 1; i <= ntalb; ++i) {
    if (!lbod[i]) continue;
    if (bod[i].itype == kSchermendeBodemlijn) {
      VoegSchermToe(bod[i]);
    } else {
      bod[i].isch = 0;
    }
  }
}
