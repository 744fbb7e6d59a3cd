#include "traffic/calc/run/un_c_rastercheck.h"

#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double Tolerantie = 0.01;
constexpr float OpDeLijn = 0.01F;

// A point within this of a segment lies on the driving line.
struct TSegmentafstand {
  bool binnen;  // the foot of the perpendicular lies within the segment
  float d;      // plan distance to that foot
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

bool OpSegment(const TSegmentafstand& s) { return s.binnen && s.d <= OpDeLijn; }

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
  return ZoekSegment(model, [&](const Trijlijn& lijn, int j) { return OpSegment(Segmentafstand(lijn, j, X1, Y1)); });
}

bool RasterpuntNabijRijlijn(const Tgkmodel& model, double X1, double Y1, float afstand) {
  bool nabij = false;
  const bool op = ZoekSegment(model, [&](const Trijlijn& lijn, int j) {
    const TSegmentafstand s = Segmentafstand(lijn, j, X1, Y1);
    if (OpSegment(s)) return true;
    if (!nabij) nabij = BinnenAfstand(lijn, j, X1, Y1, afstand, s);
    return false;
  });
  return !op && nabij;
}
