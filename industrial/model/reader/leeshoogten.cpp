/*
 * Writes corner heights from a record straight into the node table, so a height applies to
 * whatever uses that node and a later record can replace it.
 */
#include "industrial/model/reader/leeshoogten.h"

#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/process_err.h"

namespace industrie {

namespace {

constexpr int kEersteHoogte = 61;
constexpr int kHoogteVeld = 6;

}  // namespace

bool LeesHoekhoogten(Veldlezer& velden, const Knooplijst& lijst, std::int32_t melding) {
  using namespace gkn_wri_mod;
  for (std::int32_t k = 0; k < lijst.n; ++k) {
    const std::int32_t knoop = lijst.knp[static_cast<std::size_t>(k)];
    if (knoop > ntknp) {
      process_err(2, melding, std::nullopt, knoop);
      return false;
    }
    // For the third node, k = 2, this is 61 + 12 = 73, so columns 73 to 78.
    const int kolom = kEersteHoogte + kHoogteVeld * k;
    // A blank field leaves the height the node already had.
    if (velden.Leeg(kolom, kHoogteVeld)) continue;
    const float hoogte = velden.F(kolom, kHoogteVeld);
    if (Leesfout(velden)) return false;
    if (!AfdrukbaarOfMeld(hoogte, kVeldHoogte)) return false;
    cord[knoop].zobj = hoogte;
    cord[knoop].z = hoogte;
  }
  return true;
}

}  // namespace industrie
