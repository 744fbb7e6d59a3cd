/*
 * Divides the model frame into a grid of blocks and uses it to find the objects that may lie near
 * a line. setblok must run first: it builds the grid and enters buildings, built-up area segments
 * and ground segments in each block their box overlaps. For a line, blokken_op_lijn fills list
 * ILST with block numbers, sorteer_blokken can bring those around a point to the front, and
 * maak_obj_in_blokken_loc collects their objects. The grid and both sets of lists are shared
 * state, so a later call with the same ILST overwrites the earlier result.
 */
#include "industrial/prep/prepare/blok.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/messages/process_err.h"
#include "industrial/model/messages/programma_stop.h"
#include "industrial/prep/prepare/omtrek.h"
#include "industrial/prep/common/prep_hulp.h"
#include "platform/afronding.h"

industrie::Blokken blok;

using namespace industrie;

namespace {

constexpr int kBlokkenDoel = 1800;

// Columns for a frame W by H: held to 1..kMaxBlokken before the conversion
// to int, as a grid that reaches beyond the float range makes the ratio
// infinite or NaN.
int Kolommen(double W, double H) {
  // Aims at square blocks: a frame of 2000 by 1000 gives sqrt(1800 / 1000 * 2000) = 60 columns,
  // and Rooster then takes 1800 / 60 = 30 rows.
  const double n = std::sqrt(kBlokkenDoel / H * W);
  // The negated test also catches NaN, which fails every comparison; a frame without width and
  // height ends here with one column.
  if (!(n < kMaxBlokken)) return std::isnan(n) ? 1 : kMaxBlokken;
  return std::max(1, static_cast<int>(platform::RondVanNulAf(n)));
}

void Rooster() {
  const double W = blok.xmax - blok.xmin, H = blok.ymax - blok.ymin;
  const int nbx = Kolommen(W, H);
  int nby = static_cast<int>(platform::RondVanNulAf(static_cast<float>(kBlokkenDoel) / static_cast<float>(nbx)));
  blok.nbx = nbx;
  // The integer division keeps nbx * nby within kMaxBlokken, and the lower bound keeps one row
  // when the rounding gave 0.
  blok.nby = std::max(1, std::min(nby, kMaxBlokken / nbx));
  blok.nb = blok.nbx * blok.nby;
  blok.dx = W / blok.nbx;
  blok.dy = H / blok.nby;
  for (int j = 1; j <= blok.nby; ++j) {
    for (int i = 1; i <= blok.nbx; ++i) {
      int n = blok_nummer(i, j);
      blok.x[n] = blok.xmin + (i - 1) * blok.dx;
      blok.y[n] = blok.ymin + (j - 1) * blok.dy;
      // Emptying the blocks lets setblok run again without keeping objects of the previous grid.
      blok.ngeb[n] = blok.nbeb[n] = blok.nbod[n] = 0;
      blok.igeb[n].clear();
      blok.ibeb[n].clear();
      blok.ibod[n].clear();
    }
  }
}

// Enters object k into every block that its box overlaps, column by column,
// and notes those blocks as its range (none where a side of the box lies
// outside the frame).
void Plaats(int k, double x1, double x2, double y1, double y2, Reeks<std::int32_t, 1, kMaxBlokken>& aantal,
            Reeks<std::vector<std::int32_t>, 1, kMaxBlokken>& lijst, std::vector<Blokbereik>& bereik) {
  Blokbereik b{blok_kolom(x1), blok_kolom(x2), blok_rij(y1), blok_rij(y2)};
  if (b.Leeg()) b = {};
  bereik[static_cast<std::size_t>(k)] = b;
  if (b.Leeg()) return;
  for (int i = b.i1; i <= b.i2; ++i) {
    for (int j = b.j1; j <= b.j2; ++j) {
      int n = blok_nummer(i, j);
      // Tested before the entry, so a block holds at most kMaxPerBlok objects.
      if (aantal[n] >= kMaxPerBlok) {
        process_err(5, 2791);
        programma_stop();
      }
      lijst[n].push_back(k);
      ++aantal[n];
    }
  }
}

template <class Seg>
void PlaatsSegmenten(const Tabel<Seg>& tabel, int n, Reeks<std::int32_t, 1, kMaxBlokken>& aantal,
                     Reeks<std::vector<std::int32_t>, 1, kMaxBlokken>& lijst, std::vector<Blokbereik>& bereik) {
  // Entry 0 is unused, and a segment skipped for an unknown node keeps its default range.
  bereik.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, Blokbereik{});
  for (int k = 1; k <= n; ++k) {
    int p = tabel[k].knp[1], q = tabel[k].knp[2];
    if (!KnoopInBereik(p) || !KnoopInBereik(q)) continue;
    Plaats(k, std::min(knoop_x(p), knoop_x(q)), std::max(knoop_x(p), knoop_x(q)),
           std::min(knoop_y(p), knoop_y(q)), std::max(knoop_y(p), knoop_y(q)), aantal, lijst, bereik);
  }
}

