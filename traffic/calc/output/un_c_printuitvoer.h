#pragma once
// Human-readable tables of the listing file.
#include "traffic/model/core/un_oktaaf.h"

class Tgkmodel;
class Tseef;

// The emission table of every participating driving line, for the run's
// calculation kind: road lines and tram lines in two blocks, track sections
// in one per source height; other kinds write nothing.
void SchrijfEmissies(const Tgkmodel& model);

// One kind of the detail table of sector source sectorbron in sector, period
// periode, driving line rijlijn (from 0): 1 the heading, the source's data,
// its emission waarden and its transfer terms; 2 the transfer spectrum with
// the total transfer; 3 the source's levels.
void SchrijfOverdrachtstermen(const Tseef& seef, int soort, int sectorbron, int sector, const Toktaaf& waarden,
                              int periode, int rijlijn);
