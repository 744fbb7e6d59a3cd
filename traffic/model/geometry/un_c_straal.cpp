/*
 * Classifies a point against an outline by casting rays: the constructor fixes a direction, Tel
 * adds each edge's crossing to one half, and Uitslag reads the parities once all edges are in.
 */
#include "traffic/model/geometry/un_c_straal.h"

#include <cmath>
#include <numbers>

#include "traffic/model/geometry/un_c_rekenhulp.h"

Tstraal::Tstraal(int k, double xp, double yp) : fxp(xp), fyp(yp) {
  const double a = (k - 1) * std::numbers::pi / 180;
  fdx = std::sin(a);
  fdy = std::cos(a);
}

double Tstraal::Zijde(const Tgkcoord& p) const { return fdy * (p.x - fxp) - fdx * (p.y - fyp); }

double Tstraal::Langs(const Tgkcoord& p) const { return fdx * (p.x - fxp) + fdy * (p.y - fyp); }

void Tstraal::Tel(const Tgkcoord& p1, const Tgkcoord& p2) {
  const double z1 = Zijde(p1);
  const double z2 = Zijde(p2);
  if ((z1 > 0) == (z2 > 0)) return;
  const double l1 = Langs(p1);
  // One of z1 and z2 is above 0 and the other is not, so the divisor cannot be 0.
  const double langs = l1 + (Langs(p2) - l1) * z1 / (z1 - z2);
  if (langs > 0) ++fvoor;
  if (langs < 0) ++fachter;
}

int Tstraal::Uitslag() const {
  if (fvoor % 2 == 0 && fachter % 2 == 0) return 0;
  if (fvoor % 2 == 1 && fachter % 2 == 1) return 1;
  return -1;
}

bool Tstraal::BijHoekpunt(double xp, double yp, const Tgkcoord& hoek, double DMIN) {
  return Trekenhulp::PlanAfstand(xp, yp, hoek.x, hoek.y) <= DMIN;
}

bool Tstraal::BijRand(double xp, double yp, const Tgkcoord& p1, const Tgkcoord& p2, double DMIN) {
  // A foot beyond the edge gives 1e33, which fails this test.
  return Trekenhulp::KwadraatAfstandTotLijn(p1.x, p1.y, p2.x, p2.y, xp, yp) <= DMIN * DMIN;
}
