#pragma once
// The rise of the bent ray above the straight line at distance x on a path of
// plan length d: (d - x) x / (16 d), in double precision.
double delth(double d, double x);
