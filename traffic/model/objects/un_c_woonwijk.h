/*
 * A reflecting area that adds two values, both zero by default.
 */
#pragma once
// A residential area.
#include "traffic/model/objects/un_c_gkpolygoonmetreflectie.h"

class Twoonwijk : public TgkPolygoonMetReflectie {
 public:
  int d_elb = 0;
  float dh_min = 0;
};
