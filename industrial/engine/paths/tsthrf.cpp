#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/model/tables/indus_mod.h"

namespace {
constexpr float kHelling = 0.0625f;  // the ray may rise 1 m per 16 m
}  // namespace

bool tsthrf(float ztop, float zmv, float d1, float d2) {
  const float h = ztop - zmv;
  return h > indus_mod::wpi.hgt + d1 * kHelling || h > indus_mod::wpi.hb + d2 * kHelling;
}
