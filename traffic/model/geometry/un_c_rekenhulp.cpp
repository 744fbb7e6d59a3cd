/*
 * Computes plane geometry on lines held as a, b, c and on segments given by their ends. lijnvg and
 * LIJNV2 make coefficients from points or from a direction; DLL, IRLSNP and ISNPNT then measure,
 * choose a side or intersect with them. Larger operations build on these: LOODL intersects a line
 * with its perpendicular, SPIEG mirrors through the foot LOODL finds, and SnijdtOfValtSamen joins
 * ISNPNT with the box test KNOTSS.
 */
#include "traffic/model/geometry/un_c_rekenhulp.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "platform/opmaak.h"

namespace {

constexpr double pi = std::numbers::pi;
// The fixed tolerance of the operations that take none.
constexpr double vasteTolerantie = 0.01;
constexpr double geenAfstand = 1e33;
constexpr double ontaardeLijn = 9999;

bool Samenvallend(double dX, double dY, double EPS) {
  return std::fabs(dX) <= EPS && std::fabs(dY) <= EPS;
}

// Direction angle of (dX, dY) for a vector that is longer than EPS in x or y.
double Richting(double dX, double dY, double EPS) {
  // atan covers only the right half-plane, so a vector pointing left gets pi added and one
  // pointing right and down 2*pi. For (-1, 1) atan gives -pi/4 and the result is 3*pi/4.
  if (std::fabs(dX) > EPS) {
    double hoek = std::atan(dY / dX);
    if (dX < 0) return hoek + pi;
    return hoek < 0 ? hoek + 2 * pi : hoek;
  }
  return dY > EPS ? pi / 2 : 3 * pi / 2;
}

bool IsRichtingVerticaal(double BETA) {
  constexpr double marge = 1e-10;
  for (double verticaal : {-pi / 2, -3 * pi / 2, pi / 2, 3 * pi / 2}) {
    if (std::fabs(BETA - verticaal) < marge) return true;
  }
  return false;
}

// Which end of L-R the point coincides with: 1 for L, 2 for R, 0 neither.
int GedeeldEind(double X, double Y, double XL, double YL, double XR, double YR, double EPS) {
  if (Trekenhulp::VGLKP(X, Y, XL, YL, EPS)) return 1;
  if (Trekenhulp::VGLKP(X, Y, XR, YR, EPS)) return 2;
  return 0;
}

// The difference of two points.
struct Verschil {
  double x;
  double y;
};

// Tests the bare residual, not a distance: with b = 1 it is the difference in y, so on a line of
// slope 3 an EPS of 0.01 allows a perpendicular distance of about 0.0032.
bool BuitenLijn(double X, double Y, double A, int B, double C, double EPS) {
  return std::fabs(A * X + B * Y + C) > EPS;
}

}  // namespace

void Trekenhulp::lijnvg(double X1, double Y1, double X2, double Y2, double& A, int& B, double& C,
                        double EPS) {
  double dX = X2 - X1;
  double dY = Y2 - Y1;
  // Testing for vertical first keeps a dX near zero out of the division; with a positive EPS two
  // coinciding points also end here.
  if (EPS > std::fabs(dX)) {
    A = 1;
    B = 0;
    C = -X1;
    return;
  }
  // A rise below EPS gives slope exactly 0. From (1, 1) to (3, 5) the slope is 2 and the line -2x
  // + y + 1 = 0.
  double helling = EPS > std::fabs(dY) ? 0.0 : dY / dX;
  A = -helling;
  B = 1;
  C = helling * X1 - Y1;
}

void Trekenhulp::BepaalLijnvergelijking(Tgklijnvg& lijn, const Tgkcoord& crd1, const Tgkcoord& crd2,
                                        double EPS) {
  lijnvg(crd1.x, crd1.y, crd2.x, crd2.y, lijn.a, lijn.b, lijn.c, EPS);
}

void Trekenhulp::LIJNVGABC(double X1, double Y1, double X2, double Y2, double& A, double& B,
                           double& C) {
  A = Y2 - Y1;
  B = X1 - X2;
  C = -A * X1 - B * Y1;
}

