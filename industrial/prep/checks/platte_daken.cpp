/*
 * Compares the heights of every built-up area with one reference, the hmax of its first active
 * segment. The segments are grouped by area once, after which Gebied handles each group on its
 * own; the check only warns and changes nothing in the model.
 */
#include "industrial/prep/checks/platte_daken.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/prep/common/knoopcontrole.h"

namespace {

using namespace gkn_wri_mod;
using dynar_mod::beb;
using dynar_mod::lbeb;

bool Wijkt(float h, float referentie) { return std::abs(static_cast<double>(h) - static_cast<double>(referentie)) > ind_eps; }

// The active segments of every area in table order.
std::vector<std::vector<std::int32_t>> SegmentenPerGebied() {
  std::vector<std::vector<std::int32_t>> lijst(static_cast<std::size_t>(std::max(nt_beb, 0)) + 1);
  // The range test on nrket also guards the index into lijst.
  for (std::int32_t j = 1; j <= ntalbb; ++j)
    if (lbeb[j] && beb[j].nrket >= 1 && beb[j].nrket <= nt_beb) lijst[static_cast<std::size_t>(beb[j].nrket)].push_back(j);
  return lijst;
}

void Gebied(std::int32_t i, const std::vector<std::int32_t>& segmenten) {
  if (segmenten.empty()) return;
  const float h = beb[segmenten.front()].hmax;
  for (std::int32_t j : segmenten) {
    const industrie::Bebouwing& b = beb[j];
    // The first segment is not compared with its own hmax, but its nodes are. With h = 6.0, a
    // later segment with hmax 6.5 and nodes at 6.5 and 6.0 gives two warnings: one for hmax and
    // one for the first node.
    if (j != segmenten.front() && Wijkt(b.hmax, h)) MeldObject(3, 2623, b.kenmerk, i);
    for (int e = 1; e <= 2; ++e)
      if (Gedefinieerd(b.knp[e]) && Wijkt(cord[b.knp[e]].z, h)) MeldObject(3, 2623, b.kenmerk, i);
  }
}

}  // namespace

void platte_daken() {
  const auto lijst = SegmentenPerGebied();
  for (std::int32_t i = 1; i <= nt_beb; ++i) Gebied(i, lijst[static_cast<std::size_t>(i)]);
}
