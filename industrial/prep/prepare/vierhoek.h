#pragma once
// Steps shared by the building and frame checks.
#include "industrial/model/tables/objectrecords.h"

// Two of the four corner nodes coincide within 0.02 m.
bool VierhoekSamenvallend(int k1, int k2, int k3, int k4);
// Side k of the corners (to corner k + 1, side 4 to corner 1) into L; false
// when its side flag comes out 0 (three corners on one line).
bool VierhoekZijde(const industrie::Reeks<int, 1, 4>& hoeken, int k, industrie::Lijnvg& L);
