/*
 * Orients and closes an outline and decides where a point lies relative to it. BerekenOppervlakte
 * has to precede RechtsdraaiendMaken, which reads the stored sign, and the cached box must be up
 * to date before any point test. The height test and the tolerant test both go through the virtual
 * PuntInPolygoon, so a derived kind's own test serves them too.
 */
#include "traffic/model/objects/un_c_gkpolygoon.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "traffic/model/geometry/un_c_rekenhulp.h"
#include "traffic/model/geometry/un_c_straal.h"

namespace {
constexpr double Tolerantie = 0.01;
// A point this far outside the box is outside without any ray.
constexpr double BoxMarge = 0.1;
// Below this the last point is taken as the first when computing the area.
constexpr double SluitMarge = 1e-5;

bool BinnenMarge(const Tgkcoord& a, const Tgkcoord& b, double marge) {
  return std::fabs(a.x - b.x) < marge && std::fabs(a.y - b.y) < marge;
}
}  // namespace

void TgkPolygoon::BerekenOppervlakte() {
  const int n = AantalPunten();
  auto term = [this](int i, int j) {
    // Signed area between the edge and the x axis. The square (0,0), (0,2), (2,2), (2,0) gives 0 +
    // 4 + 0, and the closing edge adds 0: positive, so clockwise.
    return (crd(j).x - crd(i).x) * (crd(i).y + crd(j).y) / 2;
  };
  double som = 0;
  for (int i = 1; i < n; ++i) som += term(i - 1, i);
  if (n > 0) {
    const Tgkcoord& eerste = crd(0);
    const Tgkcoord& laatste = crd(n - 1);
    if (std::fabs(laatste.x - eerste.x) > SluitMarge || std::fabs(laatste.y - eerste.y) > SluitMarge) {
      som += term(n - 1, 0);
    }
  }
  foppervlakte = som;
}

void TgkPolygoon::RechtsdraaiendMaken() {
  // An area of exactly zero is reversed as well; foppervlakte itself is not changed here.
  if (!(foppervlakte > 0)) OmkerenCoordlist();
}

void TgkPolygoon::SluitPolyGoon() {
  const int n = AantalPunten();
  if (n < 2) return;
  if (BinnenMarge(crd(n - 1), crd(0), Tolerantie)) return;
  const Tgkcoord eerste = crd(0);
  VoegPuntToe(eerste.x, eerste.y, eerste.z, eerste.m);
}

void TgkPolygoon::PuntInPolygoon(double xp, double yp, int& PT_LOC, const Tgkcoord*& KPP, int& NLL,
                                 double DMIN) const {
  PT_LOC = 0;
  // On this early return KPP and NLL keep the caller's values.
  if (!BinnenBoundingBox(xp, yp, BoxMarge)) return;
  // In a closed outline the last point repeats the first, so n points give n - 1 edges and i + 1
  // stays within the list.
  const Tstraalligging l = Tstraal::Ligging(xp, yp, DMIN, AantalPunten() - 1, [this](int i) {
    return Tstraalrand{coordlist[i], coordlist[i + 1], i, i, i + 1};
  });
  PT_LOC = l.PT_LOC;
  KPP = l.KPP;
  NLL = l.NLL;
}

int TgkPolygoon::EindpuntZijde(int zijde) const { return zijde + 1; }

bool TgkPolygoon::PuntInPolygoon3D(double Xw, double Yw, double Zw) const {
  int ligging = 0;
  const Tgkcoord* hoekpunt = nullptr;
  int nll = 0;
  PuntInPolygoon(Xw, Yw, ligging, hoekpunt, nll, Tolerantie);
  double hoogte = 0;
  switch (ligging) {
    case 1:
      // Inside, the lowest point counts as the height; the cap replaces the 1e32 that MinZ gives
      // without points.
      hoogte = std::min(999999.0, MinZ());
      break;
    case 2: {
      const Tgkcoord& p1 = crd(nll);
      // The end is asked for because it need not be the next point: in a building, point 4 is a
      // ridge end and not the end of side 3.
      const Tgkcoord& p2 = crd(EindpuntZijde(nll));
      float z = 0;
      Trekenhulp::HGTSNP(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, Xw, Yw, z, Tolerantie);
      hoogte = z;
      break;
    }
    case 3:
      hoogte = crd(nll).z;
      break;
    default:
      // Outside, or no ray could decide: no height to lie under.
      return false;
  }
  return Zw <= hoogte;
}

bool TgkPolygoon::PuntBijRand(double xp, double yp, double marge) const {
  const int n = AantalPunten();
  const double marge2 = marge * marge;
  for (int i = 0; i < n; ++i) {
    const int volgende = (i + 1) % n;
    // The step from last to first point is an edge only in an open outline; in a closed one it has
    // practically no length.
    if (volgende == 0 && BinnenMarge(crd(n - 1), crd(0), Tolerantie)) break;
    const Tgkcoord& a = crd(i);
    const Tgkcoord& b = crd(volgende);
    if (Trekenhulp::KwadraatAfstandTotLijn(a.x, a.y, b.x, b.y, xp, yp) < marge2) return true;
  }
  return false;
}

bool TgkPolygoon::IsPuntInOfOngeveerOpPolygoon(double xp, double yp, double marge,
                                               int minimumafstand) const {
  if (AantalPunten() <= 2) return false;
  const double grens = minimumafstand > 0 ? minimumafstand : 10000000.0;
  // The point is dropped only when it is too far in both directions: with 500, offsets 600 and 600
  // stop here, but 600 and 10 go on.
  if (std::fabs(crd(0).x - xp) > grens && std::fabs(crd(0).y - yp) > grens) return false;
  if (PuntBijRand(xp, yp, marge)) return true;
  int ligging = 0;
  const Tgkcoord* hoekpunt = nullptr;
  int nll = 0;
  PuntInPolygoon(xp, yp, ligging, hoekpunt, nll, Tolerantie);
  return ligging > 0;
}
