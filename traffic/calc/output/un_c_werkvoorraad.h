#pragma once
// The work cursor of a run: which phase is being handed out (0 the
// receivers, g the g-th grid) and how far. The run control fills it before
// the first worker starts; afterwards it is read and advanced only under
// VoortgangSlot. Every item handed out has its place in the hand-out, by
// which the merge writes the items' lines in the order of a run with one
// worker, whatever the number of workers.
#include "traffic/model/core/un_reeks.h"

struct TWerkvoorraad {
  static constexpr int HoogsteFase = 99;

  int Fase = 0;    // 0 receivers, 1 to 99 grids
  int Teller = 0;  // work items handed out in the current phase
  long Uitgegeven = 0;  // work items handed out in every phase
  TReeks<int, 0, HoogsteFase> Totaal{};      // work items per phase: points x variants
  TReeks<int, 0, HoogsteFase> PerVariant{};  // points per phase
};

extern TWerkvoorraad Werkvoorraad;

enum Trekenthreadsoort { rtsWaarneempunt, rtsRasterpunt, rtsKlaar };

// One work item as it is handed out: fase is its phase, volgnummer (from 0)
// its place in the whole hand-out.
struct TrekenThreadPositie {
  Trekenthreadsoort Soort = rtsKlaar;
  int isvr = 0;   // screen variant, from 1
  int wnpnr = 0;  // receiver, from 1
  int rstnr = 0;  // grid, from 1
  int rstxy = 0;  // point of the grid, from 1
  int fase = 0;
  long volgnummer = 0;
};

// The next work item of the cursor, advancing it; the caller holds
// VoortgangSlot as writer. A phase without items ends the hand-out, except
// that a phase 0 without receivers is passed over.
TrekenThreadPositie NeemWerkitem(TWerkvoorraad& voorraad);
// No work item is left to hand out.
bool WerkvoorraadOp(const TWerkvoorraad& voorraad);
// The work items of every phase.
long TotaalWerkitems(const TWerkvoorraad& voorraad);

// Column c and row r (from 0) of point p (from 1) of a grid with nrs_x
// intervals in x: rows with x fastest.
struct TRasterplek {
  int c;
  int r;
};
TRasterplek Rasterplek(int p, int nrs_x);
