#pragma once
// An acceleration surcharge point near a crossing or a traffic light.
#include "traffic/model/objects/un_c_gkpunt.h"

class Toptrektoeslag : public TgkPunt {
 public:
  int tiepe = 0;    // surcharge type
  int nr_rln = -1;  // the driving line it belongs to
};
