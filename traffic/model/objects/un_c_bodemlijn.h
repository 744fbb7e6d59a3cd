#pragma once
// A ground line: a polyline of ground heights.
#include "traffic/model/objects/un_c_gkpolylijn.h"

class Tbodemlijn : public Tgkpolylijn {
 public:
  int tiepe = 0;
};
