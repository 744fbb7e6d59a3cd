#include "traffic/calc/run/un_c_rastercheck.h"

#include <algorithm>

#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double Tolerantie = 0.01;

// The distance from a point to a segment: the plan distance to the foot of
// the perpendicular, and whether that foot lies within the segment.
struct TSegmentafstand {
  bool binnen;
  float d;
};

TSegmentafstand Segmentafstand(const Trijlijn& lijn, int j, double X1, double Y1) {
  const Tgkcoord& p1 = lijn.crd(j);
  const Tgkcoord& p2 = lijn.crd(j + 1);
  Tgklijnvg loodlijn;
  double xf = X1;
  double yf = Y1;
  Trekenhulp::LOODL(lijn.lvg(j), X1, Y1, loodlijn, xf, yf, Tolerantie);
  return {Trekenhulp::KNOTSS(xf, yf, p1.x, p1.y, p2.x, p2.y, Tolerantie),
          static_cast<float>(Trekenhulp::PlanAfstand(X1, Y1, xf, yf))};
}

// The values of one coordinate within the tolerance of the point and of the
// extent of the segment from a to b.
struct TBereik {
  double laag;
  double hoog;
};

TBereik Bereik(double punt, double a, double b) {
  return {std::max(punt, std::min(a, b)) - Tolerantie, std::min(punt, std::max(a, b)) + Tolerantie};
}

// The trace takes the direction from the point to the vertices of a segment
// and to the crossings of its half-lines with the segment's line that lie
// within the segment's box widened by the tolerance; a vertex or a part of
// that line within the tolerance of the point in x and in y could be one of
// them.
bool OpSegment(const Trijlijn& lijn, int j, double X1, double Y1) {
  const Tgkcoord& p1 = lijn.crd(j);
  const Tgkcoord& p2 = lijn.crd(j + 1);
  if (Trekenhulp::VGLKP(X1, Y1, p1.x, p1.y, Tolerantie) || Trekenhulp::VGLKP(X1, Y1, p2.x, p2.y, Tolerantie)) {
    return true;
  }
  const TBereik x = Bereik(X1, p1.x, p2.x);
  const TBereik y = Bereik(Y1, p1.y, p2.y);
  if (x.laag > x.hoog || y.laag > y.hoog) return false;
  const Tgklijnvg& l = lijn.lvg(j);
  if (l.b == 0) {
    const double xl = -l.c / l.a;
    return xl >= x.laag && xl <= x.hoog;
  }
  const double ylaag = -(l.a * x.laag + l.c) / l.b;
  const double yhoog = -(l.a * x.hoog + l.c) / l.b;
  return std::max(ylaag, yhoog) >= y.laag && std::min(ylaag, yhoog) <= y.hoog;
}

bool BinnenAfstand(const Trijlijn& lijn, int j, double X1, double Y1, float afstand, const TSegmentafstand& s) {
  if (afstand <= 0) return true;
  if (s.binnen) return s.d <= afstand;
  const Tgkcoord& p1 = lijn.crd(j);
  const Tgkcoord& p2 = lijn.crd(j + 1);
  return static_cast<float>(Trekenhulp::PlanAfstand(X1, Y1, p1.x, p1.y)) <= afstand ||
         static_cast<float>(Trekenhulp::PlanAfstand(X1, Y1, p2.x, p2.y)) <= afstand;
}

// Hands every segment j of every participating driving line to bij, until
// bij returns true; true when it did.
template <class Tbij>
bool ZoekSegment(const Tgkmodel& model, Tbij bij) {
  for (int i = 0; i < model.rijlijnen.Count(); ++i) {
    const Trijlijn& lijn = *model.rijlijnen[i];
    if (!lijn.doetmee) continue;
    for (int j = 0; j + 1 < lijn.AantalPunten(); ++j) {
      if (bij(lijn, j)) return true;
    }
  }
  return false;
}

}  // namespace

bool PuntOpRijlijn(const Tgkmodel& model, double X1, double Y1) {
  return ZoekSegment(model, [&](const Trijlijn& lijn, int j) { return OpSegment(lijn, j, X1, Y1); });
}

bool RasterpuntNabijRijlijn(const Tgkmodel& model, double X1, double Y1, float afstand) {
  bool nabij = false;
  const bool op = ZoekSegment(model, [&](const Trijlijn& lijn, int j) {
    if (OpSegment(lijn, j, X1, Y1)) return true;
    if (!nabij) nabij = BinnenAfstand(lijn, j, X1, Y1, afstand, Segmentafstand(lijn, j, X1, Y1));
    return false;
  });
  return !op && nabij;
}
