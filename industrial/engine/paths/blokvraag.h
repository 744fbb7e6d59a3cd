#pragma once
// What the calculation asks of the block grid: the objects of one kind filed
// in the blocks that a line crosses inside the grid, each as (object, block)
// once per block that holds it, and whether a point lies in a given block.
// List 1 serves the screen crossings, list 2 the ground heights at a screen,
// so that the one query leaves the other's lists intact. Every thread has its
// own lists; a span stays valid until the next query with its list number.
#include <span>

#include "industrial/prep/prepare/blok.h"

// The blocks that the line a·x + b·y + c = 0 crosses inside the grid, kept
// in list ilst; returns their number. Queries of several kinds along one
// line walk the grid once.
int blokken_langs_lijn(int ilst, double a, int b, double c);

// The part of that walk that can hold a point of the segment (x1, y1)-(x2, y2)
// on the line: the columns (or rows) the walk takes that overlap the
// segment's box widened by `marge` on every side, in the same order. An
// object entry of a block left out has no point of the segment in its block.
int blokken_langs_stuk(int ilst, double a, int b, double c, double x1, double y1, double x2, double y2,
                       double marge);

// The objects of kind soort filed in the nblk blocks of list ilst, in block
// order.
std::span<const industrie::ObjInBlok> objecten_in_blokken(int ilst, int nblk, int soort);

// The same with the block of (x, y) and its edge neighbours first; c1 is the
// number of entries of the first block of that list, c3 that of the first
// three blocks.
std::span<const industrie::ObjInBlok> objecten_rond_punt(int ilst, int soort, double a, int b, double c,
                                                         double x, double y, int& c1, int& c3);

// The point (x, y) of an object filed in the blocks `bereik` (blok_bereik)
// counts in block `nr`, one of them: a point on a block edge counts in
// exactly one of them, and a point that lies across the edge of the
// object's blocks by no more than the tolerance that put it on the object
// counts in the nearest, so that the object keeps it in every direction.
inline bool in_blok(double x, double y, int nr, const industrie::Blokbereik& bereik) {
  return blok_van_punt(x, y, bereik) == nr;
}
