#include "industrial/engine/screens/omweg_keten.h"
#include "industrial/model/tables/indus_mod.h"

void schakel_omweg(int nelt, Ketengroepen& groepen, Ketenvlaggen& vlag) {
  std::vector<std::vector<int>> links(static_cast<std::size_t>(nelt) + 1);
  for (int e = 1; e <= nelt; ++e) {
    if (!element_telt(e, vlag)) continue;
    for (int j = 1; j <= indus_mod::polygon_elt0(e, 0); ++j) {
      const int f = indus_mod::polygon_elt0(e, j);
      if (f >= 1 && f <= nelt && element_telt(f, vlag)) links[static_cast<std::size_t>(e)].push_back(f);
    }
  }
  schkl_omw(links, groepen, vlag);
}
