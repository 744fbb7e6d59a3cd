#include "traffic/calc/paths/un_c_kijkhoek.h"

#include <cmath>
#include <numbers>

#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double Graad = pi / 180;
constexpr double Tolerantie = 0.01;
constexpr double GeenMarge = 0;  // the direction taken exactly

}  // namespace

double Tkijkhoek::Richting(const Tgkcoord& V, double x, double y) {
  if (Trekenhulp::VGLKP(V.x, V.y, x, y, Tolerantie)) return Trekenhulp::Rhoek(V.x, V.y, x, y, Tolerantie);
  return Trekenhulp::Rhoek(V.x, V.y, x, y, GeenMarge);
}

double Tkijkhoek::Ontwonden(double a, double ref) {
  if (a - ref > pi) return a - 2 * pi;
  if (a - ref <= -pi) return a + 2 * pi;
  return a;
}

bool Tkijkhoek::OpBoog(double t, double a1, double a2) {
  const double b = Ontwonden(a2, a1);
  const double s = Ontwonden(t, a1);
  return b >= a1 ? a1 <= s && s <= b : b <= s && s <= a1;
}

bool Tkijkhoek::Raakt(double hoek, double a1, double a2) { return OpBoog(hoek * Graad, a1, a2); }

double Tkijkhoek::Deel(double a1, double a2, double q) {
  const double b1 = Ontwonden(a1, q);
  const double b2 = Ontwonden(a2, q);
  auto dichtbij = [q](double a) {
    return (a > q - 2 * Graad && a < q - Graad) || (a > q - Graad && a < q + Graad) ||
           (a > q + Graad && a < q + 2 * Graad);
  };
  const bool bij1 = dichtbij(b1);
  const bool bij2 = dichtbij(b2);
  if (bij1 && bij2) return std::fabs(b2 - b1) / Graad;
  if (bij1) return std::fabs(b1 - q) / Graad + 1;
  if (bij2) return std::fabs(b2 - q) / Graad + 1;
  return 0;
}

bool Tkijkhoek::LijnKruist(const Tgkcoord& V, double ux, double uy, const Tgkcoord& Q1, const Tgkcoord& Q2) {
  const double sx = Q2.x - Q1.x;
  const double sy = Q2.y - Q1.y;
  const double scheef = ux * sy - uy * sx;  // the segment's length times the sine of the angle between the lines
  if (std::fabs(scheef) <= Tolerantie) return false;
  const double lengte = std::hypot(sx, sy);
  const double langs = (ux * (V.y - Q1.y) - uy * (V.x - Q1.x)) / scheef * lengte;
  return langs >= -Tolerantie && langs <= lengte + Tolerantie;
}
