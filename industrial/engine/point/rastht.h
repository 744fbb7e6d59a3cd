#pragma once
// Ground height mv at the grid point (x, y) of grid ig whose origin is
// (x0, y0), in metres: the origin's height where no ground line decides,
// else interpolated between the nearest ground-line crossings of the ray
// from the origin before and beyond the point (only crossings with x and y
// not below the origin's count).
#include <cstdint>

void rastht(std::int32_t ig, double x0, double y0, double x, double y, float& mv);
