#pragma once
// The first of the areas 1..ngebieden that holds P (inside, on an edge or on
// a corner), 0 when none; IMEER 1 when a further area holds it too. `vul`
// gives the edge list of area i. Nothing is tested when the room of one
// area's list (`ruimte`) is 0 or less; a list that cannot be made is message
// 5011 and the answer that no area holds the point.
#include <functional>
#include <vector>

#include "industrial/model/geometry/tst_pt.h"

void pt_gebied(double XP, double YP, int ngebieden, int ruimte,
               const std::function<void(int, std::vector<Lijnstukken>&)>& vul, int& IGEB,
               int& IMEER);
