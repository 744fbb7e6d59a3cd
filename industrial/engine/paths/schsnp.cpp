#include "industrial/engine/paths/schsnp.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "industrial/engine/paths/blokvraag.h"
#include "industrial/engine/paths/padbeen.h"
#include "industrial/engine/paths/schermpad.h"
#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/par_lyn.h"
#include "industrial/model/messages/process_err.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using namespace gkn_wri_mod;
using indus_mod::Schermdata;

constexpr int kTeVeelSnijpunten = 2526;
constexpr int kModelfout = 2;
// A crossing that counts lies within ind_eps of the leg's box and of the
// side's; a building whose nodes all lie this far beyond one edge of the
// leg's box has none (far above twice ind_eps and any rounding), and neither
// has a block that lies this far beyond it.
constexpr double kBuitenBeen = 1.0;

// One leg of the path: from (x1, y1), the point or the reflection point, to
// its far end (x2, y2), the source or the reflection point.
struct Been {
  int nr = 1;
  double a = 0.0, c = 0.0;
  int b = 0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  bool bijPunt = false;
  bool bijBron = false;
  float extra = 0.0f;  // the second leg's length, on leg 1 of a reflected path
};

enum class Uitkomst { kGeen, kRaak, kSamen };

// The blocks of an object not found through the block grid.
constexpr industrie::Blokbereik kNergens{};

struct Zoeker {
  const indus_mod::Rflpad& pad;
  const Been& been;
  indus_mod::Schermlijst& snp;
  int& n;
  bool vol = false;

  bool IsReflector(int soort, int nr) const { return pad.isoort == soort && pad.iobj == nr; }

  // Objects of the source left out on the leg at the source, those of the
  // receiver's facade on the leg at the point, and the reflector on both.
  bool Uitgesloten(int soort, int nr) const {
    if (IsReflector(soort, nr)) return true;
    const auto& w = indus_mod::wpi;
    const auto& br = bronn[w.ibron];
    if (been.bijBron) {
      if (soort == kObstGebouw && br.isoort == 1 && br.igeb == nr) return true;
      if (soort == kObstBebouwing && br.isoort == 2 && br.igeb == dynar_mod::beb[nr].nrket) return true;
      if (soort == kObstWijk && br.isoort == 3 && br.izijde == nr) return true;
      if (soort == kObstTank && br.itype == 6 && br.itank == nr) return true;
    }
    if (been.bijPunt) {
      if (soort == kObstGebouw && w.isoort == 1 && w.iobj == nr && !var.lregels) return true;
      if (soort == kObstBebouwing && w.isoort == 2 && w.izijde == nr) return true;
      if (soort == kObstWijk && w.isoort == 3 && w.izijde == nr) return true;
    }
    return false;
  }

  // A district facade that passes within the tolerance of an end of the path
  // is the outline that end lies on, not a row of houses in front of it: the
  // path decides on which side of the district the end lies, as it does for
  // the district's boundary, and a facade there screens nothing.
  bool WijkgevelAanEinde(const industrie::Lijnstuk& l) const {
    const auto& w = indus_mod::wpi;
    return (been.bijPunt && NabijLijnstuk(w.x, w.y, l.knp[1], l.knp[2], ind_eps)) ||
           (been.bijBron && NabijLijnstuk(w.xb, w.yb, l.knp[1], l.knp[2], ind_eps));
  }

  bool OpEindpunt(double x, double y) const {
    const auto& w = indus_mod::wpi;
    return (been.bijPunt && Trekenhulp::VGLKP(x, y, w.x, w.y, ind_eps)) ||
           (been.bijBron && Trekenhulp::VGLKP(x, y, w.xb, w.yb, ind_eps));
  }

  bool InBeen(double x, double y) const {
    return Trekenhulp::KNOTSS(x, y, been.x1, been.y1, been.x2, been.y2, ind_eps);
  }

  // All nodes of the building that its crossings use lie well beyond one
  // edge of the leg's box, or well to one side of the leg's line: a quick
  // test before the exact crossings. A crossing lies on the leg's line and,
  // within the tolerances, on a side between its nodes, so a side whose nodes
  // lie this far to one side of the line has none.
  bool BuitenBeen(const industrie::Gebouwen& g) const {
    const int n = g.knp[5] >= 1 && g.knp[6] >= 1 ? 6 : 4;
    bool links = true, rechts = true, onder = true, boven = true, voor = true, achter = true;
    const double marge = kBuitenBeen * std::sqrt(been.a * been.a + static_cast<double>(been.b) * been.b);
    for (int k = 1; k <= n; ++k) {
      const double x = knoop_x(g.knp[k]), y = knoop_y(g.knp[k]);
      links = links && x < std::min(been.x1, been.x2) - kBuitenBeen;
      rechts = rechts && x > std::max(been.x1, been.x2) + kBuitenBeen;
      onder = onder && y < std::min(been.y1, been.y2) - kBuitenBeen;
      boven = boven && y > std::max(been.y1, been.y2) + kBuitenBeen;
      const double d = been.a * x + been.b * y + been.c;
      voor = voor && d > marge;
      achter = achter && d < -marge;
    }
    return links || rechts || onder || boven || voor || achter;
  }

