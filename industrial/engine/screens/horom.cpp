/*
 * Passes the corner and end points of a crossed obstacle to horom1, which keeps the largest
 * detours and widths in one Omweg. horom chooses the points by the obstacle's kind; for buildings,
 * screens and built-up areas omweg_keten then adds the chain's members, calling back the omweg_
 * functions defined here. Because the results are maxima, a node shared by two segments may be
 * passed twice without changing them.
 */
#include "industrial/engine/screens/horom.h"

#include "industrial/engine/screens/omweg_keten.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/par_lyn.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using namespace gkn_wri_mod;

// Holds references only, so it must not outlive the call that builds it.
struct Omwegvraag {
  const indus_mod::Schermdata& s;
  const indus_mod::Rflpad& pad;
  const Schermpad& ends;
  Omweg& o;
  void Knoop(int k) const { horom1(knoop_x(k), knoop_y(k), s, pad, ends, o); }
  // Both end nodes of a segment.
  void Segment(const industrie::Lijnstuk& l) const {
    Knoop(l.knp[1]);
    Knoop(l.knp[2]);
  }
};

// The two points of a tank's circle on the perpendicular to the leg through
// its centre.
void Tank(const Omwegvraag& v, int it) {
  const int k = tank[it].knp;
  const double xc = knoop_x(k), yc = knoop_y(k);
  const float r = 0.5f * tank[it].diam;
  const Beenlijn l = LijnVanBeen(v.pad, v.s.ipoot);
  double al = 0.0, cl = 0.0, xf = xc, yf = yc;
  int bl = 0;
  Trekenhulp::LOODL(l.a, l.b, l.c, xc, yc, al, bl, cl, xf, yf, ind_eps);
  // The constant of the line through the centre parallel to the leg; shifted by -r and r it cuts
  // the perpendicular at the two circle points.
  const double door_midden = -(l.a * xc + l.b * yc);
  for (float d : {-r, r}) {
    double cp = 0.0, x = 0.0, y = 0.0;
    par_lyn(l.a, l.b, door_midden, d, cp);
    if (Trekenhulp::ISNPNT(l.a, l.b, cp, al, bl, cl, x, y, ind_eps)) horom1(x, y, v.s, v.pad, v.ends, v.o);
  }
}

// Takes every active segment with the crossed segment's nrket, whatever its height, by scanning
// the whole table.
void Wijkgevel(const Omwegvraag& v, int iw) {
  const int keten = dynar_mod::wyk[iw].nrket;
  for (int j = 1; j <= ntalwk; ++j) {
    if (dynar_mod::lwyk[j] && dynar_mod::wyk[j].nrket == keten) v.Segment(dynar_mod::wyk[j]);
  }
}

}  // namespace

void omweg_bebouwing(int ia, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
                     const Schermpad& ends, Omweg& o) {
  const Omwegvraag v{s, pad, ends, o};
  // Entry 0 of an area's row holds its number of segments; the segments follow from 1.
  for (int j = 1; j <= polygon_beb(ia, 0); ++j) {
    const int seg = polygon_beb(ia, j);
    if (dynar_mod::lbeb[seg]) v.Segment(dynar_mod::beb[seg]);
  }
}

void omweg_gebouw(int ig, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
                  const Schermpad& ends, Omweg& o) {
  const Omwegvraag v{s, pad, ends, o};
  for (int k = 1; k <= 4; ++k) v.Knoop(geb[ig].knp[k]);
}

void omweg_scherm(int is, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
                  const Schermpad& ends, Omweg& o) {
  Omwegvraag{s, pad, ends, o}.Segment(sch[is]);
}

Omweg horom(const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad, const Schermpad& ends) {
  Omweg o;
  const Omwegvraag v{s, pad, ends, o};
  switch (s.isrt) {
    case kObstGebouw:
      // The building's own points must be passed here, since omweg_keten skips the crossed
      // element.
      omweg_gebouw(s.nr, s, pad, ends, o);
      omweg_keten(geb[s.nr].glket, s, pad, ends, o);
      break;
    case kObstScherm:
      omweg_scherm(s.nr, s, pad, ends, o);
      omweg_keten(sch[s.nr].glket, s, pad, ends, o);
      break;
    case kObstTank:
      Tank(v, s.nr);
      break;
    case kObstWijk:
      Wijkgevel(v, s.nr);
      break;
    case kObstBebouwing:
      // s.nr is a facade segment here: nrket gives its area, glket its chain.
      omweg_bebouwing(dynar_mod::beb[s.nr].nrket, s, pad, ends, o);
      omweg_keten(dynar_mod::beb[s.nr].glket, s, pad, ends, o);
      break;
    default:
      break;
  }
  return o;
}
