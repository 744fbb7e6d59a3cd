/*
 * Lowers the stop flag; init02 calls it as its last step.
 */
#include "industrial/model/storage/setkey.h"

#include "industrial/model/tables/gkn_wri_mod.h"

void setkey() { gkn_wri_mod::esc = false; }
