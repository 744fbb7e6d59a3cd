#pragma once
// Whether a point lies near a segment: a distance in the plan, the same in
// every direction.

// Whether P lies within plan distance r of the segment between nodes k1 and
// k2 (of node k1 when k2 is the same node).
bool NabijLijnstuk(double x, double y, int k1, int k2, double r);
