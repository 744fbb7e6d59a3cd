#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "industrial/prep/prepare/omtrek.h"
#include "industrial/prep/prepare/vierhoek.h"

using namespace industrie;

namespace {

// The checks of one frame in order; the message number of the first fault,
// else 0.
int Kader(Kaders& k) {
  if (VierhoekSamenvallend(k.knp[1], k.knp[2], k.knp[3], k.knp[4])) return 2785;
  int result = 0;
  chk_gk(k.knp, result);
  if (result == -1) return 2787;
  for (int z = 1; z <= 4; ++z) {
    if (!VierhoekZijde(k.knp, z, k.zlvg[z])) return 2786;
  }
  return 0;
}

}  // namespace

void dif_kk() {
  using namespace gkn_wri_mod;
  for (int i = 1; i <= ntalkd; ++i) {
    if (!lkad[i]) continue;
    if (int nr = Kader(kad[i]); nr != 0) {
      MeldObject(2, nr, kad[i].kenmerk, i);
      return;
    }
  }
}
