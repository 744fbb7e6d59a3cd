#pragma once
// One cell of the block grid: its lower-left corner and, per object kind, the
// segments filed under it.
#include <array>

#include "traffic/model/core/un_c_mijnarray.h"
#include "traffic/model/core/un_globaal.h"

// A segment filed under a cell: the object's index in the model's list of its
// kind and the index of the segment's first point (1 for a building filed as
// a whole).
struct Tblokinhoud {
  int objnr = 0;
  int crdnr = 0;

  void maak(int mijnobjnr, int mijncrdnr) {
    objnr = mijnobjnr;
    crdnr = mijncrdnr;
  }
};

class Tblok {
 public:
  double xpl = 0;
  double ypl = 0;
  std::array<TmijnArray<Tblokinhoud>, AantalObjectsoorten> lijst;
};
