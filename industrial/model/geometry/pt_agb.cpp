/*
 * Leaves the search to pt_gebied and supplies only the number of areas and a callback that makes
 * the edge list of area i.
 */
#include "industrial/model/geometry/pt_agb.h"

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/geometry/gebied_lijst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/pt_gebied.h"

void pt_agb(double XP, double YP, int& IAGB, int& IMEER) {
  using namespace gkn_wri_mod;
  // With an empty table nothing is tested, whatever nt_agb holds.
  int ngebieden = ntalag > 0 ? nt_agb : 0;
  pt_gebied(XP, YP, ngebieden, ns_agb,
            [](int i, std::vector<Lijnstukken>& lijst) {
              LijstUitPolygon(polygon_agb, i, dynar_mod::agb, dynar_mod::lagb, lijst);
            },
            IAGB, IMEER);
}
