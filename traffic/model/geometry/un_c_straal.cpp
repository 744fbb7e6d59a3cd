#include "traffic/model/geometry/un_c_straal.h"

#include <cmath>
#include <numbers>

#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {
constexpr double Tolerantie = 0.01;
constexpr double Straallengte = 1000;
}  // namespace

Tstraal::Tstraal(int k, double xp, double yp, double DMIN) : fxp(xp), fyp(yp), fdmin(DMIN) {
  const double a = (k - 1) * std::numbers::pi / 180;
  Trekenhulp::LVG_IDIF_R(xp, yp, xp + Straallengte * std::sin(a), yp + Straallengte * std::cos(a),
                         flijn.a, flijn.b, flijn.c, flijn.dif);
  double xv = xp;
  double yv = yp;
  Trekenhulp::LOODL(flijn, xp, yp, floodlijn, xv, yv, Tolerantie);
}

int Tstraal::EindBijPunt(const Tgkcoord& p1, const Tgkcoord& p2) const {
  if (Trekenhulp::VGLKP(fxp, fyp, p1.x, p1.y, fdmin)) return 1;
  if (Trekenhulp::VGLKP(fxp, fyp, p2.x, p2.y, fdmin)) return 2;
  return 0;
}

bool Tstraal::OpRand(double xs, double ys, const Tgkcoord& p1, const Tgkcoord& p2) {
  if (!Trekenhulp::KNOTSS(xs, ys, p1.x, p1.y, p2.x, p2.y, Tolerantie)) return false;
  if (Trekenhulp::VGLKP(xs, ys, fxp, fyp, fdmin)) return true;
  if (!TeltMee(xs, ys, p1, p2)) return false;
  const double kant = Trekenhulp::DLL(xs, ys, floodlijn, Tolerantie);
  if (kant > 0) ++fvoor;
  if (kant < 0) ++fachter;
  return false;
}

int Tstraal::Uitslag() const {
  if (fvoor % 2 == 0 && fachter % 2 == 0) return 0;
  if (fvoor % 2 == 1 && fachter % 2 == 1) return 1;
  return -1;
}

// A crossing at an end of the edge counts only when the other end leaves on
// the ray's direction side, so that a vertex whose two edges stay on one side
// counts twice or not at all, and one whose edges go to both sides once.
bool Tstraal::TeltMee(double xs, double ys, const Tgkcoord& p1, const Tgkcoord& p2) const {
  if (Trekenhulp::VGLKP(xs, ys, p1.x, p1.y, Tolerantie)) return AanRichtingszijde(p2);
  if (Trekenhulp::VGLKP(xs, ys, p2.x, p2.y, Tolerantie)) return AanRichtingszijde(p1);
  return true;
}

// Strictly on the side of the ray's line that its direction flag names.
bool Tstraal::AanRichtingszijde(const Tgkcoord& p) const {
  return Trekenhulp::IRLSNP(p.x, p.y, flijn, Tolerantie) == 0;
}
