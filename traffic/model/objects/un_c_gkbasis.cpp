/*
 * Base services for a list of points: box of one segment, lowest height and appending a point. The
 * three box operations here throw, so a derived kind must override those it is asked for.
 */
#include "traffic/model/objects/un_c_gkbasis.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {
[[noreturn]] void AbstracteAanroep() { throw std::logic_error("abstracte methode aangeroepen"); }
}  // namespace

TGKbasis::TGKbasis() {
  coordlist.groei(10);
  lijnvglist.groei(10);
}

void TGKbasis::bbox(double&, double&, double&, double&) const { AbstracteAanroep(); }
void TGKbasis::berekenboundingbox() { AbstracteAanroep(); }
bool TGKbasis::BinnenBoundingBox(double, double, double) const { AbstracteAanroep(); }

void TGKbasis::bbox_2kp(int igv, double& xmin, double& xmax, double& ymin, double& ymax) const {
  const Tgkcoord& p1 = crd(igv);
  const Tgkcoord& p2 = crd(igv + 1);
  xmin = std::min(p1.x, p2.x);
  xmax = std::max(p1.x, p2.x);
  ymin = std::min(p1.y, p2.y);
  ymax = std::max(p1.y, p2.y);
}

// The start value 1e32 is also the result for an empty list, so callers that need a usable height
// have to cap it.
double TGKbasis::MinZ() const {
  double laagste = 1e32;
  for (int i = 0; i < AantalPunten(); ++i) laagste = std::min(laagste, static_cast<double>(crd(i).z));
  return laagste;
}

// Nieuw returns one more than the new point's index.
int TGKbasis::VoegPuntToe(double x, double y, float z, float m) {
  return coordlist.Nieuw(std::make_unique<Tgkcoord>(x, y, z, m)) - 1;
}
