/*
 * Writes listing page headers and starts a new page when the current one is full.
 */
#include "industrial/model/messages/hoofd.h"

#include <string>

#include "industrial/model/tables/gkn_wri_mod.h"

void hoofd() {
  using namespace gkn_wri_mod;
  ++nb;
  const int titels = nb == 1 ? 3 : 1;
  for (int k = 1; k <= titels; ++k) lu_uit.SchrijfRegel(" " + itext[k].str());
  lu_uit.SchrijfRegel("");
}

void NieuwePaginaAlsVol() {
  using namespace gkn_wri_mod;
  // npreg can pass nprmx without equalling it, since process_err adds three at a time.
  if (npreg < nprmx) return;
  hoofd();
  npreg = 0;
}
