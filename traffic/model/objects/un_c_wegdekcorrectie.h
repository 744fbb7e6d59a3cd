#pragma once
// Road-surface correction of one surface type per vehicle category.
#include "traffic/model/core/un_reeks.h"

class Twegdekcorrectie {
 public:
  TReeks<bool, 1, 4> doetmee{};                   // per vehicle category
  TReeks<TReeks<float, 1, 8>, 1, 4> sigma{};      // [category][band]
  TReeks<float, 1, 4> tauw{};
};
