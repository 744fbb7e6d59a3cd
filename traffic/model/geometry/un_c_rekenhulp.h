#pragma once
// Plane geometry of the model: line equations, distances, sides,
// intersections, box tests, direction angles, mirror images and octave-band
// sums. A line is a*x + b*y + c = 0 with an integer b; nothing normalises the
// coefficients. Every test with a tolerance takes it as an argument, so that
// callers with other tolerances can share these operations. No state is kept:
// all threads may call them at once.
#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/geometry/un_c_gklijnvg.h"
#include "traffic/model/core/un_oktaaf.h"

class Trekenhulp {
 public:
  Trekenhulp() = delete;

  // Line through P1 and P2: b = 1 and a = -slope, or the vertical x = X1
  // (a = 1, b = 0) when the x values differ by less than EPS.
  static void lijnvg(double X1, double Y1, double X2, double Y2, double& A, int& B, double& C,
                     double EPS);
  static void BepaalLijnvergelijking(Tgklijnvg& lijnvg, const Tgkcoord& crd1, const Tgkcoord& crd2,
                                     double EPS);
  // Real coefficients A = Y2 - Y1, B = X1 - X2: positive on the right of P1->P2.
  static void LIJNVGABC(double X1, double Y1, double X2, double Y2, double& A, double& B, double& C);

  // Signed distance of (X, Y) from the line; 9999 for a degenerate line.
  static double DLL(double X, double Y, double A, int B, double C, double EPS);
  static double DLL(double X, double Y, const Tgklijnvg& lv, double EPS);

  // -1 on the line, 0 on the side that DIF names, 1 on the other side.
  static int IRLSNP(double X, double Y, double A, int B, double C, int DIF, double EPS);
  static int IRLSNP(double X, double Y, const Tgklijnvg& L, double EPS);

  // Intersection of two lines; false for (nearly) parallel lines.
  static bool ISNPNT(double A1, int B1, double C1, double A2, int B2, double C2, double& X,
                     double& Y, double EPS);
  static bool ISNPNT(const Tgklijnvg& LV1, const Tgklijnvg& LV2, double& X, double& Y, double EPS);

  // 0 when within DELTA, -1 when G1 is the smaller, 1 when it is the larger.
  static int IVGLG(double G1, double G2, double DELTA);
  // The two points lie within DELTA of each other in x and in y.
  static bool VGLKP(double X1, double Y1, double X2, double Y2, double DELTA);
  // (X, Y) lies in the axis-parallel box of P1-P2 widened by EPS.
  static bool KNOTSS(double X, double Y, double X1, double Y1, double X2, double Y2, double EPS);

  // Perpendicular through P on the line and its foot (XVP, YVP). The result
  // is that of the intersection; on failure the foot is left as it was.
  static bool LOODL(double A, int B, double C, double XP, double YP, double& AL, int& BL,
                    double& CL, double& XVP, double& YVP, double EPS);
  static bool LOODL(const Tgklijnvg& L, double XP, double YP, Tgklijnvg& LL, double& XVP,
                    double& YVP, double EPS);

  // Segment P1-P2 lies on the line (A, B, C) of segment L-R and overlaps it
  // in more than one point.
  static bool TST_SAMENVAL(double XL, double YL, double XR, double YR, double A, int B, double C,
                           double X1, double Y1, double X2, double Y2, double EPS);
  static bool TST_SAMENVAL(double XL, double YL, double XR, double YR, const Tgklijnvg& lvg,
                           double X1, double Y1, double X2, double Y2, double EPS);
  // The same with the answer as 1 or 0 in an argument after EPS.
  static void TST_SAMENVAL(double XL, double YL, double XR, double YR, double A, int B, double C,
                           double X1, double Y1, double X2, double Y2, double EPS, int& samen);

  // Line of the directed segment P1->P2 and its direction flag.
  static void LVG_IDIF_R(double X1, double Y1, double X2, double Y2, double& AA, int& BB, double& CC,
                         int& DIF);
  static void LVG_IDIF_R(const Tgkcoord& crd1, const Tgkcoord& crd2, Tgklijnvg& lijnvg);

