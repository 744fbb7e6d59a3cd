#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"

// LUCHTDEMPING: the air absorption in dB per metre per octave band.
void leesld() {
  using namespace gkn_wri_mod;
  industrie::GeenKenmerk();
  industrie::Veldlezer v(record.sv());
  Reeks<double, 1, 9> waarden;
  for (int k = 1; k <= 9; ++k) waarden[k] = v.D(1 + 8 * (k - 1), 8);
  if (industrie::Leesfout(v)) return;
  alu = waarden;
  var.lluchtd = true;
}
