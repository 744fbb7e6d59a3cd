/*
 * Gathers the facades of buildings, built-up areas and districts into one list and answers
 * geometric questions about them. GevelVoet gives the foot of a point, which GevelHoek,
 * GevelBereik and GevelWaarde take as input. Gevelzoeker narrows the list by box first, so that
 * the exact tests need to run on nearby facades only.
 */
#include "industrial/prep/checks/gevels.h"

#include <algorithm>
#include <vector>

#include <cmath>

#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

using namespace industrie;

namespace {

Gevel GebouwZijde(int i, int k, const Doos& hoeken) {
  const Gebouwen& b = gkn_wri_mod::geb[i];
  Gevel g{kGevelGebouw, i, k, b.knp[k], b.knp[VolgendeHoek(k)], b.zlvg[k]};
  g.doos = hoeken;
  // A nokp[k] of 5 or 6 is the place of the side's ridge node in knp: with nokp[k] = 6, knok
  // becomes b.knp[6]. Other sides keep nok false, and GevelWaarde then interpolates from corner to
  // corner.
  if (b.lgevel[k] && (b.nokp[k] == 5 || b.nokp[k] == 6)) {
    const Lijnvg& n = b.noklvg;
    g.nok = Trekenhulp::ISNPNT(g.lijn.a, g.lijn.b, g.lijn.c, n.a, n.b, n.c, g.sx, g.sy, ind_eps);
    g.knok = b.knp[b.nokp[k]];
  }
  return g;
}

template <class Seg>
Gevel Segment(int soort, int object, int s, const Seg& seg) {
  Gevel g{soort, object, s, seg.knp[1], seg.knp[2], seg};
  g.doos = LijnstukDoos(g.k1, g.k2);
  return g;
}

}  // namespace

std::vector<Gevel> AlleGevels() {
  using namespace gkn_wri_mod;
  using dynar_mod::beb;
  using dynar_mod::wyk;
  std::vector<Gevel> gevels;
  for (int i = 1; i <= ntalg; ++i) {
    if (!lgeb[i]) continue;
    const Doos hoeken = GebouwDoos(geb[i]);
    for (int k = 1; k <= 4; ++k) gevels.push_back(GebouwZijde(i, k, hoeken));
  }
  if (ntalbb > 0 && polygon_beb.Bestaat()) {
    for (int a = 1; a <= nt_beb; ++a) {
      // The count stored in column 0 is capped at the table's upper bound, so j cannot run past
      // the last column.
      for (int j = 1; j <= std::min<std::int64_t>(polygon_beb(a, 0), polygon_beb.Boven2()); ++j) {
        int s = polygon_beb(a, j);
        if (dynar_mod::lbeb[s]) gevels.push_back(Segment(kGevelBebouwing, a, s, beb[s]));
      }
    }
  }
  if (ntalwk > 0) {
    // Grouping first keeps table order within each district in a single pass over the segments. If
    // segments 1, 2 and 3 belong to districts 2, 1 and 2, the walk becomes 2, 1, 3. Entry 0 stays
    // empty because districts count from 1.
    std::vector<std::vector<int>> leden(static_cast<std::size_t>(std::max(0, nt_wyk)) + 1);
    for (int s = 1; s <= ntalwk; ++s) {
      int w = wyk[s].nrket;
      if (dynar_mod::lwyk[s] && w >= 1 && w <= nt_wyk) leden[static_cast<std::size_t>(w)].push_back(s);
    }
    for (int w = 1; w <= nt_wyk; ++w) {
      for (int s : leden[static_cast<std::size_t>(w)]) gevels.push_back(Segment(kGevelWijk, w, s, wyk[s]));
    }
  }
  return gevels;
}

