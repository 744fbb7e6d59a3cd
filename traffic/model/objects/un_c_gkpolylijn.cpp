#include "traffic/model/objects/un_c_gkpolylijn.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {
// Doubled points are taken a little wider than the general tolerance, so
// that points rounded apart by a millimetre in the input still merge.
constexpr double DubbelMarge = 0.011;
}  // namespace

void Tgkpolylijn::bbox(double& xmin, double& xmax, double& ymin, double& ymax) const {
  xmin = fxmin;
  xmax = fxmax;
  ymin = fymin;
  ymax = fymax;
}

void Tgkpolylijn::berekenboundingbox() {
  fxmin = fxmax = crd(0).x;
  fymin = fymax = crd(0).y;
  for (int i = 1; i < AantalPunten(); ++i) {
    fxmin = std::min(fxmin, crd(i).x);
    fxmax = std::max(fxmax, crd(i).x);
    fymin = std::min(fymin, crd(i).y);
    fymax = std::max(fymax, crd(i).y);
  }
}

bool Tgkpolylijn::BinnenBoundingBox(double x, double y, double marge) const {
  return fxmin - marge <= x && x <= fxmax + marge && fymin - marge <= y && y <= fymax + marge;
}

bool Tgkpolylijn::BoundingBoxenOverlappen(double x1, double y1, double x2, double y2) const {
  const bool links = x1 < fxmin && x2 < fxmin;
  const bool rechts = x1 > fxmax && x2 > fxmax;
  const bool onder = y1 < fymin && y2 < fymin;
  const bool boven = y1 > fymax && y2 > fymax;
  return !(links || rechts || onder || boven);
}

void Tgkpolylijn::OmkerenCoordlist() {
  // The points themselves move, so that whoever refers to a point keeps it.
  for (int i = 0, j = AantalPunten() - 1; i < j; ++i, --j) coordlist.Exchange(i, j);
}

bool Tgkpolylijn::Ontdubbelen() {
  // Each point is compared with the point kept before it.
  return coordlist.VerwijderHerhaald([](const Tgkcoord& vorige, const Tgkcoord& punt) {
    return std::fabs(punt.x - vorige.x) < DubbelMarge && std::fabs(punt.y - vorige.y) < DubbelMarge;
  }) > 0;
}

void Tgkpolylijn::MaakLijnVergelijkingen() {
  if (AantalPunten() < 2) return;
  lijnvglist.EchtLegen();
  for (int i = 0; i + 1 < AantalPunten(); ++i) {
    auto lijn = std::make_unique<Tgklijnvg>();
    Trekenhulp::LVG_IDIF_R(crd(i), crd(i + 1), *lijn);
    lijnvglist.Nieuw(std::move(lijn));
  }
}

void Tgkpolylijn::MaaklijnVergelijkingenEnOntdubbelen() {
  Ontdubbelen();
  MaakLijnVergelijkingen();
}
