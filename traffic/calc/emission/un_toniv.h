#pragma once
// The level sums of one work item: [height index 0..10][band 0..10]
// [period 0..3][variant 0..4]. Bands 1 to 8 are 63 Hz to 8 kHz, band 9 the
// total; periods 1 to 3 day, evening and night; variants 1 to 4 "eo_ep",
// "io_ep", "eo_ip", "io_ip". The counts and the total's place hold for every
// octave-band record and level table of the calculation.
#include "traffic/model/core/un_reeks.h"

constexpr int AantalBanden = 8;
constexpr int Totaalband = 9;  // the entry after the bands: their energetic total or a summary
constexpr int AantalPerioden = 3;
constexpr int AantalVarianten = 4;
// A level without energy.
constexpr float GeenNiveau = -999;

using TToniv = TReeks<TReeks<TReeks<TReeks<float, 0, 4>, 0, 3>, 0, 10>, 0, 10>;
