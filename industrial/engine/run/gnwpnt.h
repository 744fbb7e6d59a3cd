#pragma once
// One receiver and one grid point on the calling thread.
#include <cstdint>
#include <vector>

// Receiver r (active) for the current variant `isvr`: the thread's current
// point per active height, the levels stored in the receiver's slots (sets
// A to D), and the rows per source of each height when switch 12 is on.
void gnwpnt(std::int32_t r);

// The values the grid loop keeps per point: x, y, the A-weighted level of
// day, evening and night, ground height and absolute height.
struct Rasterwaarden {
  float x = 0.0f;
  float y = 0.0f;
  float dag = 0.0f;
  float avond = 0.0f;
  float nacht = 0.0f;
  float mv = 0.0f;
  float z = 0.0f;
};

// Point k of grid ig, whose current point (`wpi.x`, `wpi.y` and the grid
// point's fields) the loop has set: its values and flag 0 in element k of
// the grid loop's tables, unless the point lies inside a building, a
// built-up area or a tank, or an error of type 1, 2 or 5 was reported while
// it was computed without any of its paths being abandoned.
void gnrast(std::int32_t ig, std::int64_t k, std::vector<std::int32_t>& flags, std::vector<Rasterwaarden>& values);
