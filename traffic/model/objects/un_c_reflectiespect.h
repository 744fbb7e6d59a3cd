#pragma once
// Reflection spectrum numbers on the right-hand side (1) and on the
// left-hand side (2) of an edge.
#include "traffic/model/core/un_reeks.h"

class Treflectiespect {
 public:
  TReeks<int, 1, 2> spect{};

  Treflectiespect(int Rechts, int Links) {
    spect[1] = Rechts;
    spect[2] = Links;
  }
};
