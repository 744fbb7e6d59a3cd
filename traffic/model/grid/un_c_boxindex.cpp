#include "traffic/model/grid/un_c_boxindex.h"

#include <algorithm>
#include <cmath>

namespace {

// An object covering more cells than this is looked at in every search
// instead of being filed in each of them.
constexpr long GrootsteCelbereik = 64;
constexpr int MaxCellenPerAs = 1024;

bool Bruikbaar(double x1, double x2, double y1, double y2) {
  return std::isfinite(x1) && std::isfinite(x2) && std::isfinite(y1) && std::isfinite(y2) &&
         x1 <= x2 && y1 <= y2;
}

// The cell of a coordinate: monotone in the coordinate, so a box that reaches
// another has a cell range that reaches the other's.
int Cel(double v, double v0, double cel, int aantal) {
  const double c = std::floor((v - v0) / cel);
  if (!(c > 0)) return 0;
  if (c >= aantal - 1) return aantal - 1;
  return static_cast<int>(c);
}

}  // namespace

int Tboxindex::CelX(double x) const { return Cel(x, fx0, fcelx, fnx); }

int Tboxindex::CelY(double y) const { return Cel(y, fy0, fcely, fny); }

void Tboxindex::Vul(const std::vector<Tbox>& boxen) {
  faantal = static_cast<int>(boxen.size());
  faltijd.clear();
  double x1 = 0;
  double x2 = -1;
  double y1 = 0;
  double y2 = -1;
  for (const Tbox& b : boxen) {
    if (!Bruikbaar(b.xmin, b.xmax, b.ymin, b.ymax)) continue;
    if (x1 > x2) {
      x1 = b.xmin;
      x2 = b.xmax;
      y1 = b.ymin;
      y2 = b.ymax;
    }
    x1 = std::min(x1, b.xmin);
    x2 = std::max(x2, b.xmax);
    y1 = std::min(y1, b.ymin);
    y2 = std::max(y2, b.ymax);
  }
  const int per = std::clamp(static_cast<int>(std::ceil(std::sqrt(faantal))), 1, MaxCellenPerAs);
  fnx = per;
  fny = per;
  fx0 = x1;
  fy0 = y1;
  fcelx = x2 > x1 ? (x2 - x1) / per : 1;
  fcely = y2 > y1 ? (y2 - y1) / per : 1;
  if (!(fcelx > 0) || !std::isfinite(fcelx)) fcelx = 1;
  if (!(fcely > 0) || !std::isfinite(fcely)) fcely = 1;

  std::vector<int> aantalPerCel(static_cast<size_t>(fnx) * fny + 1, 0);
  auto doeCellen = [&](const Tbox& b, auto&& doe) {
    for (int j = CelY(b.ymin); j <= CelY(b.ymax); ++j) {
      for (int i = CelX(b.xmin); i <= CelX(b.xmax); ++i) doe(j * fnx + i);
    }
  };
  std::vector<bool> gevuld(boxen.size(), false);
  for (int n = 0; n < faantal; ++n) {
    const Tbox& b = boxen[n];
    if (!Bruikbaar(b.xmin, b.xmax, b.ymin, b.ymax)) continue;
    const long bereik = static_cast<long>(CelX(b.xmax) - CelX(b.xmin) + 1) *
                        (CelY(b.ymax) - CelY(b.ymin) + 1);
    if (bereik > GrootsteCelbereik) continue;
    gevuld[n] = true;
    doeCellen(b, [&](int c) { ++aantalPerCel[c + 1]; });
  }
  for (int n = 0; n < faantal; ++n) {
    if (!gevuld[n]) faltijd.push_back(n);
  }
  for (size_t c = 1; c < aantalPerCel.size(); ++c) aantalPerCel[c] += aantalPerCel[c - 1];
  fcelbegin = aantalPerCel;
  fcelinhoud.assign(fcelbegin.back(), 0);
  for (int n = 0; n < faantal; ++n) {
    if (gevuld[n]) doeCellen(boxen[n], [&](int c) { fcelinhoud[aantalPerCel[c]++] = n; });
  }
}

void Tboxindex::Kandidaten(double x1, double x2, double y1, double y2,
                           std::vector<int>& uit) const {
  uit.clear();
  if (!Bruikbaar(x1, x2, y1, y2)) {
    for (int n = 0; n < faantal; ++n) uit.push_back(n);
    return;
  }
  uit = faltijd;
  // Each cell, like the list of the objects looked at always, holds its
  // objects ascending and once: only several of them need sorting together.
  int bronnen = uit.empty() ? 0 : 1;
  for (int j = CelY(y1); j <= CelY(y2); ++j) {
    for (int i = CelX(x1); i <= CelX(x2); ++i) {
      const int c = j * fnx + i;
      if (fcelbegin[c] == fcelbegin[c + 1]) continue;
      ++bronnen;
      uit.insert(uit.end(), fcelinhoud.begin() + fcelbegin[c], fcelinhoud.begin() + fcelbegin[c + 1]);
    }
  }
  if (bronnen <= 1) return;
  std::sort(uit.begin(), uit.end());
  uit.erase(std::unique(uit.begin(), uit.end()), uit.end());
}
