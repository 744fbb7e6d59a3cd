#pragma once
// Where path i leaves the source for: the point for the direct path, the
// reflection point for a reflected one.
#include "industrial/model/tables/indus_mod.h"

struct Doelpunt {
  double x = 0.0;
  double y = 0.0;
};

inline Doelpunt PadDoel(int i) {
  if (i == 1) return {indus_mod::wpi.x, indus_mod::wpi.y};
  return {indus_mod::padi[i].xr, indus_mod::padi[i].yr};
}

inline constexpr double kGraden = 180.0 / 3.141592653589793;
