/*
 * Looks up the district, absorption area and terrain of each active source whose node is defined,
 * and reports the source for each lookup that sets `meer`. The lookups must come first, because
 * `wykb` and `bodabs` are derived from the numbers they leave.
 */
#include "industrial/model/tables/dynar_mod.h"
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

void Bron(int s) {
  auto& b = bronn[s];
  const double x = knoop_x(b.knp), y = knoop_y(b.knp);
  int meer = 0;
  pt_wk(x, y, b.iwk, meer);
  if (meer) MeldObject(6, 2836, b.kenmerk, s);
  pt_agb(x, y, b.iagb, meer);
  if (meer) MeldObject(6, 2837, b.kenmerk, s);
  pt_ter(x, y, b.iter, meer);
  if (meer) MeldObject(6, 2838, b.kenmerk, s);
  // The test on iwk comes first, so EersteWijk is not called for a source outside every district;
  // such a source gets 0.
  b.wykb = b.iwk < 1 || BronOpWijkgevel(b.itype, b.isoort) ? 0.0f : EersteWijk(b.iwk).dhuis;
  b.bodabs = b.iagb <= 0 ? var.bodabs : AgbFractie(b.iagb);
}

}  // namespace

void tstb_wk_agb() {
  for (int s = 1; s <= ianbr; ++s) {
    if (dynar_mod::lbrr[s] && Gedefinieerd(bronn[s].knp)) Bron(s);
  }
}
