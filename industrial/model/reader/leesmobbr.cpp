#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/invoerbestand.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"
#include "platform/getallen.h"

namespace {

// The identifier of a mobile source is its number; a blank identifier, or one
// that is no number, gives 0.
std::int32_t IdNummer(std::string_view kenmerk) {
  std::int32_t nummer = 0;
  return platform::LeesIw(kenmerk, nummer) ? nummer : 0;
}

}  // namespace

// MOBIELEBRONNEN: the route of a mobile source and its numbers, followed by
// one spectrum line.
void leesmobbr() {
  using namespace gkn_wri_mod;
  using namespace dynar_mod;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const std::int32_t idnr = IdNummer(kenmerk.sv());
  if (idnr < 1) process_err(2, 2840, std::nullopt, icc);
  industrie::Veldlezer v(record.sv());
  industrie::Knooplijst lijst = industrie::LeesKnooplijst(v, 2);
  T_mobbr_segmenten m{};
  m.naam = v.Tekst(15, 20);
  m.rmob1 = v.D(35, 6);
  for (int k = 1; k <= 3; ++k) m.nmob[k] = v.I(41 + 6 * (k - 1), 6);
  m.rmob2 = v.D(59, 6);
  const std::int32_t weging = v.I(65, 2);
  m.imob = v.I(67, 2);
  m.rmob3 = v.F(69, 6);
  m.kmob = v.Tekst(76, 4);
  m.rmob4 = v.F(81, 6);
  if (industrie::Leesfout(v)) return;
  if (!industrie::CorrectieInBereik(m.rmob4, industrie::kMeldMaatregelBuitenBereik)) return;
  // The height of every source the mobile source is divided into.
  if (!industrie::AfdrukbaarOfMeld(m.rmob3, industrie::kVeldEchoBronhoogte)) return;
  if (!industrie::LijnKnopen(lijst, 2801, 2802)) return;
  if (!industrie::WegingKlopt(weging)) {
    process_err(2, 2804, ntalmb);
    return;
  }
  // The pre-scan reserves exactly one entry per record.
  ++ntalmb;
  m.knp[1] = lijst.knp[0];
  m.knp[2] = lijst.knp[1];
  m.kenmerk = kenmerk;
  m.idnr = idnr;
  T_mobbr_segmenten& segment = mobbr_segmenten[ntalmb];
  segment = m;
  if (!industrie::LeesInvoerregel()) {
    // The file ends where the spectrum line belongs.
    process_err(1, 1001, std::nullopt, icc);
    return;
  }
  id_wnh = kenmerk;
  industrie::LeesSpectrum(industrie::Veldlezer(record.sv()), 1, industrie::MetAWeging(weging), segment.spec);
}
