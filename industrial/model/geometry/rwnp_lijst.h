#pragma once
// The list of objects that contain a grid point: at most six numbers; once
// it is full, every further object takes the last place.
#include <algorithm>
#include <cstdint>

#include "industrial/model/tables/tabellen.h"

using RwnpLijst = industrie::Reeks<std::int32_t, 1, 6>;

inline void NeemOp(RwnpLijst& LIST, int& N, int nr) {
  N = std::min(N + 1, RwnpLijst::Hoog());
  LIST[N] = nr;
}
