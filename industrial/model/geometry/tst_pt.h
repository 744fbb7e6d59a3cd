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

// Place of a point against an outline, the IRES of tst_pt.
inline constexpr int kPtBuiten = 0;
inline constexpr int kPtBinnen = 1;
inline constexpr int kPtOpZijde = 2;
inline constexpr int kPtOpHoek = 3;

// IRES: kPtBuiten, kPtBinnen, kPtOpZijde (IOBJ the edge's nr) or kPtOpHoek
// (KNP the node, IOBJ the nr of the first edge in list order that has it).
// P lies on the outline when it lies within EPS of it, measured as a distance
// in the plan, whatever the direction of the edge: within EPS of a corner it
// lies on that corner, else within EPS of an edge on that edge. Only a point
// farther from the outline is placed inside or outside, by rays whose
// tolerance is the smaller of EPS and 0.02, so that a small EPS gives a
// strict test. A point farther outside the box of the edges than EPS (and
// than 0.02), or a list of one edge or none, gives kPtBuiten at once without
// writing KNP and IOBJ.
// Up to 180 rays one degree apart, from +y turning to +x, are cast until one
// decides; when none does, the program stops.
void tst_pt(double XP, double YP, std::span<const Lijnstukken> lijst, int N, int& IRES,
            int& KNP, int& IOBJ, double EPS);
