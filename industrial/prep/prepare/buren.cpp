/*
 * Answers which boxes of a fixed set lie near a query box, without testing every pair. The
 * constructor sizes a uniform grid and files each non-empty box either in the cells it overlaps
 * or, when it spans too many, in one list of large boxes. Zoek gathers candidates from that list
 * and from the cells under the query, and Nabij decides on each. A search writes the round stamps
 * although it is const, so threads must not share one object.
 */
#include "industrial/prep/prepare/buren.h"

#include <algorithm>
#include <cmath>

namespace {

// Boxes spread over more cells than this are visited from every query.
constexpr std::int64_t kGrootCellen = 256;
// The grid holds about this many cells per box.
constexpr double kCellenPerDoos = 2.0;

}  // namespace

Buren::Buren(std::vector<Doos> dozen, double marge, bool alle)
    : dozen_(std::move(dozen)), marge_(marge), alle_(alle), stempel_(dozen_.size(), 0) {
  if (alle_) return;
  Doos alles;
  double maat = 0.0;
  int n = 0;
  for (const Doos& d : dozen_) {
    if (d.Leeg()) continue;
    alles.Neem(d.xmin, d.ymin);
    alles.Neem(d.xmax, d.ymax);
    maat += (d.xmax - d.xmin) + (d.ymax - d.ymin);
    ++n;
  }
  if (n == 0) return;
  const double w = alles.xmax - alles.xmin + 2 * marge_, h = alles.ymax - alles.ymin + 2 * marge_;
  // With 50 boxes over 100 by 100 m, margin included, the last term gives 10 m and so 11 by 11
  // cells, unless the margin or the mean width plus height is larger.
  cel_ = std::max({maat / n, marge_, std::sqrt(w * h / (kCellenPerDoos * n))});
  x0_ = alles.xmin - marge_;
  y0_ = alles.ymin - marge_;
  nx_ = static_cast<int>(w / cel_) + 1;
  ny_ = static_cast<int>(h / cel_) + 1;
  std::vector<std::int32_t> aantal(static_cast<std::size_t>(nx_) * ny_ + 1, 0);
  auto bereik = [&](const Doos& d, int& i1, int& i2, int& j1, int& j2) {
    i1 = Cel(d.xmin, x0_, nx_), i2 = Cel(d.xmax, x0_, nx_);
    j1 = Cel(d.ymin, y0_, ny_), j2 = Cel(d.ymax, y0_, ny_);
  };
  // Two passes: count per cell, then fill.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      begin_.assign(aantal.size(), 0);
      // Counts of 2, 0 and 3 give starts 0, 2, 2 and 5; the extra last entry closes the final
      // cell.
      for (std::size_t c = 1; c < aantal.size(); ++c) begin_[c] = begin_[c - 1] + aantal[c - 1];
      inhoud_.assign(static_cast<std::size_t>(begin_.back()), 0);
      // In the second pass the counts serve as the next free position within each cell.
      std::fill(aantal.begin(), aantal.end(), 0);
    }
    for (std::size_t k = 0; k < dozen_.size(); ++k) {
      const Doos& d = dozen_[k];
      if (d.Leeg()) continue;
      int i1 = 0, i2 = 0, j1 = 0, j2 = 0;
      bereik(d, i1, i2, j1, j2);
      if (static_cast<std::int64_t>(i2 - i1 + 1) * (j2 - j1 + 1) > kGrootCellen) {
        if (pass == 0) groot_.push_back(static_cast<std::int32_t>(k));
        continue;
      }
      for (int j = j1; j <= j2; ++j) {
        for (int i = i1; i <= i2; ++i) {
          std::size_t c = static_cast<std::size_t>(j) * nx_ + i;
          if (pass == 1) inhoud_[static_cast<std::size_t>(begin_[c] + aantal[c])] = static_cast<std::int32_t>(k);
          ++aantal[c];
        }
      }
    }
  }
}

int Buren::Cel(double v, double v0, int n) const {
  // Clamping before the cast keeps far-off values within int and puts them in an edge cell.
  double c = std::floor((v - v0) / cel_);
  return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(n - 1)));
}

bool Buren::Nabij(const Doos& a, const Doos& b) const {
  return !a.Leeg() && !b.Leeg() && a.xmin - marge_ <= b.xmax && b.xmin <= a.xmax + marge_ &&
         a.ymin - marge_ <= b.ymax && b.ymin <= a.ymax + marge_;
}

void Buren::Zoek(const Doos& d, std::vector<int>& uit) const {
  uit.clear();
  if (alle_) {
    for (std::size_t k = 0; k < dozen_.size(); ++k) uit.push_back(static_cast<int>(k));
    return;
  }
  if (d.Leeg() || nx_ == 0) return;
  // A new round number makes all earlier stamps stale, so a box filed in several cells is tested
  // once per query without clearing the array.
  ++ronde_;
  auto neem = [&](std::int32_t k) {
    if (stempel_[static_cast<std::size_t>(k)] == ronde_) return;
    stempel_[static_cast<std::size_t>(k)] = ronde_;
    if (Nabij(d, dozen_[static_cast<std::size_t>(k)])) uit.push_back(k);
  };
  for (std::int32_t k : groot_) neem(k);
  // Boxes are filed without the margin, so the query must be widened by it.
  int i1 = Cel(d.xmin - marge_, x0_, nx_), i2 = Cel(d.xmax + marge_, x0_, nx_);
  int j1 = Cel(d.ymin - marge_, y0_, ny_), j2 = Cel(d.ymax + marge_, y0_, ny_);
  for (int j = j1; j <= j2; ++j) {
    for (int i = i1; i <= i2; ++i) {
      std::size_t c = static_cast<std::size_t>(j) * nx_ + i;
      std::int32_t eind = begin_[c + 1];
      for (std::int32_t m = begin_[c]; m < eind; ++m) neem(inhoud_[static_cast<std::size_t>(m)]);
    }
  }
  std::sort(uit.begin(), uit.end());
}

void Buren::ZoekPunt(double x, double y, std::vector<int>& uit) const {
  Doos punt;
  punt.Neem(x, y);
  Zoek(punt, uit);
}
