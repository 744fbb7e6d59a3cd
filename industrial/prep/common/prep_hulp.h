#pragma once
// Small helpers shared by the geometric checks.
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/objectrecords.h"

// Node k has a place in the node table (whatever the input gave for it).
inline bool KnoopInBereik(int k) {
  using gkn_wri_mod::cord;
  return cord.Bestaat() && k >= cord.Onder() && k <= cord.Boven();
}

// The point at distance D (single precision) from the midpoint of P1-P2 on
// the perpendicular, on the side of the line (A, B, C) that the flag DIF
// names; when the first candidate lies on the other side, the point at -D,
// whatever its side.
void ProefPunt(double X1, double Y1, double X2, double Y2, const industrie::Lijnvg& L, float D,
               double& XP, double& YP);
