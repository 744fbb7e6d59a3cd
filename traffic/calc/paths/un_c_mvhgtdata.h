#pragma once
// Work record of the mean ground height beside a screen or a ground line.
// Each caller owns one; its arrays keep their storage from call to call.
#include "traffic/model/grid/un_c_cool.h"
#include "traffic/model/core/un_c_mijnarray.h"

// A ground-line crossing on one side of the search line.
struct TSNIJP_HZL {
  float AFST = 0;  // distance from the point, m
  float HMV = 0;   // ground height there
  int BDIST = 0;
};

class Tmvhgtdata {
 public:
  TmijnArray<TSNIJP_HZL> LDIST;  // crossings on the left
  TmijnArray<TSNIJP_HZL> RDIST;  // crossings on the right
  TmijnArray<Tcool> coollijst;   // candidate segments
  TmijnArray<int> cobjlijst;     // cells along the search line
};
