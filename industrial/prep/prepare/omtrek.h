#pragma once
// The four-corner outlines: buildings, the frames of the input and the model
// frame around everything.
#include "industrial/model/tables/tabellen.h"

// Checks the outline of four corner nodes and puts it in clockwise order in
// place. RESULT: 0 it was right, 1 one self-crossing was undone, 2 the order
// was reversed (corners 1, 4, 3, 2), -1 not a valid four-corner outline.
void chk_gk(industrie::Reeks<int, 1, 4>& KNP, int& RESULT);
// Corners, side lines, ridge line and ridge crossings of every active
// building (messages 2215-2220).
void dif_gb();
// Corners and side lines of the input frames; the first faulty frame ends
// the check (2785-2787).
void dif_kk();
// The model frame kdr: the box of every defined node and active grid,
// widened by 1 m, with its four edge lines.
void dif_kd();
