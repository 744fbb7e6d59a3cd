#pragma once
// Distance in space between two points; with both heights 0 the horizontal
// distance. x and y in double, the height difference and its square in single
// precision; the result is single precision.
float afst(double X1, double Y1, float Z1, double X2, double Y2, float Z2);
