/*
 * Walks the ground lines once, intersects each with the ray from the grid origin through the
 * point, and keeps the last crossing before the point and the first at or beyond it. The height
 * then follows from interpolation between those two.
 */
#include "industrial/engine/point/rastht.h"

#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using namespace gkn_wri_mod;

constexpr double kVer = 100000.0;

struct Kruising {
  double x = 0.0;
  double y = 0.0;
  float z = 0.0f;
  float s = 0.0f;
};

}  // namespace

void rastht(std::int32_t ig, double x0, double y0, double x, double y, float& mv) {
  const float mv0 = raster[ig].mv0;
  mv = mv0;
  if (Trekenhulp::VGLKP(x0, y0, x, y, ind_eps) || ntalb < 1) return;
  const float d = afst(x0, y0, 0.0f, x, y, 0.0f);
  // The origin itself is the near support until a crossing replaces it, so a point before the
  // first crossing still interpolates from mv0.
  Kruising nabij{x0, y0, mv0, 0.0f};
  Kruising ver{x0 + kVer, y0 + kVer, mv0, afst(0.0, 0.0, 0.0f, kVer, kVer, 0.0f)};
  bool verGevonden = false;
  double a = 0.0, c = 0.0;
  int b = 0;
  Trekenhulp::lijnvg(x0, y0, x, y, a, b, c, ind_eps);
  for (std::int32_t i = 1; i <= ntalb; ++i) {
    if (!lbod[i]) continue;
    const Bdlijnen& g = bod[i];
    Kruising s;
    if (!Trekenhulp::ISNPNT(a, b, c, g.a, g.b, g.c, s.x, s.y, ind_eps)) continue;
    const int k1 = g.knp[1], k2 = g.knp[2];
    if (s.x < x0 || s.y < y0) continue;
    if (!Trekenhulp::KNOTSS(s.x, s.y, knoop_x(k1), knoop_y(k1), knoop_x(k2), knoop_y(k2), ind_eps)) continue;
    s.s = afst(x0, y0, 0.0f, s.x, s.y, 0.0f);
    hgtsnp(knoop_x(k1), knoop_y(k1), knoop_z(k1), knoop_x(k2), knoop_y(k2), knoop_z(k2), s.x, s.y, s.z, ind_eps);
    // With d = 10 and crossings at 4, 7 and 15, nabij ends at 7 and ver at 15, whatever the order
    // of the lines.
    if (d > s.s) {
      if (s.s > nabij.s) nabij = s;
    } else if (s.s <= ver.s) {
      ver = s;
      verGevonden = true;
    }
  }
  // Without a far support the ground stays level from the last crossing, or from the origin when
  // nothing was crossed.
  if (!verGevonden) {
    mv = nabij.z;
    return;
  }
  hgtsnp(nabij.x, nabij.y, nabij.z, ver.x, ver.y, ver.z, x, y, mv, ind_eps);
}
