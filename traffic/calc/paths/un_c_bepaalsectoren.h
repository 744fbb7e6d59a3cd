#pragma once
// The sectors of one facade side: 90 regular sectors of 2 degrees whose
// half-lines run at even whole degrees in the model's frame, then a mini
// sector for every short driving-line segment that no such half-line meets.
#include "traffic/model/core/un_globaal.h"

class Tgkcoord;
class Tgkmodel;
class Tseef;

class Tbepaalsectoren {
 public:
  // The growth of the table by mini sectors.
  static constexpr int Groei = 100;

  // The regular sectors of the side from CW with right end CRW.
  static void Start(Tsectorhoeken& sh, const Tgkcoord& CW, const Tgkcoord& CRW);
  // Appends the mini sectors for the model's driving lines.
  static void MiniSector(const Tgkmodel& model, Tsectorhoeken& sh, const Tgkcoord& CW, const Tgkcoord& CRW);

  // The same for the side described by seef.wp, into seef.sh.
  static void Start(Tseef& seef);
  static void MiniSector(const Tgkmodel& model, Tseef& seef);
};