  // Line through (X, Y) with direction angle BETA: b = -1 and a = slope.
  static void LIJNV2(double BETA, double X, double Y, double& A, int& B, double& C);
  static void LIJNV2(double BETA, const Tgkcoord& CRD, double& A, int& B, double& C);

  // Direction angle of P1->P2 in [0, 2pi); throws for coinciding points.
  static double Rhoek(double X1, double Y1, double X2, double Y2, double EPS);
  static double Rhoek(const Tgkcoord& C1, const Tgkcoord& C2, double EPS);
  // The same without throwing: ERR_CODE 1 for coinciding points.
  static float G_HOEK(double X1, double Y1, double X2, double Y2, double EPS, int& ERR_CODE);

  // The angle between two direction angles in degrees, 0 to 180.
  static double IngeslotenHoek(double r1, double r2);
  // Angle at A between AB and AC in degrees, 0 to 180.
  static void ZICHO(double XA, double YA, double XB, double YB, double XC, double YC, double& ALFA,
                    double EPS);
  // The same without throwing: ERR_CODE 1 for A = B, 2 for A = C, 3 for both.
  static void ZICHT_H(double XA, double YA, double XB, double YB, double XC, double YC,
                      double& ALFA, double EPS, int& ERR_CODE);

  static double afst(double X1, double Y1, float Z1, double X2, double Y2, float Z2);
  // Distance in the plane.
  static double PlanAfstand(double X1, double Y1, double X2, double Y2);
  static double kwadraatafstand(double X1, double Y1, float Z1, double X2, double Y2, float Z2);

  // Height at (X, Y) interpolated along P1-P2 by its plan distance from P1.
  static void HGTSNP(double X1, double Y1, float Z1, double X2, double Y2, float Z2, double X,
                     double Y, float& z, double EPS);

  // Squared distance of K from segment A-B; 1e33 when the foot of the
  // perpendicular falls outside the segment.
  static double KwadraatAfstandTotLijn(double XA, double YA, double XB, double YB, double XXK,
                                       double YYK);

  // Segment A-B shifted sideways by afstand: draairichting 1 to the left of
  // A->B, -1 to the right.
  static bool NieuwPuntOpAfstand(double XA, double YA, double XB, double YB, double afstand,
                                 int draairichting, double& XAN, double& YAN, double& XBN,
                                 double& YBN);

  // Mirror image of P1 in the line (ASP, BSP, CSP), the side it lies on, and
  // the line from the image to P2. P1 is moved off P2 first when they nearly
  // coincide; the moved point is written back.
  static void SPIEG(double ASP, int BSP, double CSP, double& X1, double& Y1, double X2, double Y2,
                    double& ABIS, int& BBIS, double& CBIS, int& DIF, double EPS);

  // 1 the segments cross, 2 they lie on one another, 0 neither.
  static int SnijdtOfValtSamen(double XA1, double YA1, double XA2, double YA2, const Tgklijnvg& lvgA,
                               double xB1, double yB1, double xB2, double yB2,
                               const Tgklijnvg& lvgB, double EPS, double DELTA);

  // Intersection of the lines through the two segments (not tested against
  // the segments themselves).
  static bool SnijpuntXY(double X1a, double Y1a, double X1b, double Y1b, double X2a, double Y2a,
                         double X2b, double Y2b, double& Xs, double& Ys);

  // Energetic total of the eight bands above the floor ZNA; ZNA when none is.
  static float TOTNIV(const Toktaaf& SNIV, float ZNA);
  static void initoktaaf(Toktaaf& oktaaf, float waarde);

  static bool OverlappenLijnstukken(double xas, double yas, double xae, double yae, double xbs,
                                    double ybs, double xbe, double ybe);
  static bool OverlappenLijnstukken2(double xas, double yas, double xae, double yae, double xbs,
                                     double ybs, double xbe, double ybe);
  static bool LijnstukKanLijnSnijden(const Tgklijnvg& lbis, double xas, double yas, double xae,
                                     double yae);
};
