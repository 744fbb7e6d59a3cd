#pragma once
// Reflection spectrum: reflection in percent per band, the ninth value the
// total.
#include "traffic/model/core/un_reeks.h"

class Treflectie {
 public:
  TReeks<int, 1, 9> refl{};
  bool isGroterDanNul = false;
  bool isGedefinieerd = false;
};
