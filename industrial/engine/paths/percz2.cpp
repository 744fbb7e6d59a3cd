#include <algorithm>

#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/model/tables/dynar_mod.h"

// Section k runs from entry k - 1 (toward the source) to entry k and has the
// fraction of entry k - 1. A section that ends at a cancelled touch counts
// like any other: the touch changes nothing on either side of it.
float percz2(float a, float b) {
  const auto& dstn = dynar_mod::dstn;
  float s = 0.0f;
  for (int k = 1; k <= indus_mod::nhz; ++k) {
    if (a > dstn[k].afst && dstn[k - 1].afst > b)
      s = s + (std::min(a, dstn[k - 1].afst) - std::max(b, dstn[k].afst)) * dstn[k - 1].abs;
  }
  return s;
}
