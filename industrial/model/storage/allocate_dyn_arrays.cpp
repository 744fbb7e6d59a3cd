#include <algorithm>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/process_err.h"

namespace dynar_mod {

namespace {

template <class T>
bool Maak1(Tabel<T>& tabel, std::int32_t n) {
  return tabel.Maak(1, std::max(n, 1));
}

}  // namespace

void allocate_dyn_arrays() {
  const bool gelukt[] = {
      Maak1(wyk, ntwyk), Maak1(lwyk, ntwyk), Maak1(agb, ntagb), Maak1(lagb, ntagb),
      Maak1(beb, ntbeb), Maak1(lbeb, ntbeb), Maak1(lbrr, gkn_wri_mod::ntbrn_i),
  };
  for (bool g : gelukt)
    if (!g) process_err(5, 5010);
  // Made again on a second call is no failure; only a missing table is.
  if (!Maak1(mobbr_segmenten, ntmbseg) && !mobbr_segmenten.Bestaat()) process_err(5, 5010);
}

}  // namespace dynar_mod
