#pragma once
// A rectangular grid of receiver points; the first point is its origin.
#include "traffic/model/objects/un_c_gkpunt.h"

class Traster : public TgkPunt {
 public:
  int nrs_x = 0;  // intervals; (nrs_x + 1) * (nrs_y + 1) points
  int nrs_y = 0;
  float stap_x = 0;  // steps, m
  float stap_y = 0;
  int istart = 0;
  int istop = 0;
  float afst = 0;  // distance from a driving line within which points count, m
  float hbm = 0;   // height of the points above the ground, m
};
