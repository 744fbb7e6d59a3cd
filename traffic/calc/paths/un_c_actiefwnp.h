#pragma once
// The receiver of a work item as the calculation sees it: the receiver (or,
// for a grid point, the worker's dummy receiver), the point and its current
// height, and the facade side being computed.
#include "traffic/calc/emission/un_c_optrektoeslagen.h"
#include "traffic/model/geometry/un_c_gkcoord.h"

class Twaarneempunt;
class Traster;

class TactiefWnp {
 public:
  Twaarneempunt* WNP = nullptr;
  int NRP = 0;             // 0 for a grid point
  Traster* RST = nullptr;  // the grid of a grid point
  int threadnummer = 0;
  Tgkcoord CW;             // receiver point: z absolute height, m ground height
  float HZW = 0;           // current receiver height above the ground
  double AGW = 0;          // facade line a, c, b and its side flag
  double CGW = 0;
  int BGW = 0;
  int DIFW = 0;
  const Tgkcoord* CLW = nullptr;  // left and right end of the facade side
  const Tgkcoord* CRW = nullptr;
  int TIEPE = 0;   // 0 facade receiver; 1, 2 free-field receiver; 5 grid point
  int T_GEB = 0;
  int IGBW = 0;    // building of the facade, or the worker number for the dummy building
  int IGVW = 0;    // facade side
  int NHT = 0;     // receiver heights
  int NRRFL = 0;   // reflections
  float W_DH_MIN = 0;
  // Acceleration surcharge per road position, dB; the reader accepts road
  // numbers 1 to 255 only, so 257 entries hold every road.
  Toptrektabel T_OPTREK{};
};
