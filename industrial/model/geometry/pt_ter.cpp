/*
 * Searches the terrains through pt_gebied, with a callback that builds each edge list from the
 * chains in fter and lter.
 */
#include "industrial/model/geometry/pt_ter.h"

#include "industrial/model/geometry/gebied_lijst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/pt_gebied.h"

void pt_ter(double XP, double YP, int& ITER, int& IMEER) {
  using namespace gkn_wri_mod;
  // An empty table gives no areas, so ITER stays 0.
  int ngebieden = ntaltr > 0 ? nt_ter : 0;
  pt_gebied(XP, YP, ngebieden, ns_ter,
            [](int i, std::vector<Lijnstukken>& lijst) {
              LijstUitKetens(i, ntaltr, fter, lter, lijst);
            },
            ITER, IMEER);
}
