#pragma once
// What the screen attenuation needs of the path in hand: its plan length and
// the absolute heights of the source and of the point, with both ends in plan
// view (x, y in metres).
#include <cmath>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"

struct Schermpad {
  float d = 0.0f;   // plan length of the path over both legs
  float zs = 0.0f;  // source
  float zr = 0.0f;  // point
  double xw = 0.0, yw = 0.0;  // point
  double xs = 0.0, ys = 0.0;  // source
};

// The path of the thread's current source and point.
inline Schermpad HuidigSchermpad() {
  const auto& w = indus_mod::wpi;
  return {w.dhor, w.zb, w.z, w.x, w.y, w.xb, w.yb};
}

// Octave bands: the centre frequencies, and the lowest third-octave band of
// each, which the attenuation formulas use.
inline constexpr float kBandF[10] = {0.0f, 31.5f, 63.0f, 125.0f, 250.0f, 500.0f, 1000.0f, 2000.0f, 4000.0f, 8000.0f};
inline constexpr float kBandLaag[10] = {0.0f, 25.0f, 50.0f, 100.0f, 200.0f, 400.0f, 800.0f, 1600.0f, 3150.0f, 6300.0f};

// Kinds of crossed obstacles, as the path store names its reflectors.
enum Obstakel { kObstGebouw = 1, kObstScherm = 2, kObstTank = 3, kObstWijk = 5, kObstBebouwing = 6 };

// An obstacle of the one numbering that the chains use (buildings
// 1..ntalg, then the screens, then the built-up areas): its kind and its
// number in its own table; kind 0 for a number outside the numbering.
struct Element {
  int soort = 0;
  int nr = 0;
};

inline Element OntleedElement(int e) {
  using namespace gkn_wri_mod;
  if (e >= 1 && e <= ntalg) return {kObstGebouw, e};
  if (e > ntalg && e <= ntalg + ntals_b) return {kObstScherm, e - ntalg};
  if (e > ntalg + ntals_b && e <= ntalg + ntals_b + nt_beb) return {kObstBebouwing, e - ntalg - ntals_b};
  return {};
}

// The number of crossed obstacle s in that numbering, 0 for a kind it does
// not hold; a built-up area's facade segment stands for its area.
inline int ElementVan(const indus_mod::Schermdata& s) {
  using namespace gkn_wri_mod;
  if (s.isrt == kObstGebouw) return s.nr;
  if (s.isrt == kObstScherm) return ntalg + s.nr;
  return s.isrt == kObstBebouwing ? ntalg + ntals_b + dynar_mod::beb[s.nr].nrket : 0;
}

// A screen height at or below this is absent in its variant.
inline constexpr float kSchermAfwezig = -999.0f;

// The line of leg 1 or 2 of a path with the leg's side flag.
struct Beenlijn {
  double a = 0.0;
  int b = 0;
  double c = 0.0;
  int dif = 0;
};
inline Beenlijn LijnVanBeen(const indus_mod::Rflpad& pad, int poot) {
  return poot == 1 ? Beenlijn{pad.a1, pad.b1, pad.c1, pad.idif1} : Beenlijn{pad.a2, pad.b2, pad.c2, pad.idif2};
}

// The length of a way dx along and dz across, in double precision.
inline double Schuin(double dz, double dx) { return std::sqrt(dz * dz + dx * dx); }

// The path difference over a top at height `top` between two ends at heights
// z1 and z2, x1 and x2 away in plan, where the straight line between the ends
// stands at v and the bent ray at b: the way over the top less the way over
// the bent ray; for a top below the straight line, twice the way over the
// straight line less both.
inline double WegverschilOverTop(double top, double v, double b, double z1, double x1, double z2, double x2) {
  const double a = Schuin(top - z1, x1) + Schuin(top - z2, x2);
  const double c = Schuin(b - z1, x1) + Schuin(b - z2, x2);
  return top >= v ? a - c : 2.0 * (Schuin(v - z1, x1) + Schuin(v - z2, x2)) - (a + c);
}
