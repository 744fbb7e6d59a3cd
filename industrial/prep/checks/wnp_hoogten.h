#pragma once
// The active heights of a receiver against a top.
#include "industrial/model/tables/objectrecords.h"

// Some active height h has h + zmv at or below the top zt.
inline bool HoogteTotTop(const industrie::Waarnp& w, float zmv, float zt) {
  for (int k = 1; k <= w.nhgt_act; ++k) {
    if (w.hgt[k] + zmv <= zt) return true;
  }
  return false;
}
