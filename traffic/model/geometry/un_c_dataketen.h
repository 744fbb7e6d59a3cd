#pragma once
// One edge of a loose chain of edges: its two end points (the object's own
// points, not owned here), its line equation as the object holds it, and its
// number in the object.
#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/core/un_reeks.h"

class Tdataketen {
 public:
  TReeks<const Tgkcoord*, 1, 2> CRD{};
  double A = 0;
  int B = 0;
  double C = 0;
  int NRL = 0;
};
