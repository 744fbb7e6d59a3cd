#pragma once
// The values an area carries on each of its segments, taken from its first
// active segment in table order (an empty record when it has none).
#include "industrial/model/tables/objectrecords.h"

const industrie::Wykgrens& EersteWijk(int iwk);
const industrie::Absorptiegebied& EersteAgb(int iagb);

// The absorbing fraction of an absorption-area segment: its percentage as a
// fraction; of an area, that of its first active segment (AgbFractie).
inline float Fractie(const industrie::Absorptiegebied& s) { return static_cast<float>(s.iperc) * 0.01f; }
inline float AgbFractie(int iagb) { return Fractie(EersteAgb(iagb)); }
