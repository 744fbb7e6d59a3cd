#include "industrial/model/geometry/tst_pt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "industrial/model/geometry/doos.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/lvg_idif_r.h"
#include "industrial/model/geometry/nabij.h"
#include "industrial/model/messages/programma_stop.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr int aantalStralen = 180;
constexpr double straalLengte = 1000.0;
constexpr float graadFractie = 1.0f / 180.0f;

struct Punt {
  double x = 0.0;
  double y = 0.0;
};

Punt Knoop(int k) { return {knoop_x(k), knoop_y(k)}; }

// P lies farther outside the box of all end points than `marge`, and so
// farther from every edge.
bool BuitenDoos(double XP, double YP, std::span<const Lijnstukken> lijst, int N, double marge) {
  Doos d;
  for (int i = 0; i < N; ++i) {
    d.NeemKnoop(lijst[i].k1);
    d.NeemKnoop(lijst[i].k2);
  }
  return d.Buiten(XP, YP, marge);
}

// One ray from P: its line with side flag and the perpendicular through P
// that splits it into a positive and a negative half.
struct Straal {
  double a = 0.0, c = 0.0;
  int b = 0, dif = 0;
  double al = 0.0, cl = 0.0;
  int bl = 0;
};

Straal MaakStraal(double XP, double YP, int k, double tol) {
  double theta = static_cast<double>(static_cast<float>(k - 1) * graadFractie) * ind_pi;
  Straal s;
  lvg_idif_r(XP, YP, XP + straalLengte * std::sin(theta), YP + straalLengte * std::cos(theta), s.a,
             s.b, s.c, s.dif);
  double xv = XP, yv = YP;
  Trekenhulp::LOODL(s.a, s.b, s.c, XP, YP, s.al, s.bl, s.cl, xv, yv, tol);
  return s;
}

// A crossing through an end point of the edge counts only when the edge's
// other end lies on the reference side of the ray, so that a corner shared by
// two edges is counted once.
bool TeltKruising(const Straal& s, Punt S, Punt E1, Punt E2, double tol) {
  auto kant = [&](Punt E) { return Trekenhulp::IVGLG(Trekenhulp::DLL(E.x, E.y, s.a, s.b, s.c, tol), 0, tol); };
  if (Trekenhulp::VGLKP(S.x, S.y, E1.x, E1.y, tol)) return kant(E2) == s.dif;
  if (Trekenhulp::VGLKP(S.x, S.y, E2.x, E2.y, tol)) return kant(E1) == s.dif;
  return true;
}

enum class Uitkomst { Onbeslist, Binnen, Buiten };

// P within EPS of a corner (IRES 3) or, farther from every corner, of an
// edge (IRES 2), measured as a distance in the plan; the first edge in list
// order that has it answers.
bool OpOmtrek(double XP, double YP, std::span<const Lijnstukken> lijst, int N, double EPS, int& IRES, int& KNP,
              int& IOBJ) {
  for (int i = 0; i < N; ++i) {
    const Lijnstukken& l = lijst[i];
    for (int knoop : {l.k1, l.k2}) {
      if (!NabijLijnstuk(XP, YP, knoop, knoop, EPS)) continue;
      IRES = kPtOpHoek;
      KNP = knoop;
      IOBJ = l.nr;
      return true;
    }
  }
  for (int i = 0; i < N; ++i) {
    const Lijnstukken& l = lijst[i];
    if (!NabijLijnstuk(XP, YP, l.k1, l.k2, EPS)) continue;
    IRES = kPtOpZijde;
    IOBJ = l.nr;
    return true;
  }
  return false;
}

// Casts one ray from P, which lies farther than tol from every edge: inside
// when both halves cross the outline an odd number of times, outside when
// both an even number.
Uitkomst VolgStraal(double XP, double YP, std::span<const Lijnstukken> lijst, int N, int k, double tol) {
  Straal s = MaakStraal(XP, YP, k, tol);
  int positief = 0, negatief = 0;
  for (int i = 0; i < N; ++i) {
    const Lijnstukken& l = lijst[i];
    Punt E1 = Knoop(l.k1), E2 = Knoop(l.k2);
    Punt S;
    if (!Trekenhulp::ISNPNT(l.a, l.b, l.c, s.a, s.b, s.c, S.x, S.y, tol)) continue;
    if (!Trekenhulp::KNOTSS(S.x, S.y, E1.x, E1.y, E2.x, E2.y, tol)) continue;
    if (!TeltKruising(s, S, E1, E2, tol)) continue;
    double d = Trekenhulp::DLL(S.x, S.y, s.al, s.bl, s.cl, tol);
    if (d > 0) ++positief;
    if (d < 0) ++negatief;
  }
  bool pOneven = positief % 2 == 1, nOneven = negatief % 2 == 1;
  if (pOneven && nOneven) return Uitkomst::Binnen;
  if (!pOneven && !nOneven) return Uitkomst::Buiten;
  return Uitkomst::Onbeslist;
}

[[noreturn]] void StopOnbeslist() {
  std::fputs(" controleer routine TST_PT\n", stdout);
  std::fflush(stdout);
  std::fputs("controleer routine TST_PT\n", stderr);
  programma_stop();
}

}  // namespace

void tst_pt(double XP, double YP, std::span<const Lijnstukken> lijst, int N, int& IRES,
            int& KNP, int& IOBJ, double EPS) {
  IRES = kPtBuiten;
  N = std::min(N, static_cast<int>(lijst.size()));
  if (N <= 1) return;
  // The box is widened by the tolerance of the outline as well, so that a
  // point within it of an edge is on that edge whichever way the outline runs.
  if (BuitenDoos(XP, YP, lijst, N, std::max(EPS, ind_eps))) return;
  KNP = 0;
  IOBJ = 0;
  if (OpOmtrek(XP, YP, lijst, N, EPS, IRES, KNP, IOBJ)) return;
  const double tol = std::min(EPS, ind_eps);
  for (int k = 1; k <= aantalStralen; ++k) {
    Uitkomst u = VolgStraal(XP, YP, lijst, N, k, tol);
    if (u != Uitkomst::Onbeslist) {
      IRES = u == Uitkomst::Binnen ? kPtBinnen : kPtBuiten;
      return;
    }
  }
  StopOnbeslist();
}
