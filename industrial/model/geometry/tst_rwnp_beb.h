#pragma once
// The built-up areas that contain the grid point P at height ZP: those it
// lies in (height: the lowest facade top of the area), on an edge (height
// along that edge) or on a corner (that node's height), where the height is
// at least ZP. N is their number, at most 6; LIST holds them, the last found
// in place 6. A list that cannot be made is message 5011.
#include "industrial/model/geometry/rwnp_lijst.h"

void tst_rwnp_beb(double XP, double YP, float ZP, RwnpLijst& LIST, int& N);
