#pragma once
// A receiver point with its heights and the facade it belongs to.
#include "traffic/model/objects/un_c_gkpunt.h"
#include "traffic/model/core/un_reeks.h"

class Twaarneempunt : public TgkPunt {
 public:
  TReeks<float, 0, 9> hbm{};       // receiver heights, m
  TReeks<int, 0, 9> reltab{};      // per height position its index in hbm, -1 unused
  TReeks<float, 0, 9> w_dh_min{};
  int maxreltab = 0;               // highest position of reltab in use
  int NRH = 0;                     // number of heights in use
  bool B_HMV = false;
  int NRRFL = 0;                   // reflections for this receiver
  int tiepe = 0;                   // receiver kind
  // Ends of the facade: the facade object's own points, none for a
  // free-field receiver.
  const Tgkcoord* CRD_L = nullptr;
  const Tgkcoord* CRD_R = nullptr;
  int T_geb = 0;                   // kind of the facade's building
  int NRgeb = -1;                  // building the receiver stands on, -1 none
  int NRgev = 0;                   // facade of that building

  // Takes the number of reflections from the run settings.
  Twaarneempunt();
};
