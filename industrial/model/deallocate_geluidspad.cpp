/*
 * Releases dstn by handing the work to its own Vrij.
 */
#include "industrial/model/dynar_mod.h"

namespace dynar_mod {

void deallocate_geluidspad() { dstn.Vrij(); }

}  // namespace dynar_mod
