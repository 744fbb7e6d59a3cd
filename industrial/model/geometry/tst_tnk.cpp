/*
 * Scans all tanks without stopping at a hit, so a later match replaces an earlier one.
 */
#include "industrial/model/geometry/tst_tnk.h"

#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/knoop_xy.h"

using namespace gkn_wri_mod;

void tst_tnk(double XP, double YP, float ZP, int& ITNK) {
  ITNK = 0;
  for (int i = 1; i <= ntalt; ++i) {
    if (!ltnk[i]) continue;
    int c = tank[i].knp;
    // Zero heights make the distance horizontal; at diameter 10, a distance of exactly 5 is
    // outside.
    if (afst(XP, YP, 0.0f, knoop_x(c), knoop_y(c), 0.0f) < tank[i].diam / 2 && knoop_z(c) > ZP) {
      ITNK = i;
    }
  }
}
