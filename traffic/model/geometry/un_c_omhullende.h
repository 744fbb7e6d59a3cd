#pragma once
// Closed outlines around polylines: the line offset to one side, the line
// offset to the other side walked back, and the first point again. The
// preparation lays a hard ground area around every diffractor this way.
#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/core/un_c_mijnobjectarray.h"

class Tomhullende {
 public:
  Tomhullende() = delete;

  // Empties omhullende and fills it with the closed outline at afstand on
  // both sides of lijn (x and y only). Points closer than 0.0001 m to the
  // point before them are passed over first; a line that keeps fewer than
  // two points has no outline and leaves omhullende empty.
  static void MaakOmhullende(const TmijnObjectArray<Tgkcoord>& lijn,
                             TmijnObjectArray<Tgkcoord>& omhullende, double afstand);

  // Empties uit and fills it with lijn offset by afstand: draairichting 1 to
  // the left, -1 to the right. A segment shorter than 0.0001 m gives no
  // point, and neither do the corners next to it.
  static void MaakEvenwijdigeLijn(const TmijnObjectArray<Tgkcoord>& lijn,
                                  TmijnObjectArray<Tgkcoord>& uit, int draairichting,
                                  double afstand);
};
