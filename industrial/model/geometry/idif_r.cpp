/*
 * Builds a line through P1, drops P2 onto it and reports on which side of (A, B, C) the foot
 * falls; idif_r derives the direction, idif_voet does the rest.
 */
#include "industrial/model/geometry/idif_r.h"

#include "industrial/model/geometry/lijnv2.h"
#include "industrial/model/geometry/rhoek.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double eenTiende = static_cast<double>(0.1f);

}  // namespace

int idif_voet(double BETA, double X1, double Y1, double X2, double Y2, double A, int B, double C,
              double PI, double REF, double EPS) {
  double ar = 0;
  int br = 0;
  double cr = 0;
  lijnv2(BETA, X1, Y1, ar, br, cr, PI, EPS);
  double al = 0;
  int bl = 0;
  double cl = 0;
  double xf = X2;
  double yf = Y2;
  Trekenhulp::LOODL(ar, br, cr, X2, Y2, al, bl, cl, xf, yf, EPS);
  return Trekenhulp::IVGLG(Trekenhulp::DLL(xf, yf, A, B, C, EPS), REF, EPS);
}

int idif_r(double X1, double Y1, double X2, double Y2, double A, int B, double C, double PI,
           double REF, double EPS) {
  double beta = 0;
  rhoek(2, X1, Y1, X2, Y2, beta, PI, EPS);
  beta -= eenTiende * PI;
  // rhoek gives an angle from 0 up to 2*PI, so one added turn is enough: 0.05*PI becomes -0.05*PI
  // and then 1.95*PI.
  if (beta < 0) beta += 2 * PI;
  return idif_voet(beta, X1, Y1, X2, Y2, A, B, C, PI, REF, EPS);
}