  // The crossing of the segment k1-k2 on line l with the leg; blok 0 for an
  // object not found through the block grid, else the entry's block, one of
  // the object's blocks `bereik`.
  Uitkomst Snijpunt(const industrie::Lijnvg& l, int k1, int k2, int blok, const industrie::Blokbereik& bereik,
                    double& x, double& y) const {
    if (!Trekenhulp::ISNPNT(been.a, been.b, been.c, l.a, l.b, l.c, x, y, ind_eps)) return Uitkomst::kGeen;
    if (!InBeen(x, y)) return Uitkomst::kGeen;
    if (blok > 0 && !in_blok(x, y, blok, bereik)) return Uitkomst::kGeen;
    if (!Trekenhulp::KNOTSS(x, y, knoop_x(k1), knoop_y(k1), knoop_x(k2), knoop_y(k2), ind_eps))
      return Uitkomst::kGeen;
    return OpEindpunt(x, y) ? Uitkomst::kSamen : Uitkomst::kRaak;
  }

  // Stores one crossing with its heights; false when the list is full.
  bool Bewaar(int soort, int nr, int kant, double x, double y, float zknp, float zmv) {
    if (n + 1 > indus_mod::ntpss) {
      swits_wnp_err = 1;
      process_err(kModelfout, kTeVeelSnijpunten, std::nullopt, indus_mod::ntpss);
      vol = true;
      return false;
    }
    auto& s = snp[++n];
    s = Schermdata{};
    s.nr = nr;
    s.isrt = soort;
    s.ipoot = been.nr;
    s.kant = kant;
    s.xafst = afst(x, y, 0.0f, been.x2, been.y2, 0.0f) + been.extra;
    s.zknp = zknp;
    const auto& w = indus_mod::wpi;
    hgtsnp(0.0, 0.0, w.zb, w.dhor, 0.0, w.z, s.xafst, 0.0, s.zlijn, ind_eps);
    s.zmv = zmv;
    if (soort == kObstScherm) mv_hgt1(nr > ntals ? 'b' : 's', x, y, nr, zknp, s.zmv);
    return true;
  }

  // A segment crossing with the heights interpolated between its nodes.
  bool BewaarSegment(int soort, int nr, int kant, int k1, int k2, double x, double y) {
    float z = 0.0f, g = 0.0f;
    hgtsnp(knoop_x(k1), knoop_y(k1), cord[k1].z, knoop_x(k2), knoop_y(k2), cord[k2].z, x, y, z, ind_eps);
    hgtsnp(knoop_x(k1), knoop_y(k1), cord[k1].zmv, knoop_x(k2), knoop_y(k2), cord[k2].zmv, x, y, g, ind_eps);
    return Bewaar(soort, nr, kant, x, y, z, g);
  }

  // A segment of a screen or facade: a crossing on an end point is dropped.
  // Only the facade segments of built-up areas come through the block grid
  // (blok > 0).
  void Segment(int soort, int nr, const industrie::Lijnstuk& l, int blok) {
    double x = 0.0, y = 0.0;
    const auto& bereik = blok > 0 ? blok_bereik(industrie::kSoortBebouwing, nr) : kNergens;
    if (Snijpunt(l, l.knp[1], l.knp[2], blok, bereik, x, y) == Uitkomst::kRaak)
      BewaarSegment(soort, nr, 0, l.knp[1], l.knp[2], x, y);
  }

  // Sides 1..4 and the ridge; a crossing on the point or the source ends the
  // building for this block.
  void Gebouw(int ig, int blok) {
    const auto& g = geb[ig];
    if (BuitenBeen(g)) return;
    const auto& bereik = blok_bereik(industrie::kSoortGebouw, ig);
    for (int k = 1; k <= 5 && !vol; ++k) {
      const bool nok = k == 5;
      if (nok && (g.knp[5] < 1 || g.knp[6] < 1)) return;
      const int k1 = nok ? g.knp[5] : g.knp[k];
      const int k2 = nok ? g.knp[6] : g.knp[industrie::VolgendeHoek(k)];
      double x = 0.0, y = 0.0;
      const auto u = Snijpunt(nok ? g.noklvg : g.zlvg[k], k1, k2, blok, bereik, x, y);
      if (u == Uitkomst::kSamen) return;
      if (u == Uitkomst::kRaak) BewaarSegment(kObstGebouw, ig, k, k1, k2, x, y);
    }
  }

