#include "traffic/calc/paths/un_c_kijkhoek.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double Graad = pi / 180;
constexpr double Tolerantie = 0.01;
constexpr double GeenMarge = 0;  // the direction taken exactly
constexpr double Kwartslag = 90;
constexpr double Volle = 4 * Kwartslag;  // degrees in a whole turn
constexpr double Buurstap = 2;   // degrees between neighbouring half-lines
constexpr double Sectorrand = 1;  // degrees from a half-line to its sector's edge
constexpr double Buurmarge = 0.5;  // degrees past a neighbouring half-line that leave no doubt it meets

struct Tvector {
  double x;
  double y;
};

Tvector Verschil(const Tgkcoord& Q, const Tgkcoord& V) { return {Q.x - V.x, Q.y - V.y}; }

// Positive when b lies counterclockwise of a.
double Kruis(const Tvector& a, const Tvector& b) { return a.x * b.y - a.y * b.x; }

// The unit direction at `graden` degrees: the rest below a quarter turn
// taken by cos and sin, the whole quarter turns by exact swaps of sign and
// axis, so that the direction turns with the model bit for bit.
Tvector EenheidBinnenKwart(double graden) { return {std::cos(graden * Graad), std::sin(graden * Graad)}; }

// d turned counterclockwise by k quarter turns, exactly.
Tvector Kwarten(Tvector d, int k) {
  for (int i = 0; i < k; ++i) d = {-d.y, d.x};
  return d;
}

Tvector EenheidUitKwarten(double graden) {
  const double kwarten = std::floor(graden / Kwartslag);
  const double rest = graden - kwarten * Kwartslag;
  const int k = static_cast<int>(kwarten) % 4;
  return Kwarten(EenheidBinnenKwart(rest), k < 0 ? k + 4 : k);
}

// The whole degrees of a turn, the directions of the regular half-lines,
// made once.
const std::array<Tvector, static_cast<std::size_t>(Volle)>& HeleGraden() {
  static const auto tabel = [] {
    std::array<Tvector, static_cast<std::size_t>(Volle)> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = EenheidUitKwarten(static_cast<double>(i));
    return t;
  }();
  return tabel;
}

Tvector Eenheid(double graden) {
  if (graden >= 0 && graden < Volle) {
    const auto heel = static_cast<std::size_t>(graden);
    if (static_cast<double>(heel) == graden) return HeleGraden()[heel];
  }
  return EenheidUitKwarten(graden);
}

// The ends' sides of the half-line: their distances from its line, positive
// counterclockwise.
struct Tzijden {
  double z1;
  double z2;
};

Tzijden Zijden(double hoek, const Tgkcoord& V, const Tgkcoord& Q1, const Tgkcoord& Q2) {
  const Tvector d = Eenheid(hoek);
  return {Kruis(d, Verschil(Q1, V)), Kruis(d, Verschil(Q2, V))};
}

// Not exactly on a sector's edge (1 degree off the half-line in direction q):
// an end there is no end of the share.
bool NietOpRand(double b, double q) { return b != q - Sectorrand * Graad && b != q + Sectorrand * Graad; }

// The direction of u lies more than the neighbour's step and a margin away
// from the unit direction d (zijde = Kruis(d, u)), or behind it.
bool VerBuitenBuur(const Tvector& d, const Tvector& u, double zijde) {
  static const double grens = std::sin((Buurstap + Buurmarge) * Graad);
  const double voor = d.x * u.x + d.y * u.y;
  return voor <= 0 || zijde * zijde > grens * grens * (u.x * u.x + u.y * u.y);
}

// The share given which ends bound it (b1, b2 unwound to q).
double Aandeel(double b1, double b2, double q, bool bij1, bool bij2) {
  if (bij1 && bij2) return std::fabs(b2 - b1) / Graad;
  if (bij1) return std::fabs(b1 - q) / Graad + Sectorrand;
  if (bij2) return std::fabs(b2 - q) / Graad + Sectorrand;
  return 0;
}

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

