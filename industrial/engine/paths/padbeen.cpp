#include "industrial/engine/paths/padbeen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "industrial/engine/paths/schermpad.h"
#include "industrial/model/geometry/afst.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

PadBeen Been(double xa, double ya, double xb, double yb, const industrie::Lijnvg& lijn, int poot, float offset,
             bool eindeA, bool eindeB) {
  PadBeen b;
  b.xa = xa, b.ya = ya, b.xb = xb, b.yb = yb;
  b.lijn = lijn;
  b.poot = poot;
  b.offset = offset;
  b.eindeA = eindeA, b.eindeB = eindeB;
  return b;
}

double Lengte(const PadBeen& b) {
  const double dx = b.xb - b.xa, dy = b.yb - b.ya;
  return std::sqrt(dx * dx + dy * dy);
}

// The point at distance s from the leg's start, on its line beyond its end.
void PuntOpBeen(const PadBeen& b, double s, double& x, double& y) {
  const double l = Lengte(b);
  const double f = l > 0.0 ? s / l : 0.0;
  x = b.xa + f * (b.xb - b.xa);
  y = b.ya + f * (b.yb - b.ya);
}

// The side of the line (its sign) of the point at distance s along the path
// from one end.
int Kant(int ipad, bool vanafBron, float s, const industrie::Lijnvg& lijn) {
  double x = 0.0, y = 0.0;
  PuntOpPad(ipad, vanafBron, s, x, y);
  const double d = Trekenhulp::DLL(x, y, lijn.a, lijn.b, lijn.c, ind_eps);
  return (d > 0.0) - (d < 0.0);
}

industrie::Lijnvg Lijn(const indus_mod::Rflpad& pad, int poot) {
  const Beenlijn b = LijnVanBeen(pad, poot);
  industrie::Lijnvg l;
  l.a = b.a, l.b = b.b, l.c = b.c, l.dif = b.dif;
  return l;
}

enum class PlekOpBeen { tussen, padeinde, reflectiepunt };

// A crossing X of the segment between nodes k1 and k2 lies at an end of the
// path when it lies within the tolerance of that end along the leg or behind
// it, or when the segment itself passes within the tolerance of that end.
PlekOpBeen Plek(const PadBeen& been, int k1, int k2, double x, double y) {
  const double l = Lengte(been);
  const double t = l > 0.0 ? ((x - been.xa) * (been.xb - been.xa) + (y - been.ya) * (been.yb - been.ya)) / l : 0.0;
  const bool bijA = t <= ind_eps, bijB = t >= l - ind_eps;
  auto aanEinde = [&](bool einde, bool bij, double xe, double ye) {
    return einde && (bij || NabijLijnstuk(xe, ye, k1, k2, ind_eps));
  };
  if (aanEinde(been.eindeA, bijA, been.xa, been.ya) || aanEinde(been.eindeB, bijB, been.xb, been.yb))
    return PlekOpBeen::padeinde;
  return bijA || bijB ? PlekOpBeen::reflectiepunt : PlekOpBeen::tussen;
}

// Whether the path changes side of the line at its reflection point: its two
// legs, taken a short way from the reflection point, lie on opposite sides.
bool WisseltVanKant(int ipad, const industrie::Lijnvg& lijn) {
  const auto& pad = indus_mod::padi[ipad];
  const int kantPunt = Kant(ipad, false, pad.d1 - Proefafstand(pad.d1), lijn);
  const int kantBron = Kant(ipad, true, pad.d2 - Proefafstand(pad.d2), lijn);
  return kantPunt * kantBron < 0;
}

bool TeltBijReflectie(int ipad, const PadBeen& been, const industrie::Lijnvg& lijn, int k1, int k2) {
  if (!WisseltVanKant(ipad, lijn)) return false;
  if (been.poot == 1) return true;
  const PadBenen benen = BenenVanafWaarnemer(ipad);
  const PadBeen& puntbeen = benen.been[0];
  double x = 0.0, y = 0.0;
  return !(SnijdtBeen(puntbeen, lijn, k1, k2, x, y) && Plek(puntbeen, k1, k2, x, y) == PlekOpBeen::reflectiepunt);
}

}  // namespace

PadBenen BenenVanafWaarnemer(int ipad) {
  const auto& w = indus_mod::wpi;
  const auto& pad = indus_mod::padi[ipad];
  const auto lijn1 = Lijn(pad, 1);
  const auto lijn2 = Lijn(pad, 2);
  if (!IsGereflecteerd(ipad)) return {{Been(w.x, w.y, w.xb, w.yb, lijn1, 1, 0.0f, true, true)}, 1};
  return {{Been(w.x, w.y, pad.xr, pad.yr, lijn1, 1, 0.0f, true, false),
           Been(pad.xr, pad.yr, w.xb, w.yb, lijn2, 2, pad.d1, false, true)},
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
    std::swap(b.eindeA, b.eindeB);
    b.offset = i == 0 ? 0.0f : indus_mod::padi[ipad].d2;
  }
  return benen;
}

bool LangsHoekpunt(const PadBeen& been, int k1, int k2) {
  for (int k : {k1, k2})
    if (NabijStuk(knoop_x(k), knoop_y(k), been.xa, been.ya, been.xb, been.yb, ind_eps)) return true;
  return false;
}

float AfstandOpBeen(const PadBeen& been, double x, double y) {
  return afst(been.xa, been.ya, 0.0f, x, y, 0.0f) + been.offset;
}

void PuntOpPad(int ipad, bool vanafBron, float s, double& x, double& y) {
  const PadBenen benen = vanafBron ? BenenVanafBron(ipad) : BenenVanafWaarnemer(ipad);
  double rest = s;
  for (int i = 0; i < benen.n; ++i) {
    const auto& b = benen.been[static_cast<std::size_t>(i)];
    if (rest <= Lengte(b) || i + 1 == benen.n) return PuntOpBeen(b, rest, x, y);
    rest -= Lengte(b);
  }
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

bool TeltAlsGrens(int ipad, const PadBeen& been, const industrie::Lijnvg& lijn, int k1, int k2, double x, double y) {
  switch (Plek(been, k1, k2, x, y)) {
    case PlekOpBeen::padeinde: return false;
    case PlekOpBeen::reflectiepunt: return TeltBijReflectie(ipad, been, lijn, k1, k2);
    case PlekOpBeen::tussen: break;
  }
  return true;
}

void KenmerkVanPunt() {
  using namespace gkn_wri_mod;
  constexpr int kRasterpunt = 5;
  const auto& w = indus_mod::wpi;
  id_wnh = w.itype == kRasterpunt ? bl_wnh : wnp[w.nr].kenmerk;
}
