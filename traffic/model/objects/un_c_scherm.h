#pragma once
// A screen: a foot line with a height per screen variant.
#include "traffic/model/objects/un_c_gkpolylijn.h"
#include "traffic/model/core/un_oktaaf.h"
#include "traffic/model/core/un_reeks.h"

class Tscherm : public Tgkpolylijn {
 public:
  // Height above the foot line per screen variant, m; -999 or less: absent.
  TReeks<double, 1, 15> Z{};
  TReeks<int, 1, 2> spect{};  // reflection spectrum numbers of the two faces
  TReeks<float, 1, 2> bt{};
  bool l_ft = false;  // the missing-ground-line warning has been written
  int tiepe = 0;      // 4: median screen
  bool zwevend = false;
  Toktaaf Adiff{};
  double hellingshoek = 0;
};