bool Tkijkhoek::Raakt(double hoek, const Tgkcoord& V, const Tgkcoord& Q1, const Tgkcoord& Q2) {
  const Tvector u1 = Verschil(Q1, V);
  const Tvector u2 = Verschil(Q2, V);
  const double omloop = Kruis(u1, u2);
  if (omloop == 0) return Raakt(hoek, Richting(V, Q1.x, Q1.y), Richting(V, Q2.x, Q2.y));
  // The direction lies in the angle from u1 to u2 (less than half a turn).
  const Tvector d = Eenheid(hoek);
  const double na1 = Kruis(u1, d);
  const double voor2 = Kruis(d, u2);
  return omloop > 0 ? na1 >= 0 && voor2 >= 0 : na1 <= 0 && voor2 <= 0;
}

bool Tkijkhoek::Langs(double hoek, const Tgkcoord& V, const Tgkcoord& Q1, const Tgkcoord& Q2, double marge) {
  const Tzijden z = Zijden(hoek, V, Q1, Q2);
  return std::fabs(z.z1) <= marge && std::fabs(z.z2) <= marge;
}

bool Tkijkhoek::Snijpunt(double hoek, const Tgkcoord& V, const Tgkcoord& Q1, const Tgkcoord& Q2, double& x,
                         double& y) {
  const Tzijden z = Zijden(hoek, V, Q1, Q2);
  if (z.z1 == z.z2) return false;
  const double t = z.z1 / (z.z1 - z.z2);
  x = Q1.x + t * (Q2.x - Q1.x);
  y = Q1.y + t * (Q2.y - Q1.y);
  return true;
}

double Tkijkhoek::Deel(double a1, double a2, double q) {
  const double b1 = Ontwonden(a1, q);
  const double b2 = Ontwonden(a2, q);
  auto dichtbij = [q](double a) {
    return a > q - Buurstap * Graad && a < q + Buurstap * Graad && NietOpRand(a, q);
  };
  return Aandeel(b1, b2, q, dichtbij(b1), dichtbij(b2));
}

double Tkijkhoek::Deel(double hoek, const Tgkcoord& V, const Tgkcoord& Q1, const Tgkcoord& Q2, double q) {
  const Tvector d = Eenheid(hoek);
  // Whether end Q bounds the share, with its direction b unwound to q. An
  // end on the half-line's line is at the crossing; one beside it is within
  // 2 degrees while the neighbour on its side misses the segment. An end
  // well beyond the neighbour leaves the neighbour on the segment, which
  // needs no test.
  auto grens = [&](const Tgkcoord& Q, double& b) {
    const Tvector u = Verschil(Q, V);
    const double zijde = Kruis(d, u);
    if (zijde != 0 && VerBuitenBuur(d, u, zijde)) return false;
    b = Ontwonden(Richting(V, Q.x, Q.y), q);
    if (!NietOpRand(b, q)) return false;
    return zijde == 0 || !Raakt(zijde > 0 ? hoek + Buurstap : hoek - Buurstap, V, Q1, Q2);
  };
  double b1 = 0;
  double b2 = 0;
  const bool bij1 = grens(Q1, b1);
  const bool bij2 = grens(Q2, b2);
  return Aandeel(b1, b2, q, bij1, bij2);
}

bool Tkijkhoek::LijnKruist(const Tgkcoord& V, double ux, double uy, const Tgkcoord& Q1, const Tgkcoord& Q2) {
  const Tvector u{ux, uy};
  const Tvector s = Verschil(Q2, Q1);
  const double scheef = Kruis(u, s);  // the segment's length times the sine of the angle between the lines
  if (std::fabs(scheef) <= Tolerantie) return false;
  const double t = Kruis(u, Verschil(V, Q1)) / scheef;  // the crossing's place on the segment, 0 to 1
  if (t >= 0 && t <= 1) return true;
  const double lengte = std::hypot(s.x, s.y);
  const double langs = t * lengte;
  return langs >= -Tolerantie && langs <= lengte + Tolerantie;
}
