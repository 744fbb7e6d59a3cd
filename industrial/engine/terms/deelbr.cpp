/*
 * Tests whether the direction from the source to the path's target lies in a sector of hoek
 * degrees centred on rich.
 */
#include "industrial/engine/terms/richting.h"
#include "industrial/engine/terms/richtingsdoel.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/rhoek.h"

namespace {
constexpr int kLocSector = 4;
}  // namespace

void deelbr(int i, int& ok, double rich, double hoek) {
  const Doelpunt t = PadDoel(i);
  double phi = 0.0;
  rhoek(kLocSector, indus_mod::wpi.xb, indus_mod::wpi.yb, t.x, t.y, phi, ind_pi, ind_eps);
  phi *= kGraden;
  double u = rich + hoek / 2.0, l = rich - hoek / 2.0;
  while (u > 360.0) u -= 360.0;
  while (l < 0.0) l += 360.0;
  // A sector across north has u below l: rich 350 and hoek 40 give l = 330 and u = 10, so phi 335
  // or 5 is inside.
  const bool binnen = u > l ? (l <= phi && phi < u) : (phi < u || phi >= l);
  ok = binnen ? 1 : 0;
}
