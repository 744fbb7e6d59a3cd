/*
 * Keeps, for each side of a line, the largest distance from it of the points passed in so far.
 */
#include <algorithm>
#include <cmath>

#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

void glin55(double x, double y, const Padlijn& lijn, float& wneg, float& wpos) {
  const float d = static_cast<float>(Trekenhulp::DLL(x, y, lijn.a, lijn.b, lijn.c, ind_eps));
  // Zero counts as positive; d = -3 with wneg = 2 raises wneg to 3 and leaves wpos alone.
  float& w = d < 0.0f ? wneg : wpos;
  w = std::max(w, std::abs(d));
}