double Trekenhulp::DLL(double X, double Y, double A, int B, double C, double EPS) {
  if (EPS >= std::fabs(A) && B == 0) return ontaardeLijn;
  // The sign depends on how the line was made: with b = 1 it is positive above the line, with the
  // b = -1 of LIJNV2 and LOODL below it.
  return (A * X + B * Y + C) / std::sqrt(A * A + static_cast<double>(B) * B);
}

double Trekenhulp::DLL(double X, double Y, const Tgklijnvg& lv, double EPS) {
  return DLL(X, Y, lv.a, lv.b, lv.c, EPS);
}

int Trekenhulp::IRLSNP(double X, double Y, double A, int B, double C, int DIF, double EPS) {
  double d = DLL(X, Y, A, B, C, EPS);
  if (EPS >= std::fabs(d)) return -1;
  bool aanKantVanDif = (d < 0 && DIF < 0) || (d > 0 && DIF > 0);
  return aanKantVanDif ? 0 : 1;
}

int Trekenhulp::IRLSNP(double X, double Y, const Tgklijnvg& L, double EPS) {
  return IRLSNP(X, Y, L.a, L.b, L.c, L.dif, EPS);
}

bool Trekenhulp::ISNPNT(double A1, int B1, double C1, double A2, int B2, double C2, double& X,
                        double& Y, double EPS) {
  double det = A1 * B2 - A2 * B1;
  // For two lines with b = 1 det is the difference of their a values, so EPS limits a slope
  // difference here, not a length.
  if (EPS > std::fabs(det)) return false;
  Y = (A2 * C1 - A1 * C2) / det;
  if (std::fabs(A1) > EPS) {
    X = -(B1 * Y + C1) / A1;
    return true;
  }
  if (std::fabs(A2) > EPS) {
    X = -(B2 * Y + C2) / A2;
    return true;
  }
  return false;
}

bool Trekenhulp::ISNPNT(const Tgklijnvg& LV1, const Tgklijnvg& LV2, double& X, double& Y,
                        double EPS) {
  return ISNPNT(LV1.a, LV1.b, LV1.c, LV2.a, LV2.b, LV2.c, X, Y, EPS);
}

int Trekenhulp::IVGLG(double G1, double G2, double DELTA) {
  if (DELTA >= std::fabs(G1 - G2)) return 0;
  return G1 < G2 ? -1 : 1;
}

bool Trekenhulp::VGLKP(double X1, double Y1, double X2, double Y2, double DELTA) {
  return DELTA >= std::fabs(X1 - X2) && DELTA >= std::fabs(Y1 - Y2);
}

bool Trekenhulp::KNOTSS(double X, double Y, double X1, double Y1, double X2, double Y2,
                        double EPS) {
  // Limits that lie within EPS of each other keep the given order.
  auto [xlo, xhi] = IVGLG(X1, X2, EPS) == 1 ? std::pair(X2, X1) : std::pair(X1, X2);
  auto [ylo, yhi] = IVGLG(Y1, Y2, EPS) == 1 ? std::pair(Y2, Y1) : std::pair(Y1, Y2);
  // Being in the box means being on the segment only for a point already known to lie on its line,
  // as the crossing point in SnijdtOfValtSamen does.
  return IVGLG(X, xlo, EPS) >= 0 && IVGLG(X, xhi, EPS) <= 0 && IVGLG(Y, ylo, EPS) >= 0 &&
         IVGLG(Y, yhi, EPS) <= 0;
}

bool Trekenhulp::LOODL(double A, int B, double C, double XP, double YP, double& AL, int& BL,
                       double& CL, double& XVP, double& YVP, double EPS) {
  if (EPS > std::fabs(A)) {
    AL = 1;
    BL = 0;
    CL = -XP;
  } else {
    // The perpendicular is written as y = AL*x + CL with slope B/A. For y = 2x, A is -2 and B is
    // 1, so AL is -0.5; a vertical line gets a horizontal perpendicular.
    AL = B == 0 ? 0.0 : B / A;
    BL = -1;
    CL = YP - AL * XP;
  }
  // ISNPNT can write Y and still return false, so it works on copies and the caller's foot changes
  // only on success. AL, BL and CL are set either way.
  double xv = XVP;
  double yv = YVP;
  if (!ISNPNT(A, B, C, AL, BL, CL, xv, yv, EPS)) return false;
  XVP = xv;
  YVP = yv;
  return true;
}

