#include "industrial/prep/prepare/luchtdemping.h"

#include "industrial/model/tables/gkn_wri_mod.h"

namespace {

// dB/m for 31.5 Hz to 8 kHz, as single-precision values.
constexpr float kStandaard[9] = {0.00002f, 0.00007f, 0.00025f, 0.00076f, 0.0016f, 0.0029f, 0.0062f, 0.019f, 0.067f};

}  // namespace

void luchtdemping() {
  using namespace gkn_wri_mod;
  if (var.lluchtd) return;
  for (int k = 1; k <= 9; ++k) alu[k] = static_cast<double>(kStandaard[k - 1]);
}
