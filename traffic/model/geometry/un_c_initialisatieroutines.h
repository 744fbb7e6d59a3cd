#pragma once
// Point against an area given as a loose chain of edges, which may come in
// any order and need not join up.
#include "traffic/model/geometry/un_c_dataketen.h"
#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/core/un_c_objectlijst.h"

class TinitialisatieRoutines {
 public:
  TinitialisatieRoutines() = delete;

  // PT_LOC: 0 outside, 1 inside, 2 on edge NLL, 3 at a vertex of edge NLL
  // (KPP points to it), -1 when none of the 180 rays decides. DMIN is the
  // distance within which the point counts as on an edge or at a vertex.
  static void TST_PT(double XP, double YP, const TObjectLijst<Tdataketen>& DD, int& PT_LOC,
                     const Tgkcoord*& KPP, int& NLL, double DMIN);
};
