/*
 * Runs the geometric tests in sequence; a receiver that tst_vwnp_geb switches off is then skipped
 * by tst_vwnp_beb.
 */
#include "industrial/prep/checks/c_dat2.h"

#include "industrial/model/tables/gkn_wri_mod.h"

void c_dat2() {
  if (gkn_wri_mod::ntkad > 0) {
    tstkd1();
    tstkd1_ind();
  }
  for (auto stap : {tsthzr_ind, tstskd, tstw_ovl_agb, brn_geb, brn_ri_hoek, wnp_geb, tst_vwnp_geb, tst_vwnp_beb,
                    tstw_wk_agb, tstb_wk_agb})
    stap();
}
