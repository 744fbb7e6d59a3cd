#pragma once
// The grid result file ".rst" as one unit for reading and writing, held with
// exclusive access from the check of an existing file until the grid loop has
// written it anew.
#include "platform/tekstbestand.h"

namespace industrie {

using Rasterbestand = platform::LeesSchrijfBestand;

// The unit of the grid result file.
extern Rasterbestand rasterbestand;

}  // namespace industrie