bool Trekenhulp::LOODL(const Tgklijnvg& L, double XP, double YP, Tgklijnvg& LL, double& XVP,
                       double& YVP, double EPS) {
  return LOODL(L.a, L.b, L.c, XP, YP, LL.a, LL.b, LL.c, XVP, YVP, EPS);
}

bool Trekenhulp::TST_SAMENVAL(double XL, double YL, double XR, double YR, double A, int B,
                              double C, double X1, double Y1, double X2, double Y2, double EPS) {
  int e1 = GedeeldEind(X1, Y1, XL, YL, XR, YR, EPS);
  int e2 = GedeeldEind(X2, Y2, XL, YL, XR, YR, EPS);
  if ((e1 == 1 && e2 == 2) || (e1 == 2 && e2 == 1)) return true;
  if (BuitenLijn(X1, Y1, A, B, C, EPS) || BuitenLijn(X2, Y2, A, B, C, EPS)) return false;

  auto inVakLR = [&](double X, double Y) { return KNOTSS(X, Y, XL, YL, XR, YR, EPS); };
  auto inVak12 = [&](double X, double Y) { return KNOTSS(X, Y, X1, Y1, X2, Y2, EPS); };
  // Collinear segments that overlap have an end of one inside the other, so four box tests cover
  // partial overlap as well as one segment containing the other.
  if (e1 == 0 && e2 == 0) {
    return inVakLR(X1, Y1) || inVakLR(X2, Y2) || inVak12(XL, YL) || inVak12(XR, YR);
  }
  // With a shared end the segments overlap only when the other end of one
  // lies along the other: touching end to end is no overlap.
  auto andereEindInVak = [&](int e) {
    return e == 1 ? inVak12(XR, YR) : inVak12(XL, YL);
  };
  if (e1 != 0 && (inVakLR(X2, Y2) || andereEindInVak(e1))) return true;
  if (e2 != 0 && (inVakLR(X1, Y1) || andereEindInVak(e2))) return true;
  return false;
}

bool Trekenhulp::TST_SAMENVAL(double XL, double YL, double XR, double YR, const Tgklijnvg& lvg,
                              double X1, double Y1, double X2, double Y2, double EPS) {
  return TST_SAMENVAL(XL, YL, XR, YR, lvg.a, lvg.b, lvg.c, X1, Y1, X2, Y2, EPS);
}

void Trekenhulp::TST_SAMENVAL(double XL, double YL, double XR, double YR, double A, int B,
                              double C, double X1, double Y1, double X2, double Y2, double EPS,
                              int& samen) {
  samen = TST_SAMENVAL(XL, YL, XR, YR, A, B, C, X1, Y1, X2, Y2, EPS) ? 1 : 0;
}

void Trekenhulp::LVG_IDIF_R(double X1, double Y1, double X2, double Y2, double& AA, int& BB,
                            double& CC, int& DIF) {
  lijnvg(X1, Y1, X2, Y2, AA, BB, CC, vasteTolerantie);
  // A point to the right of P1->P2: the foot of the perpendicular from P2 on
  // the direction turned 18 degrees clockwise from P1.
  double beta = Rhoek(X1, Y1, X2, Y2, vasteTolerantie) - 0.1 * pi;
  if (beta < 0) beta += 2 * pi;
  double A;
  int B;
  double C;
  LIJNV2(beta, X1, Y1, A, B, C);
  double AL;
  int BL;
  double CL;
  double xf = 0;
  double yf = 0;
  LOODL(A, B, C, X2, Y2, AL, BL, CL, xf, yf, vasteTolerantie);
  // The foot lies right of P1->P2, so DIF takes the sign DLL has there and IRLSNP returns 0 on
  // that side. From (0, 0) to (10, 0) the foot is near (9.05, -2.94) and DIF is -1.
  double d = DLL(xf, yf, AA, BB, CC, vasteTolerantie);
  DIF = IVGLG(d, 0, vasteTolerantie);
}

void Trekenhulp::LVG_IDIF_R(const Tgkcoord& crd1, const Tgkcoord& crd2, Tgklijnvg& lijn) {
  LVG_IDIF_R(crd1.x, crd1.y, crd2.x, crd2.y, lijn.a, lijn.b, lijn.c, lijn.dif);
}

