/*
 * Looks up the district, absorption area and terrain of each active receiver whose node is
 * defined, and takes two district values, `dhuis` and `dvrij`, over into the receiver. The
 * district lookup must precede that last step, which uses its result.
 */
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/pt_agb.h"
#include "industrial/model/geometry/pt_ter.h"
#include "industrial/model/geometry/pt_wk.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/checks/gebied_waarde.h"
#include "industrial/prep/checks/gevels.h"
#include "industrial/prep/common/knoopcontrole.h"

using namespace gkn_wri_mod;

namespace {

void Waarneempunt(int i) {
  auto& w = wnp[i];
  const double x = knoop_x(w.knp), y = knoop_y(w.knp);
  int meer = 0;
  pt_wk(x, y, w.iwk, meer);
  if (meer) MeldObject(2, 2936, w.kenmerk, i);
  pt_agb(x, y, w.iagb, meer);
  pt_ter(x, y, w.iter, meer);
  if (meer) MeldObject(2, 2938, w.kenmerk, i);
  // Cleared before the early return, so a receiver outside a district or on a district facade
  // keeps 0 in both.
  w.wykw = w.wykw2 = 0.0f;
  if (w.iwk < 1 || PuntOpWijkgevel(w.isoort, w.iobjsrt)) return;
  w.wykw = EersteWijk(w.iwk).dhuis;
  w.wykw2 = EersteWijk(w.iwk).dvrij;
}

}  // namespace

void tstw_wk_agb() {
  for (int i = 1; i <= ntalw; ++i) {
    if (lwnp[i] && Gedefinieerd(wnp[i].knp)) Waarneempunt(i);
  }
}
