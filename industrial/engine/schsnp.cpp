/*
 * Reports no crossings, so ovsch stops early with all bands 0.
 */
#include "industrial/engine/schsnp.h"

#include "industrial/model/gkn_wri_mod.h"

void schsnp(int /*ipad*/, int& n, indus_mod::Schermlijst& /*snp*/) {
  gkn_wri_mod::swits_wnp_err = 0;
  n = 0;
  indus_mod::nps = n;
}
