#pragma once
// A ground absorption area.
#include "traffic/model/objects/un_c_gkpolygoon.h"

class Tabsorptie : public TgkPolygoon {
 public:
  double AB_GEM = 0;  // ground factor of the area
};
