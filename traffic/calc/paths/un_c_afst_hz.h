#pragma once
// A point of the ground profile along a sector's sound paths: a crossing
// with a ground line or with the edge of an absorption area, or the receiver
// or source point.
#include <array>

#include "traffic/model/core/un_c_mijnobjectarray.h"
#include "traffic/model/core/un_globaal.h"

// Kinds of profile points.
constexpr int SoortPunt = 0;         // ground line of type 0, receiver, source
constexpr int SoortBodemlijn1 = 1;   // ground line of type 1: mean height beside it
constexpr int SoortRandGebied = 4;   // edge of an absorption area
constexpr int SoortVervallen = 9;    // dropped duplicate

class Tafst_hz {
 public:
  float afst = 0;  // distance from the receiver along the path, m
  float hgt = 0;   // ground height at the point
  // Ground lines: the height taken as ground level; area edges: the side
  // code of the crossing.
  float hgm = 0;
  float abs = Stuurvariabelen.Bodemfactor;  // ground factor towards the receiver
  int nr_bd = 0;   // ground line or area index; 0 for receiver and source
  double Xsnp = 0;
  double Ysnp = 0;
  int tiepe = 0;   // one of the kinds above
  std::array<bool, 2> ldt{};  // on the first / second vertex of the segment
};

// The ground profile of a sector: entry 0 the source being evaluated, entry 1
// the receiver, then the crossings leg by leg.
using TBodemprofiel = TmijnObjectArray<Tafst_hz>;
