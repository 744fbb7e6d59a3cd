#include "industrial/engine/paths/blokvraag.h"

#include <algorithm>

namespace {

// Entries at the head of the list that lie in the first m blocks of it.
int Vooraan(std::span<const industrie::ObjInBlok> lijst, int ilst, int nblk, int m) {
  int n = 0;
  for (const auto& e : lijst) {
    bool vooraan = false;
    for (int k = 1; k <= m && k <= nblk; ++k) vooraan = vooraan || e.iblk == cobjlijst[ilst][k];
    if (!vooraan) break;
    ++n;
  }
  return n;
}

}  // namespace

int blokken_langs_lijn(int ilst, double a, int b, double c) {
  int nblk = 0;
  blokken_op_lijn(blok.xmin, blok.ymin, blok.xmax, blok.ymax, a, b, c, ilst, nblk);
  return nblk;
}

int blokken_langs_stuk(int ilst, double a, int b, double c, double x1, double y1, double x2, double y2,
                       double marge) {
  // The walk runs between the blocks of its two points: the corners of the
  // widened box, held within the frame.
  const auto x = [](double v) { return std::clamp(v, blok.xmin, blok.xmax); };
  const auto y = [](double v) { return std::clamp(v, blok.ymin, blok.ymax); };
  int nblk = 0;
  blokken_op_lijn(x(std::min(x1, x2) - marge), y(std::min(y1, y2) - marge), x(std::max(x1, x2) + marge),
                  y(std::max(y1, y2) + marge), a, b, c, ilst, nblk);
  return nblk;
}

std::span<const industrie::ObjInBlok> objecten_in_blokken(int ilst, int nblk, int soort) {
  int nobj = 0;
  maak_obj_in_blokken_loc(ilst, nblk, soort, nobj);
  return {cool[ilst].data(), static_cast<std::size_t>(nobj)};
}

std::span<const industrie::ObjInBlok> objecten_rond_punt(int ilst, int soort, double a, int b, double c,
                                                         double x, double y, int& c1, int& c3) {
  const int nblk = blokken_langs_lijn(ilst, a, b, c);
  int iblk = 0, iblk2 = 0, iblk3 = 0;
  sorteer_blokken(x, y, ilst, nblk, iblk, iblk2, iblk3);
  const auto lijst = objecten_in_blokken(ilst, nblk, soort);
  c1 = Vooraan(lijst, ilst, nblk, 1);
  c3 = Vooraan(lijst, ilst, nblk, 3);
  return lijst;
}
