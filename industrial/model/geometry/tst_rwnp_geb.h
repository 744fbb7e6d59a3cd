#pragma once
// The active buildings that contain the grid point P at height ZP: those it
// lies in, on or within 0.1 m of, whose roof (or facade top, on a side or a
// corner) at P is at least ZP, or whose roof height cannot be found. N is
// their number, at most 6; LIST holds them, the last found in place 6.
#include "industrial/model/geometry/rwnp_lijst.h"

void tst_rwnp_geb(double XP, double YP, float ZP, RwnpLijst& LIST, int& N);
