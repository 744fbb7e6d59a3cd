/*
 * Sizes and clears the level tables of a work item; the driving-line and road tables start at 0,
 * the sector table at GeenNiveau.
 */
#include "traffic/calc/paths/un_c_seef.h"

void Tseef::InitLijnNiv(int nRijlijnen, int nPerioden, int nWmHoogten, int nToeslagen) {
  lijn_niv.Maak(nRijlijnen, nPerioden, nWmHoogten, nToeslagen, 0);
}

void Tseef::InitWegToniv(int nWegen, int nPerioden, int nWmHoogten, int nToeslagen) {
  weg_toniv.Maak(nWegen, nPerioden, nWmHoogten, nToeslagen, 0);
}

// Height comes before period here, the reverse of the other two tables.
void Tseef::InitSectN(int nSectoren, int nWmHoogten, int nPerioden, int nToeslagen) {
  sectn.Maak(nSectoren, nWmHoogten, nPerioden, nToeslagen, GeenNiveau);
}

void Tseef::LeegToniv() { Toniv = TToniv{}; }

void Tseef::LeegMBS_g() {
  for (Tschermen_mbs& m : mbs) m.Leeg();
}
