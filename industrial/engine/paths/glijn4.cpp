/*
 * Writes one computed path into slot n of the path store and derives a side flag per leg from the
 * current point and source, so `wpi` must still hold the pair the legs were built for. The caller
 * sets `lrfl[n]` itself.
 */
#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/model/geometry/idif_r.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/tables/indus_mod.h"

namespace {

int Zijdevlag(double x1, double y1, double x2, double y2, const Padlijn& l) {
  return idif_r(x1, y1, x2, y2, l.a, l.b, l.c, ind_pi, 0.0, ind_eps);
}

}  // namespace

void glijn4(int n, const Padgegevens& p) {
  const auto& w = indus_mod::wpi;
  auto& r = indus_mod::padi[n];
  r = {};
  r.a1 = p.been1.a, r.b1 = p.been1.b, r.c1 = p.been1.c, r.d1 = p.d1;
  r.a2 = p.been2.a, r.b2 = p.been2.b, r.c2 = p.been2.c, r.d2 = p.d2;
  r.xr = p.xr, r.yr = p.yr;
  r.zstr = p.zstr, r.ztop = p.ztop, r.zmv = p.zmv, r.breed = p.breed;
  r.iobj = p.iobj, r.izijde = p.izijde, r.isoort = p.isoort, r.ispec = p.ispec;
  // The direct path is a single leg from point to source without a reflection point; `idif2` keeps
  // its cleared value.
  if (n == 1) {
    r.idif1 = Zijdevlag(w.x, w.y, w.xb, w.yb, p.been1);
    return;
  }
  r.idif1 = Zijdevlag(w.x, w.y, p.xr, p.yr, p.been1);
  r.idif2 = Zijdevlag(p.xr, p.yr, w.xb, w.yb, p.been2);
}
