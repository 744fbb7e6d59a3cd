#include "industrial/engine/screens/omweg_keten.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"

namespace {

using namespace gkn_wri_mod;

std::size_t Maat(int n) { return static_cast<std::size_t>(n) + 1; }

// A built-up area counts as a whole, by any of its active segments of chain v
// that is the crossed one or rises above the line of sight. Its segment list
// holds every segment whose area it is.
void KetenBebouwing(int a, const indus_mod::Schermdata& s, int v, Ketenvlaggen& vlag) {
  const auto& beb = dynar_mod::beb;
  for (int j = 1; j <= polygon_beb(a, 0); ++j) {
    const int i = polygon_beb(a, j);
    const bool zelf = s.isrt == kObstBebouwing && s.nr == i;
    if (!dynar_mod::lbeb[i] || beb[i].glket != v || !(zelf || beb[i].hmax > s.zlijn)) continue;
    for (int k = 1; k <= polygon_beb(a, 0); ++k)
      if (dynar_mod::lbeb[polygon_beb(a, k)]) vlag.Zet(vlag.beb, polygon_beb(a, k));
    return;
  }
}

}  // namespace

void Ketenvlaggen::Wis() {
  if (geb.size() == Maat(ntalg) && beb.size() == Maat(ntalbb) && sch.size() == Maat(ntals_b)) {
    for (Ketenvlag* f : gezet) *f = Ketenvlag{};
  } else {
    geb.assign(Maat(ntalg), Ketenvlag{});
    beb.assign(Maat(ntalbb), Ketenvlag{});
    sch.assign(Maat(ntals_b), Ketenvlag{});
  }
  gezet.clear();
}

void Ketenvlaggen::Zet(std::vector<Ketenvlag>& t, int i) {
  Ketenvlag& f = t[static_cast<std::size_t>(i)];
  if (!f.telt) gezet.push_back(&f);
  f.telt = true;
}

void tst_hgt_ztp(const indus_mod::Schermdata& s, int v, Ketenvlaggen& vlag) {
  vlag.Wis();
  if (s.isrt == kObstGebouw) vlag.Zet(vlag.geb, s.nr);
  if (s.isrt == kObstScherm) vlag.Zet(vlag.sch, s.nr);
  const float zlijn = s.zlijn;
  // Every element of chain v is a member of it: only the members can count.
  for (int j = 1; j <= indus_mod::globketens(v, 0); ++j) {
    const auto [soort, i] = OntleedElement(indus_mod::globketens(v, j));
    if (soort == kObstGebouw && lgeb[i] && geb[i].glket == v && geb[i].hmax > zlijn) vlag.Zet(vlag.geb, i);
    if (soort == kObstScherm && lsch[i] && sch[i].glket == v && sch[i].hvar[isvr] > kSchermAfwezig &&
        sch[i].htop > zlijn)
      vlag.Zet(vlag.sch, i);
    if (soort == kObstBebouwing) KetenBebouwing(i, s, v, vlag);
  }
}

bool element_telt(int e, const Ketenvlaggen& vlag) {
  const auto [soort, a] = OntleedElement(e);
  if (soort == kObstGebouw) return vlag.geb[static_cast<std::size_t>(a)].telt;
  if (soort == kObstScherm) return vlag.sch[static_cast<std::size_t>(a)].telt;
  if (soort != kObstBebouwing) return false;
  for (int j = 1; j <= polygon_beb(a, 0); ++j) {
    const int seg = polygon_beb(a, j);
    if (dynar_mod::lbeb[seg]) return vlag.beb[static_cast<std::size_t>(seg)].telt;
  }
  return false;
}
