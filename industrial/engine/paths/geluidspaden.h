#pragma once
// The sound paths between the thread's current source and point: the direct
// path and the first-order reflections on building sides, screens, tanks and
// district and built-up-area facades, stored in the thread's path store
// (indus_mod::padi, indus_mod::lrfl), and the sieve that switches off the
// reflected paths that cannot carry sound.
#include "industrial/model/tables/objectrecords.h"

// Reflector kinds of a path, as the path store names them.
inline constexpr int kRflGebouw = 1;
inline constexpr int kRflScherm = 2;
inline constexpr int kRflTank = 3;
inline constexpr int kRflWijk = 5;
inline constexpr int kRflBebouwing = 6;

// A line a·x + b·y + c = 0.
struct Padlijn {
  double a = 0.0;
  int b = 0;
  double c = 0.0;
};

// What path n of the store holds besides its side flags.
struct Padgegevens {
  Padlijn been1;
  float d1 = 0.0f;
  Padlijn been2;
  float d2 = 0.0f;
  double xr = 0.0, yr = 0.0;
  float zstr = 0.0f, ztop = 0.0f, zmv = 0.0f, breed = 0.0f;
  int isoort = 0, iobj = 0, izijde = 0, ispec = 0;
};

// Fills the path store from path 1 upward; n the number of paths (1..500).
void glijn(int& n);
// Stores path n with the side flags of its legs.
void glijn4(int n, const Padgegevens& p);
// Width of reflector iobj of kind isoort across the line; 0 for kinds that
// have none.
float glijn5(int isoort, int iobj, const Padlijn& lijn);
// Widens wneg or wpos with the signed distance of (x, y) from the line.
void glin55(double x, double y, const Padlijn& lijn, float& wneg, float& wpos);
// 1 when the path is admissible for the facades of the point and of the
// source: mode 1 the direct path, mode 2 a reflection point (x, y).
int rlv_ov(int mode, double x, double y);
// The reflector is high enough for the ray from the point or from the source.
bool tsthrf(float ztop, float zmv, float d1, float d2);
// 1 when tank itank leaves the segment P-S free, 0 when it cuts it.
int tank22(int itank, double xp, double yp, double xs, double ys);

// Switches off reflected paths 2..n: rays over their reflector, reflection
// points inside or in front of other objects, and duplicate reflection points.
void glijnn(int n);
// Result for the reflection point (xr, yr) of path i with the ray at height
// zstr: 0 free, -1 an object there is higher than the ray, -2 the point lies
// on a facade that the current point sees from its front.
int glijnn_r(int i, double xr, double yr, float zstr);
