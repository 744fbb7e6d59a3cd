#include "industrial/model/messages/process_err.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"

namespace {

constexpr int kMeldNegatief = 2845;

}  // namespace

// LUCHTDEMPING: the air absorption in dB per metre per octave band.
void leesld() {
  using namespace gkn_wri_mod;
  industrie::GeenKenmerk();
  industrie::Veldlezer v(record.sv());
  Reeks<double, 1, 9> waarden;
  for (int k = 1; k <= 9; ++k) waarden[k] = v.D(1 + 8 * (k - 1), 8);
  if (industrie::Leesfout(v)) return;
  // A negative absorption would turn the attenuation over a path into a
  // gain without bound.
  for (int k = 1; k <= 9; ++k) {
    if (waarden[k] < 0.0) {
      process_err(1, kMeldNegatief, icc);
      return;
    }
  }
  if (!industrie::AfdrukbaarOfMeld(waarden, 1, 9, industrie::kVeldEchoLuchtdemping)) return;
  alu = waarden;
  var.lluchtd = true;
}
