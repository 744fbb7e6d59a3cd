#pragma once
// Whether a point lies near a segment: a distance in the plan, the same in
// every direction.

// Whether P lies within plan distance r of the segment from (x1, y1) to
// (x2, y2) (of that point when both ends are one).
bool NabijStuk(double x, double y, double x1, double y1, double x2, double y2, double r);

// The same for the segment between nodes k1 and k2 (node k1 when k2 is the
// same node).
bool NabijLijnstuk(double x, double y, int k1, int k2, double r);
