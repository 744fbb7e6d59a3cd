#pragma once
// The values an area carries on each of its segments, taken from its first
// active segment in table order (an empty record when it has none).
#include "industrial/model/tables/objectrecords.h"

const industrie::Wykgrens& EersteWijk(int iwk);
const industrie::Absorptiegebied& EersteAgb(int iagb);
