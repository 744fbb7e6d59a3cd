#pragma once
// One edge of a loose chain of edges: its two end points (the object's own
// points, not owned here) and its number in the object.
#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/core/un_reeks.h"

class Tdataketen {
 public:
  TReeks<const Tgkcoord*, 1, 2> CRD{};
  int NRL = 0;
};