  // The circle of a tank: two crossings where the leg passes through it.
  void Tank(int it) {
    const int k = tank[it].knp;
    const double xc = knoop_x(k), yc = knoop_y(k);
    const float r = 0.5f * tank[it].diam;
    const float delta = static_cast<float>(Trekenhulp::DLL(xc, yc, been.a, been.b, been.c, ind_eps));
    if (Trekenhulp::IVGLG(std::fabs(delta), r, ind_eps) != -1) return;
    double al = 0.0, cl = 0.0, xf = xc, yf = yc;
    int bl = 0;
    Trekenhulp::LOODL(been.a, been.b, been.c, xc, yc, al, bl, cl, xf, yf, ind_eps);
    const float halvekoorde = std::sqrt(r * r - delta * delta);
    for (float s : {-halvekoorde, halvekoorde}) {
      double cp = 0.0, x = 0.0, y = 0.0;
      par_lyn(al, bl, cl, s, cp);
      if (!Trekenhulp::ISNPNT(been.a, been.b, been.c, al, bl, cp, x, y, ind_eps) || !InBeen(x, y)) continue;
      if (OpEindpunt(x, y)) return;
      if (!Bewaar(kObstTank, it, 0, x, y, cord[k].z, cord[k].zmv)) return;
    }
  }

  void Zoek() {
    const int nblk = blokken_langs_stuk(1, been.a, been.b, been.c, been.x1, been.y1, been.x2, been.y2, kBuitenBeen);
    for (const auto& e : objecten_in_blokken(1, nblk, industrie::kSoortGebouw)) {
      if (vol) return;
      if (lgeb[e.nr] && !Uitgesloten(kObstGebouw, e.nr)) Gebouw(e.nr, e.iblk);
    }
    for (int i = 1; i <= ntals_b && !vol; ++i)
      if (lsch[i] && sch[i].hvar[isvr] > kSchermAfwezig && !Uitgesloten(kObstScherm, i)) Segment(kObstScherm, i, sch[i], 0);
    for (int i = 1; i <= ntalt && !vol; ++i)
      if (ltnk[i] && !Uitgesloten(kObstTank, i)) Tank(i);
    for (int i = 1; i <= ntalwk && !vol; ++i)
      if (dynar_mod::lwyk[i] && !Uitgesloten(kObstWijk, i) && !WijkgevelAanEinde(dynar_mod::wyk[i]))
        Segment(kObstWijk, i, dynar_mod::wyk[i], 0);
    for (const auto& e : objecten_in_blokken(1, nblk, industrie::kSoortBebouwing)) {
      if (vol) return;
      if (dynar_mod::lbeb[e.nr] && !Uitgesloten(kObstBebouwing, e.nr))
        Segment(kObstBebouwing, e.nr, dynar_mod::beb[e.nr], e.iblk);
    }
  }
};

// Nearest the source first; stable: crossings at the same distance keep the
// order they were found in, as (distance, place) pairs sort. The storage is
// kept from path to path.
void SorteerOpAfstand(indus_mod::Schermlijst& snp, int n) {
  thread_local std::vector<std::pair<float, int>> volgorde;
  thread_local std::vector<Schermdata> kopie;
  volgorde.clear();
  kopie.clear();
  for (int i = 1; i <= n; ++i) {
    volgorde.emplace_back(snp[i].xafst, i);
    kopie.push_back(snp[i]);
  }
  std::sort(volgorde.begin(), volgorde.end());
  for (int i = 1; i <= n; ++i) {
    const int plek = volgorde[static_cast<std::size_t>(i - 1)].second;
    snp[i] = kopie[static_cast<std::size_t>(plek - 1)];
  }
}

}  // namespace

void schsnp(int ipad, int& n, indus_mod::Schermlijst& snp) {
  swits_wnp_err = 0;
  n = 0;
  const auto& pad = indus_mod::padi[ipad];
  const auto& w = indus_mod::wpi;
  const bool direct = ipad == 1;
  Been been1{1, pad.a1, pad.c1, pad.b1, w.x, w.y, direct ? w.xb : pad.xr, direct ? w.yb : pad.yr,
             true, direct, direct ? 0.0f : pad.d2};
  Zoeker z1{pad, been1, snp, n};
  z1.Zoek();
  if (z1.vol) return;
  if (!direct) {
    Been been2{2, pad.a2, pad.c2, pad.b2, pad.xr, pad.yr, w.xb, w.yb, false, true, 0.0f};
    Zoeker z2{pad, been2, snp, n};
    z2.Zoek();
    if (z2.vol) return;
  }
  indus_mod::nps = n;
  SorteerOpAfstand(snp, n);
}
