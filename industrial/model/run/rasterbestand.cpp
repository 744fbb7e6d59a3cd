/*
 * Defines the one process-wide unit, so an opened file stays open from one routine to the next.
 */
#include "industrial/model/run/rasterbestand.h"

namespace industrie {

Rasterbestand rasterbestand;

}  // namespace industrie
