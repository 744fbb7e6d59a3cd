#pragma once
// Residential-area attenuation of a path: every crossing of the path with a
// district's facade row diffracts like a screen, but the gaps between the
// houses (100 - density percent of the row) let part of the sound through.
#include <span>

#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/tables/objectrecords.h"

// The attenuation of a facade row of density p percent whose diffraction
// attenuation is d dB: -10 lg((1 - p/100) + 10^(-d/10)). Negative where the
// gaps let through more than the row holds back.
float WijkDemping(int p, float d);

// The screen term combined with the residential-area term: the larger of the
// two where the district term is the larger, at least the minimum house
// attenuation m; otherwise the screen term plus m.
void CombineerSchermWijk(industrie::Spectrum9& dsch, const industrie::Spectrum9& dwyk, float m);

// The residential-area term of path ipad into ovd.dwyk, from the district
// boundaries of the path's boundary list, with `lijst` room for them.
void ovwyk(int ipad, std::span<indus_mod::Schermdata> lijst);

// After the screens: on a path with district boundaries, the district term,
// its combination with the screen term, and the heights of the ground term
// taken back for a point or source inside a district.
void WoonwijkStap(int ipad);
