#pragma once
// The screen terms between a sector source and the receiver.
#include "traffic/model/core/un_oktaaf.h"
#include "traffic/model/core/un_reeks.h"

// The path difference of a screen term that no screen sets.
constexpr float GeenScherm = -999;

class Tbron_wp {
 public:
  float omw = 0;
  Toktaaf sw;
  Toktaaf sb;
  float htt = 0;
  float ztop = 0;
  float cp = 0;
  float ct = 0;
  Toktaaf cmbs;
  Toktaaf Csdiff;
  // The screen effect of these terms in the bands the screens are compared
  // in, as the comparison computed it; the other bands are left 0.
  Toktaaf vergelekenBanden;
  float dwnp = 0;
  float omww = 0;
  float httw = 0;
  float cpw = 0;
  float ctw = 0;
  Toktaaf cmbsw;
  int p_dh = 0;
  float dwnpW = 0;
  TReeks<float, 1, 2> omw_dfr{};
  TReeks<float, 1, 2> ztop_dfr{};
  TReeks<float, 1, 2> dwnp_dfr{};
};
