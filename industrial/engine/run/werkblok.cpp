#include <algorithm>
#include <string>

#include "industrial/engine/run/cal_wnp.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "platform/opmaak.h"

Werkblok werkblok(std::int64_t N, int n, int t) {
  const std::int64_t deel = N / n;
  const std::int64_t rest = N % n;
  Werkblok b;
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
      if (b.tot >= b.van) delen.push_back(b);
    }
  };
  if (n <= 1) {
    voeg_toe(1, N, 1);
    return delen;
  }
  std::int64_t van = 1;
  for (std::int64_t helft = N / 2; helft >= n; helft = (N - van + 1) / 2) {
    voeg_toe(van, helft, n);
    van += helft;
  }
  voeg_toe(van, N - van + 1, static_cast<int>(N - van + 1));
  return delen;
}

std::string voortgangsregel(bool raster, int procent, std::int64_t gedaan, std::int64_t totaal, int thread,
                            std::optional<std::int32_t> uren, std::int32_t minuten) {
  std::string regel = raster ? platform::FortranOpmaak("(A,I3,A,I4,A,I4,A,I2)", {"  ", procent, "% - Rasterpunt ", gedaan,
                                                                                 "/", totaal, " starten in thread: ", thread})
                             : platform::FortranOpmaak("(A,I3,A,I6,A,I6,A,I2)", {"  ", procent, "% - Waarneempunt ",
                                                                                 gedaan, "/", totaal,
                                                                                 " starten in thread: ", thread});
  if (uren)
    regel += platform::FortranOpmaak("(A,I4,A,I2,A)",
                                     {" - Resterende rekentijd: ", *uren, " uur en ", minuten, " minuten."});
  return regel;
}

bool point_active(std::int32_t ig, std::int32_t i, std::int32_t j) {
  const industrie::Rasters& g = gkn_wri_mod::raster[ig];
  const std::int64_t k = (std::int64_t{j} - 1) * (std::int64_t{g.nx} + 1) + i;
  return g.istart <= k && k <= g.istop;
}

