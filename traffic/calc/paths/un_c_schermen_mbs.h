#pragma once
// The multiple-reflection correction between a median screen and the side
// screens, per band.
#include "traffic/model/core/un_oktaaf.h"

class Tschermen_mbs {
 public:
  Toktaaf cmbs;
  bool lmbs = false;

  void Leeg() {
    cmbs = Toktaaf{};
    lmbs = false;
  }
};
