/*
 * Makes the dstn store for indexes 0 to 1000; ntphz takes that upper index only after success, so
 * a failure leaves it unchanged.
 */
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/messages/process_err.h"

namespace dynar_mod {

bool allocate_geluidspad() {
  if (!dstn.Maak(0, 1000)) {
    process_err(5, 5010);
    return false;
  }
  ntphz = 1000;
  return true;
}

}  // namespace dynar_mod
