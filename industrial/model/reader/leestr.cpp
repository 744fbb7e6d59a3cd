#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"

// FABRIEKSTERREIN: boundary segments of a factory terrain with the maximum
// attenuation and the attenuation spectrum (F6.4).
void leestr() {
  using namespace gkn_wri_mod;
  constexpr std::int32_t kBlokcode = 10;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const industrie::Knooplijst lijst = industrie::LeesKnooplijst(v);
  float waarden[10];
  for (int k = 0; k < 10; ++k) waarden[k] = v.F(37 + 6 * k, 6, 4);
  if (industrie::Leesfout(v)) return;
  if (!industrie::AfdrukbaarOfMeld(waarden[0], industrie::kVeldEchoMaxDemping) ||
      !industrie::AfdrukbaarOfMeld(waarden, 1, 9, industrie::kVeldEchoDemping))
    return;
  if (!industrie::LijnKnopen(lijst, 2451, 2452)) return;
  industrie::VoorElkSegment(lijst, ntaltr, ntftr, kBlokcode, [&](std::int32_t i, std::int32_t k1, std::int32_t k2) {
    industrie::MeldKenmerkMist(kenmerk);
    Terrein& t = fter[i];
    t = Terrein{};
    t.knp[1] = k1;
    t.knp[2] = k2;
    // dmax first, then the nine bands; the values before a negative one
    // are kept.
    for (int k = 0; k < 10; ++k) {
      if (waarden[k] < 0.0f) {
        process_err(2, 2470, i);
        return false;
      }
      (k == 0 ? t.dmax : t.spec[k]) = waarden[k];
    }
    lter[i] = actief;
    t.kenmerk = kenmerk;
    return true;
  });
}
