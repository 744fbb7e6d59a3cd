/*
 * Reads one built-up-area record, sending the corner heights to the shared nodes and the
 * reflection spectrum number and mark to an entry per segment.
 */
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshoogten.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"

// BEBOUWING: facade segments of a built-up area with a height per node.
void leesbb() {
  using namespace gkn_wri_mod;
  using namespace dynar_mod;
  constexpr std::int32_t kBlokcode = 13;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const industrie::Knooplijst lijst = industrie::LeesKnooplijst(v);
  const std::int32_t irfl = v.I(41, 4);
  if (industrie::Leesfout(v)) return;
  // LijnKnopen is not used here, as LeesHoekhoogten makes the check against the node table itself;
  // only the minimum of two nodes is left to test.
  if (lijst.n < 2) {
    process_err(2, 2601, std::nullopt, icc);
    return;
  }
  if (!industrie::LeesHoekhoogten(v, lijst, 2602)) return;
  industrie::MeldKenmerkMist(kenmerk);
  industrie::VoorElkSegment(lijst, ntalbb, ntbeb, kBlokcode, [&](std::int32_t i, std::int32_t k1, std::int32_t k2) {
    Bebouwing& b = beb[i];
    b = Bebouwing{};
    b.knp[1] = k1;
    b.knp[2] = k2;
    // The heights are already stored in `cord` by now, so a refused spectrum number does not undo
    // them.
    if (!industrie::MerkReflectie(irfl, 2604, i)) return false;
    b.irfl[1] = irfl;
    b.irfl[2] = irfl;
    lbeb[i] = actief;
    b.kenmerk = kenmerk;
    return true;
  });
}
