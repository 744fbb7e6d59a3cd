#pragma once
// An emission record of the input: per period the eight band levels.
#include "traffic/model/core/un_reeks.h"

class Temissie {
 public:
  TReeks<bool, 1, 3> isGedefinieerd{};                // per period
  TReeks<TReeks<int, 1, 8>, 1, 3> L{};               // [period][band]

  // No period defined, every level -9999.
  Temissie();
};
