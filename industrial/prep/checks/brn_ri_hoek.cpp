/*
 * Brings the direction and opening angle of every dlbron entry into range, then overrides them for
 * sources whose type or facade dictates the outcome. The facade comes from igeb, izijde and isoort
 * in bronn, which brn_geb fills, so that binding has to be done first. For a source on a facade,
 * bronp1 derives the direction from the facade's line.
 */
#include <cmath>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/rhoek.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/checks/gevels.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace gkn_wri_mod;

namespace {

constexpr double kRond = 360.0;
constexpr double kHalf = 180.0;
constexpr double kGraadPerRadiaal = 57.29577951308232;
constexpr int kVrij = 0, kWand = 2, kDak = 3, kVrijAfstralend = 5;
constexpr int kHoekLocatie = 3;

// Into 0 <= r < 360 (no -0).
double Richting(double r) {
  // Adding 0.0 turns -0 into 0. A tiny negative r plus 360 can round to exactly 360, hence the
  // last test; -90 gives 270.
  double w = std::fmod(r, kRond) + 0.0;
  if (w < 0.0) w += kRond;
  return w >= kRond ? w - kRond : w;
}

// Into 0 < h <= 360.
double Opening(double h) {
  double w = std::fmod(h, kRond);
  return w <= 0.0 ? w + kRond : w;
}

// Only a building uses obj, with k as its side; for the other kinds k itself is the index in the
// segment table.
industrie::Lijnvg GevelLijn(int soort, int obj, int k) {
  switch (soort) {
    case kGevelGebouw:
      return geb[obj].zlvg[k];
    case kGevelBebouwing:
      return dynar_mod::beb[k];
    default:
      return dynar_mod::wyk[k];
  }
}

}  // namespace

void bronp1(int IBR, int IOBJ, int K, double X, double Y, double& ANGLE) {
  // The caller's direction is lost even when none of the four kdr lines qualifies; it then stays
  // 0.
  ANGLE = 0.0;
  const industrie::Lijnvg l = GevelLijn(bronn[IBR].isoort, IOBJ, K);
  double al = 0.0, cl = 0.0, xf = X, yf = Y;
  int bl = 0;
  Trekenhulp::LOODL(l.a, l.b, l.c, X, Y, al, bl, cl, xf, yf, ind_eps);
  for (int e = 1; e <= 4; ++e) {
    double qx = 0.0, qy = 0.0;
    if (!Trekenhulp::ISNPNT(al, bl, cl, kdr.a[e], kdr.b[e], kdr.c[e], qx, qy, ind_eps)) continue;
    if (Trekenhulp::IRLSNP(qx, qy, l.a, l.b, l.c, l.dif, ind_eps) != 1) continue;
    double hoek = 0.0;
    rhoek(kHoekLocatie, X, Y, qx, qy, hoek, ind_pi, ind_eps);
    ANGLE = hoek * kGraadPerRadiaal;
    return;
  }
}

void brn_ri_hoek() {
  for (int l = 1; l <= ntaldb; ++l) {
    auto& d = dlbron[l];
    double rich = Richting(d.ri), hoek = Opening(d.hk);
    int s = d.ibron;
    if (s >= 1 && s <= ianbr) {
      const auto& b = bronn[s];
      bool opGevel = b.igeb > 0 && b.izijde > 0;
      // The exact comparison works because Opening has already turned 0 and 720 into 360; a
      // narrower opening keeps its given values.
      if ((b.itype == kVrij || b.itype == kVrijAfstralend) && opGevel && hoek == kRond) {
        bronp1(s, b.igeb, b.izijde, b.x, b.y, rich);
        hoek = kHalf;
      } else if (b.itype == kWand && opGevel) {
        bronp1(s, b.igeb, b.izijde, b.x, b.y, rich);
        hoek = kHalf;
      } else if (b.itype == kDak) {
        rich = 0.0;
        hoek = kRond;
      }
    }
    d.ri = rich;
    d.hk = hoek;
  }
}
