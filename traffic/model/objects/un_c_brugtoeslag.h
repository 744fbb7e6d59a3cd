#pragma once
// Surcharge of a railway bridge per train category and band.
#include "traffic/model/core/un_reeks.h"

enum TbrugtoeslagOorsprong : int { btoSpectrum, btoSpoorbrug };

class TBrugtoeslag {
 public:
  TbrugtoeslagOorsprong Oorsprong = btoSpectrum;
  int ID = 0;
  TReeks<TReeks<float, 1, 8>, 1, 12> toeslag{};  // [category][band], dB

  TBrugtoeslag(int mijnID, TbrugtoeslagOorsprong mijnoorsprong)
      : Oorsprong(mijnoorsprong), ID(mijnID) {}
};
