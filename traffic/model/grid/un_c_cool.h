#pragma once
// A segment found through the block grid: object, segment and the number of
// the cell it was listed under.
struct Tcool {
  int objnr = 0;
  int crdnr = 0;
  int plaats = 0;

  void maak(int mijnobjnr, int mijncrdnr, int mijnplaats) {
    objnr = mijnobjnr;
    crdnr = mijncrdnr;
    plaats = mijnplaats;
  }
};
