/*
 * Adds one strip entry per segment and then gives the last of them an attenuation spectrum. The
 * sum of the nine fields chooses between the record's own values and the standard ones.
 */
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"

namespace {

constexpr std::int32_t kBlokcode = 9;
// The attenuation of a strip whose record gives no spectrum.
constexpr float kStandaardSpectrum[9] = {0, 0, 0, 1, 1, 1, 1, 2, 3};

}  // namespace

// VEGETATIESTROKEN: strip segments with an attenuation spectrum (F6.4).
void leesvg() {
  using namespace gkn_wri_mod;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const industrie::Knooplijst lijst = industrie::LeesKnooplijst(v);
  float waarden[9];
  float som = 0.0f;
  for (int b = 0; b < 9; ++b) {
    waarden[b] = v.F(37 + 6 * b, 6, 4);
    som += waarden[b];
  }
  if (industrie::Leesfout(v)) return;
  if (!industrie::AfdrukbaarOfMeld(waarden, 0, 8, industrie::kVeldEchoDemping)) return;
  if (!industrie::LijnKnopen(lijst, 2401, 2402)) return;
  auto vul = [&](std::int32_t i, std::int32_t k1, std::int32_t k2) {
    industrie::MeldKenmerkMist(kenmerk);
    Vegetatie& s = veg[i];
    s = Vegetatie{};
    s.knp[1] = k1;
    s.knp[2] = k2;
    lveg[i] = actief;
    s.kenmerk = kenmerk;
    return true;
  };
  // At least two nodes have been assured above, so on success one or more entries were added and
  // ntalvg points at an entry of this record.
  if (!industrie::VoorElkSegment(lijst, ntalvg, ntveg, kBlokcode, vul)) return;
  // The spectrum belongs to the last segment entry of the record.
  const float* spectrum = som > 0.0f ? waarden : kStandaardSpectrum;
  for (int b = 1; b <= 9; ++b) {
    // Bands before a negative one stay stored: 2, -1, 3 sums to 4, so band 1 gets 2 and band 2 is
    // reported.
    if (spectrum[b - 1] < 0.0f) {
      process_err(2, 2420, ntalvg);
      return;
    }
    veg[ntalvg].spec[b] = spectrum[b - 1];
  }
}
