#pragma once
// The work cursor of a run: which phase is being handed out (0 the
// receivers, g the g-th grid) and how far. The run control fills it before
// the first worker starts; afterwards it is read and advanced only under
// VoortgangSlot.
#include "traffic/model/un_reeks.h"

struct TWerkvoorraad {
  static constexpr int HoogsteFase = 99;

  int Fase = 0;    // 0 receivers, 1 to 99 grids
  int Teller = 0;  // work items handed out in the current phase
  TReeks<int, 0, HoogsteFase> Totaal{};      // work items per phase: points x variants
  TReeks<int, 0, HoogsteFase> PerVariant{};  // points per phase
};

extern TWerkvoorraad Werkvoorraad;
