#pragma once
// A polygon whose edges reflect: per edge the reflection spectrum number on
// its right-hand and on its left-hand side.
#include "traffic/model/objects/un_c_gkpolygoon.h"
#include "traffic/model/objects/un_c_reflectiespect.h"

class TgkPolygoonMetReflectie : public TgkPolygoon {
 public:
  int refl = 0;  // reflection spectrum number from the input
  TmijnObjectArray<Treflectiespect> spectlist;

  TgkPolygoonMetReflectie();

  // One entry per line equation: right-hand 0, left-hand refl.
  void OverhevelenReflectieNaarLijnstukjes();
  // Puts each edge's spectrum on the side that faces outward; true when at
  // least one edge faces outward on its right.
  bool PasReflectieAanInKruislingsObject();
};
