/*
 * Finds the region around a point by giving pt_gebied a callback that builds the segment list of
 * region i from the chains.
 */
#include "industrial/model/pt_wk.h"

#include "industrial/model/dynar_mod.h"
#include "industrial/model/gebied_lijst.h"
#include "industrial/model/gkn_wri_mod.h"
#include "industrial/model/pt_gebied.h"

void pt_wk(double XP, double YP, int& IWK, int& IMEER) {
  using namespace gkn_wri_mod;
  // With ntalwk at zero no region is searched, whatever nt_wyk holds.
  int ngebieden = ntalwk > 0 ? nt_wyk : 0;
  pt_gebied(XP, YP, ngebieden, ns_wyk,
            [](int i, std::vector<Lijnstukken>& lijst) {
              LijstUitKetens(i, ntalwk, dynar_mod::wyk, dynar_mod::lwyk, lijst);
            },
            IWK, IMEER);
}
