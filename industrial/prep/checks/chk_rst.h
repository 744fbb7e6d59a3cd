#pragma once
#include <cstdint>

#include "industrial/model/tables/objectrecords.h"

// The grids: at least one step in x and y (2885), a range of points to
// compute within the grid and in order (2888), steps above 0 (2886). Each
// failing test switches the grid off; the later tests still run. Every
// active grid takes its default ground height from its origin node.
void chk_rst();
// The points of a grid, (nx + 1)(ny + 1), counted in 64 bits.
std::int64_t RasterPunten(const industrie::Rasters& r);
