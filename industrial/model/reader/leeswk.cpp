/*
 * Splits the node line of one record into facade segments, each a separate entry with the same
 * density, reflection spectrum and house attenuation. Values shared by the segments are read and
 * checked once, before the first entry is made.
 */
#include <algorithm>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"

namespace {

constexpr std::int32_t kBlokcode = 11;
constexpr std::int32_t kMaxDichtheid = 90;
// The house attenuation of a district whose record gives none.
constexpr float kStandaardDhuis = 4.0f;
// Worked out by the checks of the model.
constexpr float kVrijeWeglengte = 9999.0f;

}  // namespace

// WIJKEN: facade segments of a residential district.
void leeswk() {
  using namespace gkn_wri_mod;
  using namespace dynar_mod;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::MeldKenmerkMist(kenmerk);
  industrie::Veldlezer v(record.sv());
  const industrie::Knooplijst lijst = industrie::LeesKnooplijst(v);
  // Limits the density to 0..90, so 95 becomes 90. A field that does not read arrives as 0 and is
  // still refused by the test below.
  const std::int32_t dichtheid = std::clamp(v.I(37, 4), 0, kMaxDichtheid);
  const std::int32_t irfl = v.I(41, 4);
  const float dhuis = v.F(45, 6);
  if (industrie::Leesfout(v)) return;
  if (!industrie::AfdrukbaarOfMeld(dhuis, industrie::kVeldEchoHuisdemping)) return;
  if (!industrie::LijnKnopen(lijst, 2501, 2502)) return;
  industrie::VoorElkSegment(lijst, ntalwk, ntwyk, kBlokcode, [&](std::int32_t i, std::int32_t k1, std::int32_t k2) {
    Wykgrens& w = wyk[i];
    w = Wykgrens{};
    w.knp[1] = k1;
    w.knp[2] = k2;
    w.idicht = dichtheid;
    // A spectrum number out of range stops the remaining segments too; this entry is already
    // counted by then.
    if (!industrie::MerkReflectie(irfl, 2504, i)) return false;
    w.irfl[1] = irfl;
    w.irfl[2] = irfl;
    w.dvrij = kVrijeWeglengte;
    // A house attenuation of 0 or less also takes the standard value.
    w.dhuis = dhuis > 0.0f ? dhuis : kStandaardDhuis;
    lwyk[i] = actief;
    w.kenmerk = kenmerk;
    return true;
  });
}
