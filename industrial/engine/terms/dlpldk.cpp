/*
 * Turns the angle from dlpld1 into the roof's direction term; when no angle can be found, R keeps
 * its old value and the caller gets false.
 */
#include <cmath>

#include "industrial/engine/terms/richting.h"

namespace {
constexpr double kVol = static_cast<double>(88.6f);
constexpr double kMidden = static_cast<double>(93.6f);
constexpr double kGrens = static_cast<double>(136.1f);
}  // namespace

float DakRichting(double a) {
  if (a <= kVol) return 3.0f;
  if (a > kGrens) return -10.0f;
  const float x = static_cast<float>(a - kMidden);
  // At 88.6 the argument is 0.4 * -5 + 3 = 1, so the curve starts at exactly the fixed value 3.
  return 3.0f - 10.0f * std::log10(0.4f * x + 3.0f);
}

bool dlpldk(int i, float& R) {
  double a = 0.0;
  if (!dlpld1(i, a)) return false;
  R = DakRichting(a);
  return true;
}
