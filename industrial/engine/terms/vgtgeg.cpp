/*
 * Adds heights to the crossings that vgtsnp has already stored in the shared list vgtsch, so it
 * must run after it with the same isoort. Each entry's segment number, place and distance from the
 * source go in; zknp and dhtop come out.
 */
#include "industrial/engine/screens/delth.h"
#include "industrial/engine/terms/vegetatie.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/knoop_xy.h"

float BovenStraal(float h, float zs, float zr, float d, double x) {
  // Linear between both ends: zs 1, zr 5, d 100 and x 25 give 2, to which delth adds the bend.
  const float straal = static_cast<float>(zs + (static_cast<double>(zr) - zs) * x / d);
  return static_cast<float>(h - (static_cast<double>(straal) + delth(d, x)));
}

void vgtgeg(int isoort, int n) {
  using namespace gkn_wri_mod;
  const auto& w = indus_mod::wpi;
  for (int j = 1; j <= n; ++j) {
    auto& s = indus_mod::vgtsch[j];
    // The number s.nr indexes a different table per kind, so a wrong isoort would read an
    // unrelated segment.
    const industrie::Lijnstuk& seg = isoort == kKruisVegetatie ? static_cast<const industrie::Lijnstuk&>(veg[s.nr])
                                                                 : fter[s.nr];
    const int k1 = seg.knp[1], k2 = seg.knp[2];
    hgtsnp(knoop_x(k1), knoop_y(k1), knoop_z(k1), knoop_x(k2), knoop_y(k2), knoop_z(k2), s.x, s.y, s.zknp, ind_eps);
    s.dhtop = BovenStraal(s.zknp, w.zb, w.z, w.dhor, s.xafst);
  }
}
