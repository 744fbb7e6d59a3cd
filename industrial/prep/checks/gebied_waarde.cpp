/*
 * Finds an area's record by scanning its segment table for the first active segment with that area
 * number.
 */
#include "industrial/prep/checks/gebied_waarde.h"

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"

namespace {

template <class Seg>
const Seg& Eerste(const industrie::Tabel<Seg>& tabel, const industrie::Tabel<bool>& actief, int n, int g) {
  // Static, so the returned reference stays valid after the call when no segment matches.
  static const Seg leeg{};
  for (int s = 1; s <= n; ++s) {
    if (actief[s] && tabel[s].nrket == g) return tabel[s];
  }
  return leeg;
}

}  // namespace

const industrie::Wykgrens& EersteWijk(int iwk) {
  return Eerste(dynar_mod::wyk, dynar_mod::lwyk, gkn_wri_mod::ntalwk, iwk);
}

const industrie::Absorptiegebied& EersteAgb(int iagb) {
  return Eerste(dynar_mod::agb, dynar_mod::lagb, gkn_wri_mod::ntalag, iagb);
}
