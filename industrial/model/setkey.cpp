/*
 * Clears the shared esc flag and touches nothing else.
 */
#include "industrial/model/setkey.h"

#include "industrial/model/gkn_wri_mod.h"

void setkey() { gkn_wri_mod::esc = false; }
