/*
 * Frees the input tables together with the polyline and polygon tables and mobbr from dynar_mod.
 * Counts such as ntknp are not reset here, so they do not tell whether a table still exists.
 */
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"

namespace gkn_wri_mod {

void deallocate_invoer_arrays() {
  cord.Vrij();
  geb.Vrij();
  lgeb.Vrij();
  tank.Vrij();
  ltnk.Vrij();
  sch.Vrij();
  lsch.Vrij();
  bod.Vrij();
  lbod.Vrij();
  veg.Vrij();
  lveg.Vrij();
  fter.Vrij();
  lter.Vrij();
  kad.Vrij();
  lkad.Vrij();
  bronn.Vrij();
  btst.Vrij();
  lbt.Vrij();
  mac.Vrij();
  lmac.Vrij();
  raster.Vrij();
  lras.Vrij();
  wnp.Vrij();
  lwnp.Vrij();
  dlbron.Vrij();
  polylijn_sch.Vrij();
  polylijn_mobbr.Vrij();
  polygon_beb.Vrij();
  polygon_agb.Vrij();
  dynar_mod::mobbr.Vrij();
}

}  // namespace gkn_wri_mod