float GevelWaarde(const Gevel& g, double xf, double yf, const std::function<float(int)>& waarde) {
  float z = 0.0f;
  auto tussen = [&](int k, double x2, double y2, float z2) {
    hgtsnp(knoop_x(k), knoop_y(k), waarde(k), x2, y2, z2, xf, yf, z, ind_eps);
  };
  // On a ridge side the half that holds F decides which corner is used, k1 being tried first. When
  // F lies on neither half, the plain interpolation between the two corners below still gives a
  // value.
  if (g.nok) {
    for (int k : {g.k1, g.k2}) {
      if (Trekenhulp::KNOTSS(xf, yf, knoop_x(k), knoop_y(k), g.sx, g.sy, ind_eps)) {
        tussen(k, g.sx, g.sy, waarde(g.knok));
        return z;
      }
    }
  }
  tussen(g.k1, knoop_x(g.k2), knoop_y(g.k2), waarde(g.k2));
  return z;
}

void GevelVoet(const Gevel& g, double xp, double yp, double& xf, double& yf) {
  double al = 0.0, cl = 0.0;
  int bl = 0;
  xf = xp;
  yf = yp;
  Trekenhulp::LOODL(g.lijn.a, g.lijn.b, g.lijn.c, xp, yp, al, bl, cl, xf, yf, ind_eps);
}

int GevelHoek(const Gevel& g, double xp, double yp, double xf, double yf, float grens) {
  for (int k : {g.k1, g.k2}) {
    double x = knoop_x(k), y = knoop_y(k);
    // The limit is inclusive here: a point exactly `grens` from the corner is still found, whereas
    // GevelBereik refuses a distance equal to `grens`.
    if (afst(xf, yf, 0.0f, x, y, 0.0f) <= static_cast<float>(ind_eps) && afst(xp, yp, 0.0f, x, y, 0.0f) <= grens)
      return k;
  }
  return 0;
}

bool GevelBereik(const Gevel& g, double xp, double yp, double xf, double yf, float grens, double& D) {
  if (!Trekenhulp::KNOTSS(xf, yf, knoop_x(g.k1), knoop_y(g.k1), knoop_x(g.k2), knoop_y(g.k2), ind_eps)) return false;
  // D is written even when the distance then proves too large, but keeps its old value when the
  // foot falls outside the ends.
  D = std::fabs(Trekenhulp::DLL(xp, yp, g.lijn.a, g.lijn.b, g.lijn.c, ind_eps));
  return D < grens;
}

// GevelHoek needs P within `grens` of an end. GevelBereik needs the foot
// within 0.02 of the box of the ends and P less than `grens` from the line;
// the foot lies that far from P, or at most 0.02 % further where the line is
// within 0.02 of horizontal and the foot is taken straight below P (without a
// foot, P itself is tested), which the slack covers for a reach below
// 50 m. Both lie within grens + 0.02 of the box.
double GevelReikwijdte(float grens) { return static_cast<double>(grens) + ind_eps + kDoosSpeling; }

bool GevelBuitenBereik(const Gevel& g, double xp, double yp, float grens) {
  return g.doos.Buiten(xp, yp, GevelReikwijdte(grens));
}

namespace {

// The boxes keep the order of the facades, because Nabij uses the numbers found by the search as
// indices into gevels_.
std::vector<Doos> Dozen(const std::vector<Gevel>& gevels) {
  std::vector<Doos> dozen;
  dozen.reserve(gevels.size());
  for (const Gevel& g : gevels) dozen.push_back(g.doos);
  return dozen;
}

}  // namespace

void Gevelzoeker::Verzamel() {
  // The list and the search are built once; facades switched on or off after the first question
  // are not noticed.
  if (buren_) return;
  gevels_ = AlleGevels();
  buren_.emplace(Dozen(gevels_), GevelReikwijdte(grens_), false);
}

bool Gevelzoeker::Leeg() {
  Verzamel();
  return gevels_.empty();
}

const std::vector<const Gevel*>& Gevelzoeker::Nabij(double x, double y) {
  Verzamel();
  buren_->ZoekPunt(x, y, kandidaten_);
  nabij_.clear();
  // The pointers refer to elements of gevels_, which Verzamel fills once and does not resize
  // afterwards.
  for (int k : kandidaten_) nabij_.push_back(&gevels_[static_cast<std::size_t>(k)]);
  return nabij_;
}