void Trekenhulp::LIJNV2(double BETA, double X, double Y, double& A, int& B, double& C) {
  if (IsRichtingVerticaal(BETA)) {
    A = 1;
    B = 0;
    C = -X;
    return;
  }
  double g = std::sin(BETA) / std::cos(BETA);
  if (std::fabs(g) < 1e-10) g = 0;
  A = g;
  B = -1;
  C = Y - g * X;
}

void Trekenhulp::LIJNV2(double BETA, const Tgkcoord& CRD, double& A, int& B, double& C) {
  LIJNV2(BETA, CRD.x, CRD.y, A, B, C);
}

double Trekenhulp::Rhoek(double X1, double Y1, double X2, double Y2, double EPS) {
  double dX = X2 - X1;
  double dY = Y2 - Y1;
  if (Samenvallend(dX, dY, EPS)) {
    throw std::runtime_error(platform::Formatteer("%s (%14.2F,%14.2F)(%14.2F,%14.2F)",
                                                  {"Rhoek: coordinaten gelijk", X1, Y1, X2, Y2}));
  }
  return Richting(dX, dY, EPS);
}

double Trekenhulp::Rhoek(const Tgkcoord& C1, const Tgkcoord& C2, double EPS) {
  return Rhoek(C1.x, C1.y, C2.x, C2.y, EPS);
}

float Trekenhulp::G_HOEK(double X1, double Y1, double X2, double Y2, double EPS, int& ERR_CODE) {
  double dX = X2 - X1;
  double dY = Y2 - Y1;
  ERR_CODE = 0;
  if (!Samenvallend(dX, dY, EPS)) return static_cast<float>(Richting(dX, dY, EPS));
  ERR_CODE = 1;
  if (dY > 0) return static_cast<float>(pi / 2);
  if (dY < 0) return static_cast<float>(3 * pi / 2);
  return 0;
}

double Trekenhulp::IngeslotenHoek(double r1, double r2) {
  double d = std::fabs(r2 - r1);
  // Takes the shorter way round, which needs both angles from the same turn: 350 and 10 degrees
  // differ by 340 and give 20.
  double hoek = d > pi ? 2 * pi - d : d;
  return hoek * 180 / pi;
}

void Trekenhulp::ZICHO(double XA, double YA, double XB, double YB, double XC, double YC,
                       double& ALFA, double EPS) {
  ALFA = IngeslotenHoek(Rhoek(XA, YA, XB, YB, EPS), Rhoek(XA, YA, XC, YC, EPS));
}

void Trekenhulp::ZICHT_H(double XA, double YA, double XB, double YB, double XC, double YC,
                         double& ALFA, double EPS, int& ERR_CODE) {
  int foutAB = 0;
  int foutAC = 0;
  float r1 = G_HOEK(XA, YA, XB, YB, EPS, foutAB);
  float r2 = G_HOEK(XA, YA, XC, YC, EPS, foutAC);
  ALFA = IngeslotenHoek(r1, r2);
  ERR_CODE = foutAB + 2 * foutAC;
}

double Trekenhulp::kwadraatafstand(double X1, double Y1, float Z1, double X2, double Y2,
                                   float Z2) {
  double dX = X1 - X2;
  double dY = Y1 - Y2;
  float dZ = Z1 - Z2;
  return dX * dX + dY * dY + static_cast<double>(dZ) * dZ;
}

double Trekenhulp::afst(double X1, double Y1, float Z1, double X2, double Y2, float Z2) {
  return std::sqrt(kwadraatafstand(X1, Y1, Z1, X2, Y2, Z2));
}

double Trekenhulp::PlanAfstand(double X1, double Y1, double X2, double Y2) {
  return std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1));
}

void Trekenhulp::HGTSNP(double X1, double Y1, float Z1, double X2, double Y2, float Z2, double X,
                        double Y, float& z, double EPS) {
  auto L = static_cast<float>(PlanAfstand(X1, Y1, X2, Y2));
  // Ends that nearly coincide in plan give no direction to interpolate along and would divide by
  // about zero, so the mean height stands in.
  if (L <= EPS) {
    z = static_cast<float>((static_cast<double>(Z1) + Z2) / 2);
    return;
  }
  // The distance has no sign and is not projected, so (X, Y) is expected on the segment. With
  // heights 2 and 6, L = 10 and d = 2.5 the result is 3.
  auto d = static_cast<float>(PlanAfstand(X1, Y1, X, Y));
  z = static_cast<float>(Z1 + (static_cast<double>(Z2) - Z1) * d / L);
}

