/*
 * Locates a point against loose edges: a bounding box settles distant points cheaply, and
 * Tstraal::Ligging decides the rest, fetching each edge by index through a callback.
 */
#include "traffic/model/geometry/un_c_initialisatieroutines.h"

#include <algorithm>

#include "traffic/model/geometry/un_c_straal.h"

namespace {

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
  // With xmax 10, x = 10.005 still goes on to the ray test; 10.02 is outside.
  return XP < xmin - boxmarge || XP > xmax + boxmarge || YP < ymin - boxmarge ||
         YP > ymax + boxmarge;
}

}  // namespace

void TinitialisatieRoutines::TST_PT(double XP, double YP, const TObjectLijst<Tdataketen>& DD,
                                    int& PT_LOC, const Tgkcoord*& KPP, int& NLL, double DMIN) {
  PT_LOC = 0;
  // The count is tested first because BuitenBox reads DD[0]. On this return only PT_LOC is set;
  // KPP and NLL keep the caller's values.
  if (DD.Count() < 2 || BuitenBox(XP, YP, DD)) return;
  const Tstraalligging l = Tstraal::Ligging(XP, YP, DMIN, DD.Count(), [&DD](int i) {
    const Tdataketen& rand = *DD[i];
    return Tstraalrand{rand.CRD[1], rand.CRD[2], rand.NRL, rand.NRL, rand.NRL};
  });
  PT_LOC = l.PT_LOC;
  KPP = l.KPP;
  NLL = l.NLL;
}
