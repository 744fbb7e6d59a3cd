#pragma once
// Point in a closed polygon given as edges in any order.
#include <span>

// One edge: its line (a, b, c), its end nodes and the number reported back
// for it (object entry or building side).
struct Lijnstukken {
  double a = 0.0;
  double c = 0.0;
  int b = 0;
  int k1 = 0;
  int k2 = 0;
  int nr = 0;
};

// IRES: 0 outside, 1 inside, 2 on an edge (IOBJ its nr), 3 on a corner (KNP
// the node, IOBJ the edge's nr). EPS decides whether P coincides with a
// corner or a crossing; the rays use 0.02. A point more than 0.02 outside the
// box of the edges, or a list of one edge or none, gives 0 at once without
// writing KNP and IOBJ. Up to 180 rays one degree apart, from +y turning to
// +x, are cast until one decides; when none does, the program stops.
void tst_pt(double XP, double YP, std::span<const Lijnstukken> lijst, int N, int& IRES,
            int& KNP, int& IOBJ, double EPS);
