#include "industrial/engine/paths/padbeen.h"

#include <algorithm>
#include <utility>

#include "industrial/engine/paths/schermpad.h"
#include "industrial/model/geometry/afst.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

PadBeen Been(double xa, double ya, double xb, double yb, const industrie::Lijnvg& lijn, int poot, float offset) {
  PadBeen b;
  b.xa = xa, b.ya = ya, b.xb = xb, b.yb = yb;
  b.lijn = lijn;
  b.poot = poot;
  b.offset = offset;
  return b;
}

industrie::Lijnvg Lijn(const indus_mod::Rflpad& pad, int poot) {
  const Beenlijn b = LijnVanBeen(pad, poot);
  industrie::Lijnvg l;
  l.a = b.a, l.b = b.b, l.c = b.c, l.dif = b.dif;
  return l;
}

}  // namespace

PadBenen BenenVanafWaarnemer(int ipad) {
  const auto& w = indus_mod::wpi;
  const auto& pad = indus_mod::padi[ipad];
  const auto lijn1 = Lijn(pad, 1);
  const auto lijn2 = Lijn(pad, 2);
  if (!IsGereflecteerd(ipad)) return {{Been(w.x, w.y, w.xb, w.yb, lijn1, 1, 0.0f)}, 1};
  return {{Been(w.x, w.y, pad.xr, pad.yr, lijn1, 1, 0.0f), Been(pad.xr, pad.yr, w.xb, w.yb, lijn2, 2, pad.d1)},
          2};
}

// The same legs walked the other way: the source leg first from the source,
// the point's leg from the reflection point on.
PadBenen BenenVanafBron(int ipad) {
  PadBenen benen = BenenVanafWaarnemer(ipad);
  std::reverse(benen.been.begin(), benen.been.begin() + benen.n);
  for (int i = 0; i < benen.n; ++i) {
    auto& b = benen.been[static_cast<std::size_t>(i)];
    std::swap(b.xa, b.xb);
    std::swap(b.ya, b.yb);
    b.offset = i == 0 ? 0.0f : indus_mod::padi[ipad].d2;
  }
  return benen;
}

float AfstandOpBeen(const PadBeen& been, double x, double y) {
  return afst(been.xa, been.ya, 0.0f, x, y, 0.0f) + been.offset;
}

bool SnijdtBeen(const PadBeen& been, const industrie::Lijnvg& lijn, int k1, int k2, double& x, double& y) {
  if (!Trekenhulp::ISNPNT(been.lijn.a, been.lijn.b, been.lijn.c, lijn.a, lijn.b, lijn.c, x, y, ind_eps)) return false;
  return Trekenhulp::KNOTSS(x, y, been.xa, been.ya, been.xb, been.yb, ind_eps) &&
         Trekenhulp::KNOTSS(x, y, knoop_x(k1), knoop_y(k1), knoop_x(k2), knoop_y(k2), ind_eps);
}

bool TeltBijKnoop(const PadBeen& been, int k1, int k2, double x, double y, std::int32_t& knp1, std::int32_t& knp2) {
  knp1 = knp2 = 0;
  auto andereAanKant = [&](int k) {
    return Trekenhulp::IRLSNP(knoop_x(k), knoop_y(k), been.lijn.a, been.lijn.b, been.lijn.c, been.lijn.dif,
                              ind_eps) == 0;
  };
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

void KenmerkVanPunt() {
  using namespace gkn_wri_mod;
  constexpr int kRasterpunt = 5;
  const auto& w = indus_mod::wpi;
  id_wnh = w.itype == kRasterpunt ? bl_wnh : wnp[w.nr].kenmerk;
}
