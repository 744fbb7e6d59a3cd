/*
 * Splits a direct or reflected path into legs in walking order and relates model segments to them.
 * The legs copy their coordinates from wpi, so it must hold the current point and source when they
 * are built. SnijdtBeen finds the crossing, TeltBijKnoop settles crossings at a segment end, and
 * AfstandOpBeen gives the distance along the path.
 */
#include "industrial/engine/padbeen.h"

#include "industrial/model/afst.h"
#include "industrial/model/ind_tolerantie.h"
#include "industrial/model/indus_mod.h"
#include "industrial/model/knoop_xy.h"
#include "traffic/model/un_c_rekenhulp.h"

namespace {

PadBeen Been(double xa, double ya, double xb, double yb, const industrie::Lijnvg& lijn, int poot, float offset) {
  PadBeen b;
  b.xa = xa, b.ya = ya, b.xb = xb, b.yb = yb;
  b.lijn = lijn;
  b.poot = poot;
  b.offset = offset;
  return b;
}

}  // namespace

PadBenen BenenVanafWaarnemer(const PadGeometrie& pad) {
  const auto& w = indus_mod::wpi;
  if (!pad.gereflecteerd) return {{Been(w.x, w.y, w.xb, w.yb, pad.lijn1, 1, 0.0f)}, 1};
  return {{Been(w.x, w.y, pad.xr, pad.yr, pad.lijn1, 1, 0.0f), Been(pad.xr, pad.yr, w.xb, w.yb, pad.lijn2, 2, pad.d1)},
          2};
}

// Line and poot stay with their leg when the order is reversed; only the offset changes. With d1 =
// 30 and d2 = 20 the reflection point is at 20 here, and at 30 when walking from the point.
PadBenen BenenVanafBron(const PadGeometrie& pad) {
  const auto& w = indus_mod::wpi;
  if (!pad.gereflecteerd) return {{Been(w.xb, w.yb, w.x, w.y, pad.lijn1, 1, 0.0f)}, 1};
  return {{Been(w.xb, w.yb, pad.xr, pad.yr, pad.lijn2, 2, 0.0f), Been(pad.xr, pad.yr, w.x, w.y, pad.lijn1, 1, pad.d2)},
          2};
}

float AfstandOpBeen(const PadBeen& been, double x, double y) {
  return afst(been.xa, been.ya, 0.0f, x, y, 0.0f) + been.offset;
}

bool SnijdtBeen(const PadBeen& been, const industrie::Lijnvg& lijn, int k1, int k2, double& x, double& y) {
  if (!Trekenhulp::ISNPNT(been.lijn.a, been.lijn.b, been.lijn.c, lijn.a, lijn.b, lijn.c, x, y, ind_eps)) return false;
  // The lines are unbounded, so X must also lie within the leg and within the segment.
  return Trekenhulp::KNOTSS(x, y, been.xa, been.ya, been.xb, been.yb, ind_eps) &&
         Trekenhulp::KNOTSS(x, y, knoop_x(k1), knoop_y(k1), knoop_x(k2), knoop_y(k2), ind_eps);
}

bool TeltBijKnoop(const PadBeen& been, int k1, int k2, double x, double y, std::int32_t& knp1, std::int32_t& knp2) {
  knp1 = knp2 = 0;
  auto andereAanKant = [&](int k) {
    return Trekenhulp::IRLSNP(knoop_x(k), knoop_y(k), been.lijn.a, been.lijn.b, been.lijn.c, been.lijn.dif,
                              ind_eps) == 0;
  };
  // k1 is tested first, so at most one of knp1 and knp2 is set, even on a segment shorter than the
  // tolerance.
  if (Trekenhulp::VGLKP(x, y, knoop_x(k1), knoop_y(k1), ind_eps)) {
    knp1 = 1;
    return andereAanKant(k2);
  }
  if (Trekenhulp::VGLKP(x, y, knoop_x(k2), knoop_y(k2), ind_eps)) {
    knp2 = 1;
    return andereAanKant(k1);
  }
  return true;
}
