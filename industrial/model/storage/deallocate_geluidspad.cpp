#include "industrial/model/tables/dynar_mod.h"

namespace dynar_mod {

// The capacity goes with the store, so that nothing indexes a freed store
// by the count of the last one.
void deallocate_geluidspad() {
  dstn.Vrij();
  ntphz = 0;
}

}  // namespace dynar_mod
