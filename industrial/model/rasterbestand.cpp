/*
 * Defines the one grid file object that the program's users share.
 */
#include "industrial/model/rasterbestand.h"

namespace industrie {

Rasterbestand rasterbestand;

}  // namespace industrie