double Trekenhulp::KwadraatAfstandTotLijn(double XA, double YA, double XB, double YB, double XXK,
                                          double YYK) {
  double dX = XB - XA;
  double dY = YB - YA;
  if (std::fabs(dX) < vasteTolerantie && std::fabs(dY) < vasteTolerantie) return geenAfstand;
  // t is the place of the foot along A-B, 0 at A and 1 at B. For A (0, 0), B (10, 0) and K (3, 4)
  // t is 0.3 and the result 16.
  double t = (dX * (XXK - XA) + dY * (YYK - YA)) / (dX * dX + dY * dY);
  // Beyond an end the distance to that end is not used; a caller that cares about the ends tests
  // them itself, as Tstraal::Ligging does first.
  if (t < 0 || t > 1) return geenAfstand;
  double ex = XXK - XA - t * dX;
  double ey = YYK - YA - t * dY;
  return ex * ex + ey * ey;
}

bool Trekenhulp::NieuwPuntOpAfstand(double XA, double YA, double XB, double YB, double afstand,
                                    int draairichting, double& XAN, double& YAN, double& XBN,
                                    double& YBN) {
  constexpr double minimaal = 0.0001;
  if (std::fabs(XB - XA) < minimaal && std::fabs(YB - YA) < minimaal) return false;
  double f = afstand / PlanAfstand(XA, YA, XB, YB);
  // (YA - YB, XB - XA) is A->B turned a quarter to the left, scaled by f to length afstand. From
  // (0, 0) to (10, 0) with afstand 2 and draairichting 1, f is 0.2 and the shift (0, 2).
  double sx = draairichting * f * (YA - YB);
  double sy = draairichting * f * (XB - XA);
  XAN = XA + sx;
  YAN = YA + sy;
  XBN = XB + sx;
  YBN = YB + sy;
  return true;
}

void Trekenhulp::SPIEG(double ASP, int BSP, double CSP, double& X1, double& Y1, double X2,
                       double Y2, double& ABIS, int& BBIS, double& CBIS, int& DIF, double EPS) {
  double d = PlanAfstand(X1, Y1, X2, Y2);
  if (d <= 2 * EPS) {
    // A source on the mirror point gives no direction: step back from it.
    double f = 2 * EPS / std::max(d, 1e-8);
    X1 -= (X2 - X1) * f;
    Y1 -= (Y2 - Y1) * f;
  }
  double AL;
  int BL;
  double CL;
  double xf = 0;
  double yf = 0;
  if (!LOODL(ASP, BSP, CSP, X1, Y1, AL, BL, CL, xf, yf, EPS)) {
    throw std::runtime_error("fout in routine spieg");
  }
  double xi = 2 * xf - X1;
  double yi = 2 * yf - Y1;
  // These tolerances are tighter than EPS, so an image close to the mirror line still gets a side;
  // DIF is 0 only within 0.02 * EPS of it.
  DIF = IVGLG(DLL(xi, yi, ASP, BSP, CSP, 0.1 * EPS), 0, 0.02 * EPS);
  lijnvg(xi, yi, X2, Y2, ABIS, BBIS, CBIS, EPS);
}

int Trekenhulp::SnijdtOfValtSamen(double XA1, double YA1, double XA2, double YA2,
                                  const Tgklijnvg& lvgA, double xB1, double yB1, double xB2,
                                  double yB2, const Tgklijnvg& lvgB, double EPS, double DELTA) {
  double xs = 0;
  double ys = 0;
  if (!ISNPNT(lvgA, lvgB, xs, ys, EPS)) {
    return TST_SAMENVAL(XA1, YA1, XA2, YA2, lvgA, xB1, yB1, xB2, yB2, EPS) ? 2 : 0;
  }
  if (!KNOTSS(xs, ys, XA1, YA1, XA2, YA2, EPS) || !KNOTSS(xs, ys, xB1, yB1, xB2, yB2, EPS)) return 0;
  // A DELTA above 1 switches off the end test; otherwise a crossing within DELTA of any of the
  // four ends gives 0.
  if (DELTA > 1) return 1;
  bool opEindpunt = VGLKP(xs, ys, XA1, YA1, DELTA) || VGLKP(xs, ys, XA2, YA2, DELTA) ||
                    VGLKP(xs, ys, xB1, yB1, DELTA) || VGLKP(xs, ys, xB2, yB2, DELTA);
  return opEindpunt ? 0 : 1;
}

