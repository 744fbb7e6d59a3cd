#pragma once
// Rail roughness spectrum per wavelength band, dB.
#include "traffic/model/core/un_reeks.h"

class Trspec {
 public:
  int ID = 0;
  TReeks<float, 1, 29> ruwheid{};
  bool isGedefinieerd = false;  // a RAILSPECTRA record filled it

  Trspec() = default;
  explicit Trspec(int mijnID) : ID(mijnID) {}
};
