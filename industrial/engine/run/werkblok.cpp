/*
 * Divides numbered work over threads and reports its progress. werkblok cuts a range into
 * near-equal blocks, and werkdelen applies it to ever smaller stretches, so that blocks shrink
 * towards the end. The progress functions turn counts into a percentage, a filter on when to show
 * it and a line of text.
 */
#include <algorithm>
#include <string>

#include "industrial/engine/run/cal_wnp.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "platform/opmaak.h"

Werkblok werkblok(std::int64_t N, int n, int t) {
  const std::int64_t deel = N / n;
  const std::int64_t rest = N % n;
  Werkblok b;
  // The first `rest` blocks take one item more. With N = 10 and n = 3 the blocks are 1-4, 5-7 and
  // 8-10.
  b.van = t * deel + std::min<std::int64_t>(t, rest) + 1;
  b.tot = b.van + deel + (t < rest ? 1 : 0) - 1;
  return b;
}

std::vector<Werkblok> werkdelen(std::int64_t N, int n) {
  std::vector<Werkblok> delen;
  auto voeg_toe = [&delen](std::int64_t van, std::int64_t aantal, int m) {
    for (int t = 0; t < m; ++t) {
      Werkblok b = werkblok(aantal, m, t);
      b.van += van - 1;
      b.tot += van - 1;
      // An empty range gives tot = van - 1 and is left out.
      if (b.tot >= b.van) delen.push_back(b);
    }
  };
  if (n <= 1) {
    voeg_toe(1, N, 1);
    return delen;
  }
  std::int64_t van = 1;
  // Each round hands out half of what is left in n blocks. With N = 20 and n = 3 that is 1-10,
  // then 11-15; the next half, 2, is below n, so 16-20 follow as single items.
  for (std::int64_t helft = N / 2; helft >= n; helft = (N - van + 1) / 2) {
    voeg_toe(van, helft, n);
    van += helft;
  }
  voeg_toe(van, N - van + 1, static_cast<int>(N - van + 1));
  return delen;
}

namespace {

// The width of an integer field: that of the value, at least `minimaal`.
std::string Breedte(std::int64_t waarde, std::size_t minimaal) {
  return std::to_string(std::max(minimaal, std::to_string(waarde).size()));
}

}  // namespace

std::string voortgangsregel(bool raster, int procent, std::int64_t gedaan, std::int64_t totaal, int thread,
                            std::optional<std::int32_t> uren, std::int32_t minuten) {
  // Both counters take the width of the larger one, so neither overflows its field.
  const std::string teller = "I" + Breedte(std::max(gedaan, totaal), raster ? 4 : 6);
  std::string regel = platform::FortranOpmaak(
      "(A,I3,A," + teller + ",A," + teller + ",A,I" + Breedte(thread, 2) + ")",
      {"  ", procent, raster ? "% - Rasterpunt " : "% - Waarneempunt ", gedaan, "/", totaal, " starten in thread: ",
       thread});
  if (uren)
    regel += platform::FortranOpmaak("(A,I" + Breedte(*uren, 4) + ",A,I2,A)",
                                     {" - Resterende rekentijd: ", *uren, " uur en ", minuten, " minuten."});
  return regel;
}

int voortgangsprocent(std::int64_t gedaan, std::int64_t totaal) {
  const auto t = static_cast<float>(std::max<std::int64_t>(totaal, 1));
  return static_cast<int>(static_cast<float>(gedaan) * 100.0f / t + 0.5f);
}

bool Voortgangsfilter::Toon(std::int64_t voor, std::int64_t na, std::int64_t totaal, double nu) {
  const int procent = voortgangsprocent(voor, totaal);
  const bool eerste = voor == 0;
  const bool laatste = na >= totaal;
  // A refused call leaves procent_ and tijd_ as they were, so small steps add up until a line is
  // due.
  if (!eerste && !laatste && (procent <= procent_ || nu - tijd_ < 1.0)) return false;
  procent_ = procent;
  tijd_ = nu;
  return true;
}

bool point_active(std::int32_t ig, std::int32_t i, std::int32_t j) {
  const industrie::Rasters& g = gkn_wri_mod::raster[ig];
  // Points are numbered row by row with nx + 1 points in a row: nx = 4, i = 2, j = 3 gives k = 12.
  // The product is taken in 64 bits so that a large grid does not overflow.
  const std::int64_t k = (std::int64_t{j} - 1) * (std::int64_t{g.nx} + 1) + i;
  return g.istart <= k && k <= g.istop;
}

