/*
 * Reads one operating-state record into the next entry of `btst`, which is touched only once the
 * correction has been read and found in range.
 */
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"

// BEDRIJFSTOESTAND: an operating state with its code, name and correction.
void leesbt() {
  using namespace gkn_wri_mod;
  constexpr std::int32_t kBlokcode = 20;
  constexpr int kMeldToeslagBuitenBereik = 2844;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const float toeslag = v.F(27, 6);
  if (industrie::Leesfout(v)) return;
  // Tested ahead of the capacity, so a refused correction takes no entry.
  if (!industrie::CorrectieInBereik(toeslag, kMeldToeslagBuitenBereik)) return;
  if (industrie::Vol(ntalbt, ntbt, kBlokcode)) return;
  ++ntalbt;
  B_toestand& b = btst[ntalbt];
  b = B_toestand{};
  b.toeslag = toeslag;
  b.code = v.Tekst(1, 4);
  b.naam = v.Tekst(7, 20);
  lbt[ntalbt] = actief;
  b.kenmerk = kenmerk;
}
