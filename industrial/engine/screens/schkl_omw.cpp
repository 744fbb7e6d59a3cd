/*
 * Splits the counting members of a chain into groups that touch each other, directly or through
 * other members. schkl_omw starts a search at each linked member not yet seen, then stores the
 * group's elements in one shared list and its number in the flags, from which omweg_keten.cpp
 * looks up the crossed obstacle's group.
 */
#include <algorithm>
#include <cstdio>

#include "industrial/engine/screens/omweg_keten.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/messages/programma_stop.h"

namespace {

using namespace gkn_wri_mod;

// The group number on the flags of element e: a building, a screen, or every
// active facade segment of a built-up area.
void ZetGroep(int e, int g, Ketenvlaggen& vlag) {
  const auto [soort, i] = OntleedElement(e);
  if (soort == kObstGebouw) vlag.geb[static_cast<std::size_t>(i)].groep = g;
  if (soort == kObstScherm) vlag.sch[static_cast<std::size_t>(i)].groep = g;
  // The number goes on each segment because a crossing names a segment, not its area.
  if (soort == kObstBebouwing)
    for (int j = 1; j <= polygon_beb(i, 0); ++j)
      if (dynar_mod::lbeb[polygon_beb(i, j)]) vlag.beb[static_cast<std::size_t>(polygon_beb(i, j))].groep = g;
}

// Every member reachable from member i through the links, i included, as
// positions in ascending order.
std::vector<int> Bereikbaar(int i, const std::vector<std::vector<int>>& links, std::vector<char>& gezien) {
  std::vector<int> groep{i};
  gezien[static_cast<std::size_t>(i)] = 1;
  // The list is also the queue: members found are appended and visited later. Marking them on
  // entry keeps a ring of links from looping.
  for (std::size_t k = 0; k < groep.size(); ++k) {
    for (int f : links[static_cast<std::size_t>(groep[k])]) {
      if (gezien[static_cast<std::size_t>(f)]) continue;
      gezien[static_cast<std::size_t>(f)] = 1;
      groep.push_back(f);
    }
  }
  // Positions in ascending order give ascending elements, as leden itself ascends.
  std::sort(groep.begin(), groep.end());
  return groep;
}

}  // namespace

void schkl_omw(const std::vector<int>& leden, const std::vector<std::vector<int>>& links, Ketengroepen& groepen,
               Ketenvlaggen& vlag) {
  groepen.leden.clear();
  groepen.start.assign(1, 0);
  std::vector<char> gezien(leden.size(), 0);
  for (std::size_t i = 0; i < leden.size(); ++i) {
    // A member without links gets no group and keeps number 0.
    if (gezien[i] || links[i].empty()) continue;
    const auto groep = Bereikbaar(static_cast<int>(i), links, gezien);
    if (static_cast<int>(groep.size()) > indus_mod::max_metalen) {
      std::fputs("overflow keten\n", stdout);
      programma_stop();
    }
    // With start holding only 0 the first group is 1; groups of 2 and 3 members give start 0, 2,
    // 5.
    const int g = static_cast<int>(groepen.start.size());
    for (int f : groep) {
      const int e = leden[static_cast<std::size_t>(f)];
      ZetGroep(e, g, vlag);
      groepen.leden.push_back(e);
    }
    groepen.start.push_back(static_cast<int>(groepen.leden.size()));
  }
  indus_mod::nofmetaketens = static_cast<int>(groepen.start.size()) - 1;
}
