#pragma once
#include <span>

#include "industrial/model/tables/indus_mod.h"

// The screen term of path ipad into indus_mod::ovd.dsch, and the effective
// source and receiver heights of the ground term (ovd.hb_bod, ovd.hw_bod).
// The residential-area term and its combination with the screens come after
// the screens, on paths with residential-area sections.
void ov_sch_wk(int ipad);

// The effective heights of the ground term behind screens. They rise only
// when the screens shield band 9 by at least 4.8 dB and only for a source or
// receiver lower than 5 m: the source by the top of the first crossing whose
// path difference is positive, scaled to the path length left behind it, the
// receiver likewise by the last one. The crossings are sorted by distance from
// the source; d is the plan length of the path.
void effectieve_hoogten(float hs, float hr, float d, float dsch9,
                        std::span<const indus_mod::Schermdata> kruisingen, float& hb, float& hw);
