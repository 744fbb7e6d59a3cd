#include "traffic/model/geometry/un_c_initialisatieroutines.h"

#include <algorithm>

#include "traffic/model/geometry/un_c_rekenhulp.h"
#include "traffic/model/geometry/un_c_straal.h"

namespace {

constexpr double eps = 0.01;
// The box pretest keeps this margin whatever DMIN is.
constexpr double boxmarge = 0.01;

bool BuitenBox(double XP, double YP, const TObjectLijst<Tdataketen>& DD) {
  double xmin = DD[0]->CRD[1]->x;
  double xmax = xmin;
  double ymin = DD[0]->CRD[1]->y;
  double ymax = ymin;
  for (const auto& rand : DD) {
    for (const Tgkcoord* p : rand->CRD) {
      xmin = std::min(xmin, p->x);
      xmax = std::max(xmax, p->x);
      ymin = std::min(ymin, p->y);
      ymax = std::max(ymax, p->y);
    }
  }
  return XP < xmin - boxmarge || XP > xmax + boxmarge || YP < ymin - boxmarge ||
         YP > ymax + boxmarge;
}

// One ray against all edges: -1 undecided, otherwise the final PT_LOC.
int StraalTest(Tstraal& straal, const TObjectLijst<Tdataketen>& DD, const Tgkcoord*& KPP,
               int& NLL) {
  for (const auto& rand : DD) {
    const Tgkcoord& p1 = *rand->CRD[1];
    const Tgkcoord& p2 = *rand->CRD[2];
    if (const int eind = straal.EindBijPunt(p1, p2); eind != 0) {
      KPP = rand->CRD[eind];
      NLL = rand->NRL;
      return 3;
    }
    double xs = 0;
    double ys = 0;
    const Tgklijnvg& s = straal.lijn();
    if (!Trekenhulp::ISNPNT(rand->A, rand->B, rand->C, s.a, s.b, s.c, xs, ys, eps)) continue;
    if (straal.OpRand(xs, ys, p1, p2)) {
      NLL = rand->NRL;
      return 2;
    }
  }
  return straal.Uitslag();
}

}  // namespace

void TinitialisatieRoutines::TST_PT(double XP, double YP, const TObjectLijst<Tdataketen>& DD,
                                    int& PT_LOC, const Tgkcoord*& KPP, int& NLL, double DMIN) {
  PT_LOC = 0;
  if (DD.Count() < 2 || BuitenBox(XP, YP, DD)) return;
  KPP = nullptr;
  NLL = 0;
  PT_LOC = Tstraal::EersteBeslissing(
      XP, YP, DMIN, [&](Tstraal& straal) { return StraalTest(straal, DD, KPP, NLL); });
}
