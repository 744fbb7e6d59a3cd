/*
 * Constructs a trial point beside a line piece: the perpendicular from the midpoint is intersected
 * with a parallel of the line at distance D. ProefPunt tries D first and turns to -D when the side
 * found differs from the flag `dif`.
 */
#include "industrial/prep/common/prep_hulp.h"

#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/par_lyn.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

void Kandidaat(const industrie::Lijnvg& L, double AL, int BL, double CL, float D, double& XP, double& YP) {
  double c2 = 0.0;
  par_lyn(L.a, L.b, L.c, D, c2);
  Trekenhulp::ISNPNT(L.a, L.b, c2, AL, BL, CL, XP, YP, ind_eps);
}

}  // namespace

void ProefPunt(double X1, double Y1, double X2, double Y2, const industrie::Lijnvg& L, float D,
               double& XP, double& YP) {
  double xm = 0.5 * (X1 + X2), ym = 0.5 * (Y1 + Y2);
  double al = 0.0, cl = 0.0, xf = xm, yf = ym;
  int bl = 0;
  Trekenhulp::LOODL(L.a, L.b, L.c, xm, ym, al, bl, cl, xf, yf, ind_eps);
  XP = xm;
  YP = ym;
  Kandidaat(L, al, bl, cl, D, XP, YP);
  int kant = Trekenhulp::IVGLG(Trekenhulp::DLL(XP, YP, L.a, L.b, L.c, ind_eps), 0.0, ind_eps);
  if (kant != L.dif) Kandidaat(L, al, bl, cl, -D, XP, YP);
}
