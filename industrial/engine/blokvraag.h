#pragma once
// What the calculation asks of the block grid: the objects of one kind filed
// in the blocks that a line crosses, each as (object, block) once per block
// that holds it, and whether a point lies in a given block. List 1 serves the
// screen crossings, list 2 the ground heights at a screen, so that the one
// query leaves the other's list intact. Every thread has its own lists.
//
// This is the seam to the block grid of the model preparation; until that
// grid answers here, the whole model counts as one block holding every
// object, which finds the same crossings.
#include <cstdint>
#include <span>

struct ObjInBlok {
  std::int32_t obj = 0;
  std::int32_t blok = 0;
};

// Object kinds of the block grid.
inline constexpr int kBlokGebouwen = 0;
inline constexpr int kBlokBodemlijnen = 2;
inline constexpr int kBlokBebouwing = 5;

// The objects of kind soort along the line a·x + b·y + c = 0, in block order.
std::span<const ObjInBlok> objecten_op_lijn(int ilst, int soort, double a, int b, double c);

// The same with the blocks nearest (x, y) first; c1 is the number of entries
// of the point's own block, c3 that of the first three blocks of the list.
std::span<const ObjInBlok> objecten_rond_punt(int ilst, int soort, double a, int b, double c, double x,
                                              double y, int& c1, int& c3);

// (x, y) lies in block `blok` as the grid files points.
bool in_blok(double x, double y, int blok);
