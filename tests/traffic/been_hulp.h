#pragma once
// A leg of a sound path written by hand in a test.
#include <memory>

#include "traffic/calc/paths/un_c_geluidpad.h"
#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/core/un_c_mijnobjectlist.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace verkeerstest {

// Appends the leg from the end of leg nvs (or the receiver CW) to (x, y),
// with nrf reflections before it; its distance runs on from the leg before.
// A leg of no length (two obstacles crossed at one point) keeps no line.
inline Tgeluidpad& NieuwBeen(TmijnObjectlist<Tgeluidpad>& fpad, const Tgkcoord& CW, double x, double y, int nvs,
                             int nrf) {
  auto been = std::make_unique<Tgeluidpad>();
  const double xs = nvs == 0 ? CW.x : fpad[nvs]->X;
  const double ys = nvs == 0 ? CW.y : fpad[nvs]->Y;
  const float d0 = nvs == 0 ? 0.0F : fpad[nvs]->D;
  been->X = x;
  been->Y = y;
  been->D = static_cast<float>(d0 + Trekenhulp::PlanAfstand(xs, ys, x, y));
  been->NVS = nvs;
  been->NRF = nrf;
  if (!Trekenhulp::VGLKP(xs, ys, x, y, 0.01)) {
    Trekenhulp::LVG_IDIF_R(xs, ys, x, y, been->LVG.a, been->LVG.b, been->LVG.c, been->LVG.dif);
  }
  Tgeluidpad& ref = *been;
  fpad.Nieuw(std::move(been));
  return ref;
}

}  // namespace verkeerstest
