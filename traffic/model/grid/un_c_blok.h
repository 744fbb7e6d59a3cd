#pragma once
// What a cell of the block grid holds: the segments filed under it.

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
