#pragma once
// Train traffic on a track section per period: category, brake type, two
// speeds and the numbers of trains per speed, not braking and braking.
#include "traffic/model/core/un_reeks.h"

class Tbaanbelasting {
 public:
  TReeks<int, 1, 3> vtg{};                                      // train category per period
  TReeks<int, 1, 3> remtype{};
  TReeks<TReeks<int, 1, 2>, 1, 3> SP{};                         // [period][speed], km/h
  TReeks<TReeks<TReeks<float, 1, 2>, 1, 2>, 1, 3> BEL{};        // [period][speed][braking]

  // Sum of the four numbers of trains of period pr.
  float Beltot(int pr) const;
};
