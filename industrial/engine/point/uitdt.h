#pragma once
// The detail listing of the level at a selected receiver, written into the
// listing file while the level is computed (single-threaded runs only):
//
// mode 1: the receiver height's header on a new page;
// mode 2: geometry, transfer terms and emission of path ipad for sub-source
//         nsub of the current source;
// mode 3: the contribution of that path and sub-source in period iper;
// mode 4: the total of the current source per computed period, from S;
// mode 5: the point's levels per computed period on a new page;
// any other mode writes nothing.
#include "industrial/model/tables/tabellen.h"

// Per-source sums S(period 1..3)(value): the nine bands and, as value 10,
// the total.
using Bronsom = industrie::Reeks<industrie::Reeks<float, 1, 10>, 1, 3>;

inline constexpr int kDetailPunt = 1;
inline constexpr int kDetailPad = 2;
inline constexpr int kDetailBijdrage = 3;
inline constexpr int kDetailBron = 4;
inline constexpr int kDetailNiveau = 5;

void uitdt(int mode, int nsub, int iper, int ipad, const Bronsom& S);
