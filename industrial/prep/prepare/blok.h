#pragma once
// The block grid over the model frame: per block the buildings, built-up-area
// facade segments and ground lines whose boxes overlap it, and the queries
// that the checks and the calculation threads make of it.
//
// Blocks are numbered n = i + nbx·(j − 1) for column i (west to east) and row
// j (south to north), 1..nb. Built once by setblok on the main thread and
// only read afterwards; every query writes the calling thread's own lists.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "industrial/model/tables/tabellen.h"
#include "platform/afronding.h"

namespace industrie {

inline constexpr int kMaxBlokken = 2000;
inline constexpr int kMaxPerBlok = 5000;
inline constexpr int kMaxObjLijst = 300000;
// A point up to this far outside the frame still falls into an edge block.
inline constexpr double kRandTolerantie = 0.021999999985098828;

// Object kinds of maak_obj_in_blokken_loc.
inline constexpr int kSoortGebouw = 0;
inline constexpr int kSoortBodemlijn = 2;
inline constexpr int kSoortBebouwing = 5;

// The columns i1..i2 and rows j1..j2 of the blocks an object is filed in;
// all 0 for an object filed in none.
struct Blokbereik {
  std::int32_t i1 = 0, i2 = 0, j1 = 0, j2 = 0;
  bool Leeg() const { return i1 == 0 || i2 == 0 || j1 == 0 || j2 == 0; }
};

struct Blokken {
  Reeks<double, 1, kMaxBlokken> x;
  Reeks<double, 1, kMaxBlokken> y;
  Reeks<std::int32_t, 1, kMaxBlokken> ngeb;
  Reeks<std::int32_t, 1, kMaxBlokken> nbeb;
  Reeks<std::int32_t, 1, kMaxBlokken> nbod;
  // Entry m (0-based) of block n's list: igeb[n][m]; sized by need.
  Reeks<std::vector<std::int32_t>, 1, kMaxBlokken> igeb;
  Reeks<std::vector<std::int32_t>, 1, kMaxBlokken> ibeb;
  Reeks<std::vector<std::int32_t>, 1, kMaxBlokken> ibod;
  // The blocks of each building, facade segment and ground line, by its
  // number (entry 0 unused).
  std::vector<Blokbereik> rgeb, rbeb, rbod;
  double dx = 0.0;
  double dy = 0.0;
  double xmin = 0.0;
  double xmax = 0.0;
  double ymin = 0.0;
  double ymax = 0.0;
  std::int32_t nbx = 0;
  std::int32_t nby = 0;
  std::int32_t nb = 0;
};

// One entry of an object list: the object and the block it was found in.
struct ObjInBlok {
  std::int32_t nr = 0;
  std::int32_t iblk = 0;
};

}  // namespace industrie

extern industrie::Blokken blok;

// Per thread: two block lists and, per block list, its object list.
inline thread_local industrie::Reeks<industrie::Reeks<std::int32_t, 1, industrie::kMaxBlokken>, 1, 2>
    cobjlijst{};
inline thread_local industrie::Reeks<std::vector<industrie::ObjInBlok>, 1, 2> cool{};

// Builds the grid over the model frame (computed here through dif_kd).
void setblok();
// The box of building IG over its four corners, in metres.
void bbox_geb(int IG, double& XMIN, double& XMAX, double& YMIN, double& YMAX);
// Column I and row J of the block holding P; both 0 when P lies more than
// about 0.022 m outside the frame.
void isinblok(double X, double Y, int& I, int& J);

// The lookups below run for every crossing the calculation threads test, so
// they live here, inline.

// X (Y) lies within the frame, widened by the tolerance of its edge blocks.
inline bool blok_binnen_x(double X) {
  return X >= blok.xmin - industrie::kRandTolerantie && X <= blok.xmax + industrie::kRandTolerantie;
}
inline bool blok_binnen_y(double Y) {
  return Y >= blok.ymin - industrie::kRandTolerantie && Y <= blok.ymax + industrie::kRandTolerantie;
}
// The column (1..nbx) of X and the row (1..nby) of Y within the frame.
inline int blok_kolom_binnen(double X) {
  return static_cast<int>(std::min<std::int64_t>(
      blok.nbx, platform::KapAf((X - blok.xmin) / (blok.xmax - blok.xmin) * blok.nbx) + 1));
}
inline int blok_rij_binnen(double Y) {
  return static_cast<int>(std::min<std::int64_t>(
      blok.nby, platform::KapAf((Y - blok.ymin) / (blok.ymax - blok.ymin) * blok.nby) + 1));
}
// The column of X and the row of Y; 0 outside the frame.
inline int blok_kolom(double X) { return blok_binnen_x(X) ? blok_kolom_binnen(X) : 0; }
inline int blok_rij(double Y) { return blok_binnen_y(Y) ? blok_rij_binnen(Y) : 0; }
// The number of the block in column I and row J.
inline int blok_nummer(int I, int J) { return I + blok.nbx * (J - 1); }

// The blocks that object k of kind ISOORT (as maak_obj_in_blokken_loc) is
// filed in.
inline const industrie::Blokbereik& blok_bereik(int ISOORT, int k) {
  switch (ISOORT) {
    case industrie::kSoortGebouw:
      return blok.rgeb[static_cast<std::size_t>(k)];
    case industrie::kSoortBodemlijn:
      return blok.rbod[static_cast<std::size_t>(k)];
    default:
      return blok.rbeb[static_cast<std::size_t>(k)];
  }
}
// The block that counts the point P of an object filed in `bereik`: the
// block holding P, held to the object's blocks. A point that the object's
// own tolerance puts on it, but that lies (by as little as a rounding error)
// across the edge of those blocks, so counts in the nearest of them, and a
// point on a block edge in exactly one. 0 when P lies outside the frame or
// the object is filed nowhere.
inline int blok_van_punt(double X, double Y, const industrie::Blokbereik& bereik) {
  if (bereik.Leeg() || !blok_binnen_x(X) || !blok_binnen_y(Y)) return 0;
  // An object filed in one column (row) needs no column (row) of P.
  const int i = bereik.i1 == bereik.i2 ? bereik.i1 : std::clamp(blok_kolom_binnen(X), bereik.i1, bereik.i2);
  const int j = bereik.j1 == bereik.j2 ? bereik.j1 : std::clamp(blok_rij_binnen(Y), bereik.j1, bereik.j2);
  return blok_nummer(i, j);
}

// The blocks that the line (A, B, C) crosses between the blocks of P1 and P2
// into block list ILST, their number in NBLK (0 when a point lies outside).
void blokken_op_lijn(double X1, double Y1, double X2, double Y2, double A, int B, double C,
                     int ILST, int& NBLK);
// Moves the block of P and its edge neighbours to the front of block list
// ILST, the block of P first; IBLK2 and IBLK3 the second and third entries
// (0 beyond NBLK).
void sorteer_blokken(double X, double Y, int ILST, int NBLK, int& IBLK, int& IBLK2, int& IBLK3);
// Gathers into object list ILST the objects of kind ISOORT (0 buildings,
// 2 ground lines, 5 built-up-area facade segments) of the first NBLK blocks
// of block list ILST, once per block; NOBJ their number.
void maak_obj_in_blokken_loc(int ILST, int NBLK, int ISOORT, int& NOBJ);
