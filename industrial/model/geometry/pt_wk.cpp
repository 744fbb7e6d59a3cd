/*
 * Searches the districts through pt_gebied, with a callback that builds each edge list from the
 * chains in wyk and lwyk.
 */
#include "industrial/model/geometry/pt_wk.h"

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/geometry/gebied_lijst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/pt_gebied.h"

void pt_wk(double XP, double YP, int& IWK, int& IMEER) {
  using namespace gkn_wri_mod;
  // An empty table overrules nt_wyk, so nothing is tested and IWK stays 0.
  int ngebieden = ntalwk > 0 ? nt_wyk : 0;
  pt_gebied(XP, YP, ngebieden, ns_wyk,
            [](int i, std::vector<Lijnstukken>& lijst) {
              LijstUitKetens(i, ntalwk, dynar_mod::wyk, dynar_mod::lwyk, lijst);
            },
            IWK, IMEER);
}
