#include <algorithm>
#include <cmath>

#include "industrial/engine/terms/bodemdemping.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

// exp(-x) with the exponent capped, so that long paths and great heights
// never underflow differently from one machine to the next.
float ExpMin(float x) { return std::exp(-std::min(x, 80.0f)); }

// The height functions a', b', c', d' of bands 3 to 6.
struct Hoogtefuncties {
  float a, b, c, d;
};

// A height of 5 m takes the fixed factors of that height.
Hoogtefuncties Op5Meter(float e1, float e2) {
  return {1.0f + 3.0f * (1.0f - e1) + 0.6f * (1.0f - e2), 1.0f + 0.9f * (1.0f - e1), 1.0f, 1.0f};
}

// The squares are formed first, then scaled.
Hoogtefuncties Algemeen(float h, float e1, float e2) {
  const float h2 = h * h;
  const float dh5 = h - 5.0f;
  const float e09 = ExpMin(0.09f * h2);
  return {1.0f + 3.0f * ExpMin(0.12f * (dh5 * dh5)) * (1.0f - e1) + 5.7f * e09 * (1.0f - e2),
          1.0f + 8.6f * e09 * (1.0f - e1), 1.0f + 14.0f * ExpMin(0.46f * h2) * (1.0f - e1),
          1.0f + 5.0f * ExpMin(0.9f * h2) * (1.0f - e1)};
}

}  // namespace

void dbbr(float h, float dp, float g, industrie::Spectrum9& a) {
  const float e1 = ExpMin(0.02f * dp);
  const float e2 = ExpMin(0.0000028f * (dp * dp));
  const Hoogtefuncties f = Trekenhulp::IVGLG(h, 5.0, ind_eps) == 0 ? Op5Meter(e1, e2) : Algemeen(h, e1, e2);
  a[1] = a[2] = -3.0f;
  a[3] = g * f.a - 1.0f;
  a[4] = g * f.b - 1.0f;
  a[5] = g * f.c - 1.0f;
  a[6] = g * f.d - 1.0f;
  a[7] = a[8] = a[9] = g - 1.0f;
}