const Reeks<std::vector<std::int32_t>, 1, kMaxBlokken>& LijstVanSoort(int soort) {
  switch (soort) {
    case kSoortGebouw:
      return blok.igeb;
    case kSoortBodemlijn:
      return blok.ibod;
    default:
      return blok.ibeb;
  }
}

// Block u lies on or next to block v (edge neighbours only).
bool Buur(int u, int v) {
  // Compares row and column, not numbers: with 60 columns, blocks 1 and 61 are neighbours, but 60
  // and 61 are not, as they lie at opposite ends of two rows.
  int du = (u - 1) / blok.nbx - (v - 1) / blok.nbx;
  int dk = (u - 1) % blok.nbx - (v - 1) % blok.nbx;
  return std::abs(du) + std::abs(dk) <= 1;
}

// Appends the entry block of a column or row and, when it differs, its exit
// block. A line through the grid never fills the list; a line that misses
// its two points stops at its end.
void Stap(int ilst, int& nblk, int kolom1, int rij1, int kolom2, int rij2) {
  auto& lijst = cobjlijst[ilst];
  auto neem = [&](int k, int r) {
    // Column or row 0 means outside the grid and adds nothing.
    if (k > 0 && r > 0 && nblk < kMaxBlokken) lijst[++nblk] = blok_nummer(k, r);
  };
  neem(kolom1, rij1);
  if (kolom2 != kolom1 || rij2 != rij1) neem(kolom2, rij2);
}

}  // namespace

void bbox_geb(int IG, double& XMIN, double& XMAX, double& YMIN, double& YMAX) {
  const Gebouwen& g = gkn_wri_mod::geb[IG];
  XMIN = YMIN = HUGE_VAL;
  XMAX = YMAX = -HUGE_VAL;
  for (int k = 1; k <= 4; ++k) {
    if (!KnoopInBereik(g.knp[k])) {
      // One unknown corner voids the whole box, so no box is made from the remaining corners.
      XMIN = YMIN = XMAX = YMAX = NAN;
      return;
    }
    XMIN = std::min(XMIN, knoop_x(g.knp[k]));
    XMAX = std::max(XMAX, knoop_x(g.knp[k]));
    YMIN = std::min(YMIN, knoop_y(g.knp[k]));
    YMAX = std::max(YMAX, knoop_y(g.knp[k]));
  }
}

void setblok() {
  using namespace gkn_wri_mod;
  dif_kd();
  blok.xmin = kdr.x[1];
  blok.xmax = kdr.x[3];
  blok.ymin = kdr.y[1];
  blok.ymax = kdr.y[3];
  Rooster();
  blok.rgeb.assign(static_cast<std::size_t>(std::max(ntalg, 0)) + 1, Blokbereik{});
  for (int k = 1; k <= ntalg; ++k) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bbox_geb(k, x1, x2, y1, y2);
    Plaats(k, x1, x2, y1, y2, blok.ngeb, blok.igeb, blok.rgeb);
  }
  PlaatsSegmenten(dynar_mod::beb, ntalbb, blok.nbeb, blok.ibeb, blok.rbeb);
  PlaatsSegmenten(bod, ntalb, blok.nbod, blok.ibod, blok.rbod);
}

