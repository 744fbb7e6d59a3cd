#pragma once
// A diffracting element beside the road.
#include "traffic/model/objects/un_c_gkpolylijn.h"
#include "traffic/model/core/un_oktaaf.h"

class Tdiffractor : public Tgkpolylijn {
 public:
  float breedte = 0;  // width, m
  Toktaaf Adiff{};    // correction per octave band
};
