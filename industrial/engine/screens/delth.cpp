/*
 * The rise is 0 at both ends and d / 64 halfway.
 */
#include "industrial/engine/screens/delth.h"

double delth(double d, double x) { return (d - x) * x / (16.0 * d); }
