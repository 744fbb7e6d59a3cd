/*
 * Compares two nodes by number first, so one node equals itself without its coordinates being
 * looked up.
 */
#include "industrial/model/geometry/gelyk.h"

#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

int gelyk(int K1, int K2) {
  if (K1 == K2) return 1;
  return Trekenhulp::VGLKP(knoop_x(K1), knoop_y(K1), knoop_x(K2), knoop_y(K2), ind_eps) ? 1 : 0;
}
