/*
 * Stores the code and name of one macro source record as the next table entry. Only text fields
 * are taken, which cannot fail to read, so a full table is what stops it.
 */
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"

// MACROBRONNEN: a macro source with its code and name.
void leesmc() {
  using namespace gkn_wri_mod;
  constexpr std::int32_t kBlokcode = 21;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  const industrie::Veldlezer v(record.sv());
  if (industrie::Vol(ntalm, ntmac, kBlokcode)) return;
  industrie::MeldKenmerkMist(kenmerk);
  ++ntalm;
  Macros& m = mac[ntalm];
  m = Macros{};
  m.code = v.Tekst(1, 4);
  m.naam = v.Tekst(7, 20);
  lmac[ntalm] = actief;
  m.kenmerk = kenmerk;
}