void isinblok(double X, double Y, int& I, int& J) {
  I = blok_kolom(X);
  J = blok_rij(Y);
  // Both are cleared together, so callers need to test only one of them.
  if (I == 0 || J == 0) I = J = 0;
}

void blokken_op_lijn(double X1, double Y1, double X2, double Y2, double A, int B, double C, int ILST,
                     int& NBLK) {
  NBLK = 0;
  int i1 = 0, j1 = 0, i2 = 0, j2 = 0;
  isinblok(X1, Y1, i1, j1);
  isinblok(X2, Y2, i2, j2);
  // A line with an end outside the grid gets no blocks at all, even if it crosses the grid.
  if (i1 == 0 || i2 == 0) return;
  if (i1 == i2 && j1 == j2) {
    cobjlijst[ILST][++NBLK] = blok_nummer(i1, j1);
    return;
  }
  // Walks along the axis where the line crosses at most one block border per step, so entry and
  // exit block suffice. With square blocks and y = 0.5x (A 0.5, B -1) it goes by column, rising
  // half a block each time. This branch also implies that B is not 0.
  if (std::abs(B) * blok.dy / blok.dx > std::abs(A)) {
    for (int i = std::min(i1, i2); i <= std::max(i1, i2); ++i) {
      // Blocks 1..nbx form the first row, so a column number serves as block number here.
      double xl = blok.x[i];
      double yl = -(A * xl + C) / B, yr = -(A * (xl + blok.dx) + C) / B;
      Stap(ILST, NBLK, i, blok_rij(yl), i, blok_rij(yr));
    }
  } else {
    for (int j = std::min(j1, j2); j <= std::max(j1, j2); ++j) {
      double yb = blok.y[blok_nummer(1, j)];
      double xb = -(B * yb + C) / A, xt = -(B * (yb + blok.dy) + C) / A;
      Stap(ILST, NBLK, blok_kolom(xb), j, blok_kolom(xt), j);
    }
  }
}

void sorteer_blokken(double X, double Y, int ILST, int NBLK, int& IBLK, int& IBLK2, int& IBLK3) {
  int i = 0, j = 0;
  isinblok(X, Y, i, j);
  IBLK = i > 0 ? blok_nummer(i, j) : 0;
  auto& lijst = cobjlijst[ILST];
  int voor = 1;
  for (int m = 1; m <= NBLK && IBLK > 0; ++m) {
    // voor never passes m, so blocks already moved to the front stay there. With list 4, 5, 6 in
    // one row and the point in 6, this gives 5, 6, 4 and the next loop 6, 5, 4.
    if (Buur(lijst[m], IBLK)) std::swap(lijst[m], lijst[voor++]);
  }
  for (int m : {2, 3}) {
    if (m <= NBLK && lijst[m] == IBLK) std::swap(lijst[m], lijst[1]);
  }
  // These are simply places 2 and 3 of the list, filled even when the point lies outside the grid.
  IBLK2 = NBLK >= 2 ? lijst[2] : 0;
  IBLK3 = NBLK >= 3 ? lijst[3] : 0;
}

void maak_obj_in_blokken_loc(int ILST, int NBLK, int ISOORT, int& NOBJ) {
  auto& uit = cool[ILST];
  uit.clear();
  NOBJ = 0;
  const auto& lijsten = LijstVanSoort(ISOORT);
  for (int m = 1; m <= NBLK; ++m) {
    int n = cobjlijst[ILST][m];
    for (std::int32_t k : lijsten[n]) {
      // The list stops one short of kMaxObjLijst entries.
      if (static_cast<int>(uit.size()) + 1 >= kMaxObjLijst) {
        process_err(5, 2792, kMaxObjLijst, ISOORT);
        programma_stop();
      }
      // An object that spans several listed blocks is entered once for each, together with the
      // block number.
      uit.push_back({k, n});
    }
  }
  NOBJ = static_cast<int>(uit.size());
}
