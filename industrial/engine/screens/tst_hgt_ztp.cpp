#include "industrial/engine/screens/omweg_keten.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"

namespace {

using namespace gkn_wri_mod;

void Leeg(std::vector<Ketenvlag>& t, int n) { t.assign(static_cast<std::size_t>(n) + 1, Ketenvlag{}); }

}  // namespace

void tst_hgt_ztp(const indus_mod::Schermdata& s, int v, Ketenvlaggen& vlag) {
  Leeg(vlag.geb, ntalg);
  Leeg(vlag.beb, ntalbb);
  Leeg(vlag.sch, ntals_b);
  const float zlijn = s.zlijn;
  for (int i = 1; i <= ntalg; ++i) {
    const bool zelf = s.isrt == kObstGebouw && s.nr == i;
    vlag.geb[i].telt = zelf || (lgeb[i] && geb[i].glket == v && geb[i].hmax > zlijn);
  }
  for (int i = 1; i <= ntals_b; ++i) {
    const bool zelf = s.isrt == kObstScherm && s.nr == i;
    vlag.sch[i].telt = zelf || (lsch[i] && sch[i].glket == v && sch[i].hvar[isvr] > kSchermAfwezig && sch[i].htop > zlijn);
  }
  // A built-up area counts as a whole, by any of its segments.
  const auto& beb = dynar_mod::beb;
  for (int i = 1; i <= ntalbb; ++i) {
    const bool zelf = s.isrt == kObstBebouwing && s.nr == i;
    if (!dynar_mod::lbeb[i] || beb[i].glket != v || !(zelf || beb[i].hmax > zlijn)) continue;
    const int a = beb[i].nrket;
    for (int j = 1; j <= polygon_beb(a, 0); ++j)
      if (dynar_mod::lbeb[polygon_beb(a, j)]) vlag.beb[static_cast<std::size_t>(polygon_beb(a, j))].telt = true;
  }
}

bool element_telt(int e, const Ketenvlaggen& vlag) {
  if (e >= 1 && e <= ntalg) return vlag.geb[static_cast<std::size_t>(e)].telt;
  if (e > ntalg && e <= ntalg + ntals_b) return vlag.sch[static_cast<std::size_t>(e - ntalg)].telt;
  const int a = e - ntalg - ntals_b;
  if (a < 1 || a > nt_beb) return false;
  for (int j = 1; j <= polygon_beb(a, 0); ++j) {
    const int seg = polygon_beb(a, j);
    if (dynar_mod::lbeb[seg]) return vlag.beb[static_cast<std::size_t>(seg)].telt;
  }
  return false;
}
