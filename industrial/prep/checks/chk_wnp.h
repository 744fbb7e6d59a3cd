#pragma once
// The heights of the active receivers: the positive ones first, in input
// order; a receiver without one gets its node's height above the ground
// (2903 when that is not above 0). Sets the largest height counts over all
// receivers and over the row points, the switch of the receiver-row file,
// and the run's reflection setting where a receiver has none. A second pass
// over the same receivers changes nothing.
void chk_wnp();
