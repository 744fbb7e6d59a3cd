#include "traffic/model/un_c_initialisatieroutines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "traffic/model/un_c_rekenhulp.h"

namespace {

constexpr double eps = 0.01;
// The box pretest keeps this margin whatever DMIN is.
constexpr double boxmarge = 0.01;
constexpr int aantalstralen = 180;
constexpr double straallengte = 1000;

struct Lijn {
  double a = 0;
  int b = 0;
  double c = 0;
};

// One ray from P: its line, its direction flag and the perpendicular through
// P that splits the line into the ray and its backward half.
struct Straal {
  Lijn lijn;
  int dif = 0;
  Lijn loodlijn;
};

Straal MaakStraal(int k, double XP, double YP) {
  // Ray 1 points to +y; each next ray is turned one degree clockwise.
  const double a = (k - 1) * std::numbers::pi / 180;
  Straal s;
  Trekenhulp::LVG_IDIF_R(XP, YP, XP + straallengte * std::sin(a), YP + straallengte * std::cos(a),
                         s.lijn.a, s.lijn.b, s.lijn.c, s.dif);
  double xvp = XP;
  double yvp = YP;
  Trekenhulp::LOODL(s.lijn.a, s.lijn.b, s.lijn.c, XP, YP, s.loodlijn.a, s.loodlijn.b, s.loodlijn.c,
                    xvp, yvp, eps);
  return s;
}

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

// A point lies strictly on the ray's direction side of its line.
bool AanStraalzijde(const Tgkcoord& p, const Straal& s) {
  return Trekenhulp::IRLSNP(p.x, p.y, s.lijn.a, s.lijn.b, s.lijn.c, s.dif, eps) == 0;
}

// A crossing at an end of the edge counts only when the other end leaves on
// the ray's direction side, so that a vertex whose two edges stay on one side
// counts twice or not at all, and one whose edges go to both sides once.
bool TeltMee(double xs, double ys, const Tdataketen& rand, const Straal& s) {
  const Tgkcoord& p1 = *rand.CRD[1];
  const Tgkcoord& p2 = *rand.CRD[2];
  if (Trekenhulp::VGLKP(xs, ys, p1.x, p1.y, eps)) return AanStraalzijde(p2, s);
  if (Trekenhulp::VGLKP(xs, ys, p2.x, p2.y, eps)) return AanStraalzijde(p1, s);
  return true;
}

// One ray against all edges: -1 undecided, otherwise the final PT_LOC.
int StraalTest(int k, double XP, double YP, const TObjectLijst<Tdataketen>& DD,
               const Tgkcoord*& KPP, int& NLL, double DMIN) {
  const Straal s = MaakStraal(k, XP, YP);
  int voor = 0;
  int achter = 0;
  for (const auto& rand : DD) {
    for (const Tgkcoord* p : rand->CRD) {
      if (Trekenhulp::VGLKP(XP, YP, p->x, p->y, DMIN)) {
        KPP = p;
        NLL = rand->NRL;
        return 3;
      }
    }
    double xs = 0;
    double ys = 0;
    if (!Trekenhulp::ISNPNT(rand->A, rand->B, rand->C, s.lijn.a, s.lijn.b, s.lijn.c, xs, ys, eps))
      continue;
    const Tgkcoord& p1 = *rand->CRD[1];
    const Tgkcoord& p2 = *rand->CRD[2];
    if (!Trekenhulp::KNOTSS(xs, ys, p1.x, p1.y, p2.x, p2.y, eps)) continue;
    if (Trekenhulp::VGLKP(xs, ys, XP, YP, DMIN)) {
      NLL = rand->NRL;
      return 2;
    }
    if (!TeltMee(xs, ys, *rand, s)) continue;
    const double d = Trekenhulp::DLL(xs, ys, s.loodlijn.a, s.loodlijn.b, s.loodlijn.c, eps);
    if (d > 0) ++voor;
    if (d < 0) ++achter;
  }
  if (voor % 2 == 0 && achter % 2 == 0) return 0;
  if (voor % 2 == 1 && achter % 2 == 1) return 1;
  return -1;
}

}  // namespace

void TinitialisatieRoutines::TST_PT(double XP, double YP, const TObjectLijst<Tdataketen>& DD,
                                    int& PT_LOC, const Tgkcoord*& KPP, int& NLL, double DMIN) {
  PT_LOC = 0;
  if (DD.Count() < 2 || BuitenBox(XP, YP, DD)) return;
  PT_LOC = -1;
  KPP = nullptr;
  NLL = 0;
  for (int k = 1; k <= aantalstralen && PT_LOC == -1; ++k) {
    PT_LOC = StraalTest(k, XP, YP, DD, KPP, NLL, DMIN);
  }
}
