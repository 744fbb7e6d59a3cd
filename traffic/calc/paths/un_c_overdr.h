#pragma once
// The transfer terms of one sector source and its level at the receiver.
#include "traffic/model/core/un_oktaaf.h"
#include "traffic/model/core/un_reeks.h"

class Toverdr {
 public:
  float DGEO = 0;                 // geometric term
  TReeks<float, 1, 3> CM{};       // meteo correction per period
  Toktaaf DRFL;                   // reflection
  Toktaaf DLU;                    // air absorption
  Toktaaf DSCH;                   // screening
  Toktaaf CDFR;                   // diffractor correction
  Toktaaf DSCW;                   // district screening
  Toktaaf DBOD;                   // ground term
  TReeks<TReeks<TReeks<float, 1, 4>, 1, 9>, 1, 3> BRNIV{};  // [period][band][variant]
};
