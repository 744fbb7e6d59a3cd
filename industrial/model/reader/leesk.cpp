/*
 * Turns one record into one frame entry. All fields and nodes are checked before the count goes
 * up, so a refused record leaves no entry behind.
 */
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"

// KADER: the four corner nodes of a frame.
void leesk() {
  using namespace gkn_wri_mod;
  constexpr std::int32_t kBlokcode = 18;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const industrie::Knooplijst lijst = industrie::LeesKnooplijst(v, 4);
  if (industrie::Leesfout(v)) return;
  // The list is already compacted, so the fields 3 0 8 9 give n = 3 and are refused with the line
  // number.
  if (lijst.n != 4) {
    process_err(2, 2781, std::nullopt, icc);
    return;
  }
  if (!industrie::KnopenInBereik(lijst, 2782)) return;
  industrie::MeldKenmerkMist(kenmerk);
  if (industrie::Vol(ntalkd, ntkad, kBlokcode)) return;
  ++ntalkd;
  Kaders& k = kad[ntalkd];
  k = Kaders{};
  for (int i = 1; i <= 4; ++i) k.knp[i] = lijst.knp[static_cast<std::size_t>(i - 1)];
  lkad[ntalkd] = actief;
  k.kenmerk = kenmerk;
}
