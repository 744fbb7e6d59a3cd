#include <algorithm>

#include "industrial/engine/screens/omweg_keten.h"
#include "industrial/model/tables/indus_mod.h"

void schakel_omweg(const std::vector<int>& leden, Ketengroepen& groepen, Ketenvlaggen& vlag) {
  // Kept from crossing to crossing; rows beyond the members stay unused.
  thread_local std::vector<std::vector<int>> links;
  if (links.size() < leden.size()) links.resize(leden.size());
  for (std::size_t i = 0; i < leden.size(); ++i) {
    auto& rij = links[i];
    rij.clear();
    const int e = leden[i];
    if (!element_telt(e, vlag)) continue;
    for (int j = 1; j <= indus_mod::polygon_elt0(e, 0); ++j) {
      // A linked element is a member of the same chain.
      const int buur = indus_mod::polygon_elt0(e, j);
      const auto f = std::lower_bound(leden.begin(), leden.end(), buur);
      if (f != leden.end() && *f == buur && element_telt(buur, vlag))
        rij.push_back(static_cast<int>(f - leden.begin()));
    }
  }
  schkl_omw(leden, links, groepen, vlag);
}
