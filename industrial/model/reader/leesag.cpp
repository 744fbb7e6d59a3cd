/*
 * Reads one ground-absorption record into `agb`, one entry per pair of neighbouring nodes. The
 * fields are decoded and checked for read errors first, then the node list, and only then are
 * entries made. The callback gives each entry the same percentage and mark.
 */
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"

// BODEMABSORPTIE: boundary segments of an area with its percentage of
// absorbing ground.
void leesag() {
  using namespace gkn_wri_mod;
  using namespace dynar_mod;
  constexpr std::int32_t kBlokcode = 12;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const industrie::Knooplijst lijst = industrie::LeesKnooplijst(v);
  const std::int32_t percentage = v.I(41, 4);
  if (industrie::Leesfout(v)) return;
  if (!industrie::LijnKnopen(lijst, 2551, 2552)) return;
  industrie::MeldKenmerkMist(kenmerk);
  industrie::VoorElkSegment(lijst, ntalag, ntagb, kBlokcode, [&](std::int32_t i, std::int32_t k1, std::int32_t k2) {
    Absorptiegebied& a = agb[i];
    a = Absorptiegebied{};
    a.knp[1] = k1;
    a.knp[2] = k2;
    // A percentage outside 0 to 100 stops before `lagb` is set; the message can name the entry
    // because the check sits in the callback.
    if (percentage < 0 || percentage > 100) {
      process_err(2, 2554, i, percentage);
      return false;
    }
    a.iperc = percentage;
    lagb[i] = actief;
    a.kenmerk = kenmerk;
    return true;
  });
}
