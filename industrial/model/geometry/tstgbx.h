#pragma once
#include "industrial/model/geometry/doos.h"

// Point P against the four-corner building IGEB. IPT: 0 outside, 1 inside,
// 2 on or within DMIN of one side, 3 on a corner (within 0.02), 4 within DMIN
// of a corner, 5 within DMIN of two or more sides. NLL is the corner or side
// (1 to 4) that goes with 2 to 5 (with 5 the last side found), else 0.
void tstgbx(double XP, double YP, double DMIN, int IGEB, int& NLL, int& IPT);

// How far outside the box of a building's corners tstgbx can answer other
// than IPT 0 and NLL 0, with the slack of a box test.
double GebouwReikwijdte(double DMIN);
// P lies further than that outside `hoeken`, the box of the building's
// corners; tstgbx tests this first itself.
bool BuitenGebouwBereik(const Doos& hoeken, double XP, double YP, double DMIN);
