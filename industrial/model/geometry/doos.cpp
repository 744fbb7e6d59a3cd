/*
 * Builds boxes by growing an empty one node by node, for a single building, all active buildings
 * or one segment.
 */
#include "industrial/model/geometry/doos.h"

#include <algorithm>

#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/tables/gkn_wri_mod.h"

void Doos::Neem(double x, double y) {
  // The first point replaces the empty bounds; growing from xmin 0 would pull the origin in, so x
  // 5 would give 0 to 5.
  if (Leeg()) {
    xmin = xmax = x;
    ymin = ymax = y;
    return;
  }
  xmin = std::min(xmin, x);
  xmax = std::max(xmax, x);
  ymin = std::min(ymin, y);
  ymax = std::max(ymax, y);
}

void Doos::NeemKnoop(int k) { Neem(knoop_x(k), knoop_y(k)); }

Doos GebouwDoos(const industrie::Gebouwen& g) {
  Doos d;
  for (int k = 1; k <= 4; ++k) d.NeemKnoop(g.knp[k]);
  return d;
}

std::vector<Doos> GebouwDozen() {
  // One extra slot lets the building number serve as index, and a negative count still gives slot
  // 0.
  std::vector<Doos> dozen(static_cast<std::size_t>(std::max(gkn_wri_mod::ntalg, 0)) + 1);
  for (int i = 1; i <= gkn_wri_mod::ntalg; ++i) {
    if (gkn_wri_mod::lgeb[i]) dozen[static_cast<std::size_t>(i)] = GebouwDoos(gkn_wri_mod::geb[i]);
  }
  return dozen;
}

Doos LijnstukDoos(int k1, int k2) {
  Doos d;
  d.NeemKnoop(k1);
  d.NeemKnoop(k2);
  return d;
}
