#pragma once
// Attenuation in dB per band of one crossing from its path differences over
// the top (dz) and around both ends (dzl, dzr), its widths on both sides of the
// path, the height of its top above the ground and its correction. A band
// whose wavelength exceeds the obstacle's width, or whose sum of the three
// ways is not positive, gets 0; no band is negative.
#include "industrial/model/tables/indus_mod.h"

industrie::Spectrum9 schwrk(const indus_mod::Schermdata& s);