bool Trekenhulp::SnijpuntXY(double X1a, double Y1a, double X1b, double Y1b, double X2a, double Y2a,
                            double X2b, double Y2b, double& Xs, double& Ys) {
  Tgklijnvg l1;
  Tgklijnvg l2;
  lijnvg(X1a, Y1a, X1b, Y1b, l1.a, l1.b, l1.c, vasteTolerantie);
  lijnvg(X2a, Y2a, X2b, Y2b, l2.a, l2.b, l2.c, vasteTolerantie);
  return ISNPNT(l1, l2, Xs, Ys, vasteTolerantie);
}

float Trekenhulp::TOTNIV(const Toktaaf& SNIV, float ZNA) {
  constexpr int aantalBanden = 8;
  double som = 0;
  for (int band = 1; band <= aantalBanden; ++band) {
    // Bands are numbered from 1. Those at or below the floor add nothing, so som stays 0 when none
    // rises above it. Two bands of 60 above the floor give about 63.
    if (SNIV[band] > ZNA) som += std::pow(10.0, SNIV[band] / 10.0);
  }
  return som > 0 ? static_cast<float>(10 * std::log10(som)) : ZNA;
}

void Trekenhulp::initoktaaf(Toktaaf& oktaaf, float waarde) {
  std::fill(oktaaf.begin(), oktaaf.end(), waarde);
}

bool Trekenhulp::OverlappenLijnstukken(double xas, double yas, double xae, double yae, double xbs,
                                       double ybs, double xbe, double ybe) {
  const Verschil dA{xae - xas, yae - yas};
  const Verschil dB{xbe - xbs, ybe - ybs};
  const double c = dB.x * dA.y - dB.y * dA.x;
  // Parallel segments have no single crossing point.
  if (c == 0) return false;
  // t and u are the places of the crossing along A and B, with both ends included and no
  // tolerance. For (0, 0)-(4, 4) and (0, 4)-(4, 0) c is 32 and both are 0.5.
  const double t = (dB.x * (ybs - yas) - dB.y * (xbs - xas)) / c;
  const double u = ((ybs - yas) * dA.x - (xbs - xas) * dA.y) / c;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

bool Trekenhulp::OverlappenLijnstukken2(double xas, double yas, double xae, double yae, double xbs,
                                        double ybs, double xbe, double ybe) {
  const Verschil dA{xae - xas, yae - yas};
  const Verschil dB{xbe - xbs, ybe - ybs};
  // m is twice the step between the midpoints. Measured from there in half lengths, the crossing
  // must lie within -1 to 1 on both segments, checked below without dividing. Parallel segments
  // make noemer 0 and pass only when both lie on one line.
  const Verschil m{xbe + xbs - xas - xae, ybe + ybs - yas - yae};
  const double noemer = std::fabs(dA.y * dB.x - dB.y * dA.x);
  return noemer >= std::fabs(dB.x * m.y - dB.y * m.x) && noemer >= std::fabs(dA.x * m.y - dA.y * m.x);
}

bool Trekenhulp::LijnstukKanLijnSnijden(const Tgklijnvg& lbis, double xas, double yas, double xae,
                                        double yae) {
  double xmin = std::min(xas, xae);
  double xmax = std::max(xas, xae);
  if (lbis.b == 0) {
    double xl = -lbis.c;
    return xl >= xmin - vasteTolerantie && xl <= xmax + vasteTolerantie;
  }
  double ymin = std::min(yas, yae) - vasteTolerantie;
  double ymax = std::max(yas, yae) + vasteTolerantie;
  // Heights of the line at the two x limits; false means it passes wholly below or above the
  // widened box. True is only a possibility: y = x + 5 gives 5 and 15 against (0, 0)-(10, 10) and
  // passes, though it runs parallel.
  double h1 = -(lbis.a * xmin + lbis.c) / lbis.b;
  double h2 = -(lbis.a * xmax + lbis.c) / lbis.b;
  return (h1 >= ymin || h2 >= ymin) && (h1 <= ymax || h2 <= ymax);
}
