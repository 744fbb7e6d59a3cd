#include "industrial/engine/run/gnwpnt.h"

#include <algorithm>

#include "industrial/engine/point/nivpt.h"
#include "industrial/engine/listing/prbron1.h"
#include "industrial/engine/point/rastht.h"
#include "industrial/engine/run/wr_wnhfil.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/pt_wk.h"
#include "industrial/model/geometry/tst_rwnp_beb.h"
#include "industrial/model/geometry/tst_rwnp_geb.h"
#include "industrial/model/geometry/tst_tnk.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using namespace gkn_wri_mod;
using indus_mod::qsniv;
using indus_mod::ssniv;
using indus_mod::wpi;

constexpr int kGebouw = 1, kBebouwing = 2, kWijk = 3;

// The slots of each set come from one group of the level sums: A and B from
// ssniv groups 2 and 4, C and D from qsniv groups 2 and 4.
struct Herkomst {
  int set;
  indus_mod::Niveausom* som;
  int groep;
};

// The path store of the thread for one point, released on every way out.
struct Padopslag {
  bool gemaakt = dynar_mod::allocate_geluidspad();
  ~Padopslag() { dynar_mod::deallocate_geluidspad(); }
};

// The facade line a facade receiver is moved onto.
const industrie::Lijnvg* Gevel(const Waarnp& w) {
  switch (w.iobjsrt) {
    case kGebouw:
      return &geb[w.iobj].zlvg[w.izijde];
    case kBebouwing:
      return &dynar_mod::beb[w.izijde];
    case kWijk:
      return &dynar_mod::wyk[w.izijde];
    default:
      return nullptr;
  }
}

void Punt(std::int32_t r) {
  const Waarnp& w = wnp[r];
  wpi = indus_mod::Wp_bron{};
  wpi.nr = r;
  wpi.knp = w.knp;
  wpi.x = knoop_x(w.knp);
  wpi.y = knoop_y(w.knp);
  wpi.mv = w.mv;
  wpi.iobj = w.iobj;
  wpi.izijde = w.izijde;
  wpi.irefl = w.irfl_w;
  wpi.isoort = w.iobjsrt;
  wpi.itype = w.isoort;
  wpi.wykw = w.wykw;
  if (const industrie::Lijnvg* l = Gevel(w)) {
    double al = 0.0, cl = 0.0;
    int bl = 0;
    Trekenhulp::LOODL(l->a, l->b, l->c, knoop_x(w.knp), knoop_y(w.knp), al, bl, cl, wpi.x, wpi.y, ind_eps);
  }
}

// The slots of height j and period p from the sums; without the period all
// of them, and the totals of its rows in the sums, have no value.
void BergOp(Waarnp& w, int j, int p) {
  const Herkomst herkomst[] = {{1, &ssniv, 2}, {2, &ssniv, 4}, {3, &qsniv, 2}, {4, &qsniv, 4}};
  if (!var.isw[p]) {
    for (const Herkomst& h : herkomst)
      for (int b = 1; b <= kTotaal; ++b) w.niv(h.set, b, isvr, j, p) = kGeenWaarde;
    for (int g = 1; g <= 4; ++g) ssniv[3 * (g - 1) + p][kTotaal] = qsniv[3 * (g - 1) + p][kTotaal] = kGeenWaarde;
    return;
  }
  for (const Herkomst& h : herkomst) {
    auto& rij = (*h.som)[3 * (h.groep - 1) + p];
    for (int b = 1; b <= kTotaal; ++b) w.niv(h.set, b, isvr, j, p) = std::max(rij[b], kGeenWaarde);
    rij[kTotaal] = std::max(rij[kTotaal], kGeenWaarde);
  }
}

void Hoogte(std::int32_t r, int j, bool padopslag) {
  Waarnp& w = wnp[r];
  wpi.ihgt = j;
  wpi.hgt = w.hgt[j];
  wpi.z = wpi.mv + w.hgt[j];
  ZetSommen(kGeenWaarde);
  int tank = 0;
  tst_tnk(wpi.x, wpi.y, wpi.z, tank);
  const bool rekenen = padopslag && tank == 0;
  if (rekenen) nivpt();
  for (int p = 1; p <= 3; ++p) BergOp(w, j, p);
  if (!rekenen || !var.isw[12]) return;
  wr_wnhfil(3);
  if (swits.lmulticore) return;
  prbron1();
  prmac();
}

// The value of the first active boundary segment of district iwk.
float Wijkwaarde(int iwk) {
  for (std::int32_t s = 1; s <= ntalwk; ++s)
    if (dynar_mod::lwyk[s] && dynar_mod::wyk[s].nrket == iwk) return dynar_mod::wyk[s].dhuis;
  return 0.0f;
}

// Inside a building or built-up area at its height (their list in
// wpi.lobj), or inside a tank.
bool Binnen() {
  RwnpLijst lijst{};
  int n = 0;
  tst_rwnp_geb(wpi.x, wpi.y, wpi.z, lijst, n);
  if (n == 0) tst_rwnp_beb(wpi.x, wpi.y, wpi.z, lijst, n);
  wpi.lobj = lijst;
  if (n > 0) return true;
  int tank = 0;
  tst_tnk(wpi.x, wpi.y, wpi.z, tank);
  return tank > 0;
}

float Periode(int p) { return var.isw[p] ? std::max(qsniv[9 + p][kTotaal], kGeenWaarde) : kGeenWaarde; }

}  // namespace

void gnwpnt(std::int32_t r) {
  const Padopslag opslag;
  Punt(r);
  for (int j = 1; j <= wnp[r].nhgt_act; ++j) Hoogte(r, j, opslag.gemaakt);
}

void gnrast(std::int32_t ig, std::int64_t k, std::vector<std::int32_t>& flags, std::vector<Rasterwaarden>& values) {
  lfout_punt = false;
  const Padopslag opslag;
  if (!opslag.gemaakt) return;
  const Rasters& g = raster[ig];
  float mv = 0.0f;
  rastht(ig, knoop_x(g.knp), knoop_y(g.knp), wpi.x, wpi.y, mv);
  wpi.hgt = g.hgt;
  wpi.mv = mv;
  wpi.z = g.hgt + mv;
  id_wnh = g.kenmerk;
  wpi.ihgt = 1;
  wpi.irefl = var.irefl;
  if (Binnen()) return;
  int iwk = 0, meer = 0;
  pt_wk(wpi.x, wpi.y, iwk, meer);
  wpi.wykw = iwk > 0 ? Wijkwaarde(iwk) : 0.0f;
  ZetSommen(kGeenWaarde);
  nivpt();
  if (lfout_punt && !indus_mod::lpad_afgebroken) return;
  const auto e = static_cast<std::size_t>(k - 1);
  values[e] = {static_cast<float>(wpi.x), static_cast<float>(wpi.y), Periode(1), Periode(2), Periode(3), wpi.mv, wpi.z};
  flags[e] = 0;
}
