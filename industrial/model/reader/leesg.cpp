/*
 * Reads one building record, writing corner heights to the shared nodes, and node numbers,
 * spectrum numbers and a flag to the next entry of `geb`.
 */
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshoogten.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"

// GEBOUWEN: four corners and an optional ridge of two nodes, a reflection
// spectrum per facade and a height per node.
void leesg() {
  using namespace gkn_wri_mod;
  constexpr std::int32_t kBlokcode = 5;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const industrie::Knooplijst lijst = industrie::LeesKnooplijst(v);
  Reeks<std::int32_t, 1, 4> irfl;
  for (int k = 1; k <= 4; ++k) irfl[k] = v.I(37 + 4 * (k - 1), 4);
  const std::int32_t vlag = v.I(53, 4);
  // The value is not kept; the read makes unreadable text in these columns fail the record at the
  // check below.
  v.I(57, 4);
  if (industrie::Leesfout(v)) return;
  if (lijst.n != 4 && lijst.n != 6) {
    process_err(2, 2201, std::nullopt, icc);
    return;
  }
  if (!industrie::LeesHoekhoogten(v, lijst, 2202)) return;
  industrie::MeldKenmerkMist(kenmerk);
  if (industrie::Vol(ntalg, ntgeb, kBlokcode)) return;
  ++ntalg;
  Gebouwen& g = geb[ntalg];
  g = Gebouwen{};
  // With four nodes, positions 5 and 6 are 0, because nrknp zeros what follows the last node.
  for (int k = 1; k <= 6; ++k) g.knp[k] = lijst.knp[static_cast<std::size_t>(k - 1)];
  for (int k = 1; k <= 4; ++k) {
    if (!industrie::MerkReflectie(irfl[k], 2204, ntalg)) return;
    g.irfl[k] = irfl[k];
  }
  g.lvlag = vlag > 0;
  lgeb[ntalg] = actief;
  g.kenmerk = kenmerk;
}
