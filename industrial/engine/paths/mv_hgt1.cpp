#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "industrial/engine/paths/blokvraag.h"
#include "industrial/engine/paths/schsnp.h"
#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/messages/process_err.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using namespace gkn_wri_mod;

constexpr float kBreedte = 5.0f;  // the strip on each side of the screen, m
constexpr int kGeenBodemlijnen = 6006;
constexpr int kWaarschuwing = 6;
constexpr int kStop = 5;

struct Punt {
  float d = 0.0f;  // distance from the crossing
  float h = 0.0f;
};

// One side of the screen: the entry at distance 0 first, then the ground
// lines within 5 m, and at most one beyond, the nearest.
struct Kant {
  std::vector<Punt> p;
  int ver = -1;  // the entry beyond 5 m

  void Voeg(float d, float h) {
    if (d <= kBreedte) {
      p.push_back({d, h});
    } else if (ver < 0) {
      ver = static_cast<int>(p.size());
      p.push_back({d, h});
    } else if (d < p[static_cast<std::size_t>(ver)].d) {
      p[static_cast<std::size_t>(ver)] = {d, h};
    }
  }
  bool Lijnen() const { return p.size() > 1; }

  // The area under the height profile from 0 to 5 m.
  float Oppervlak() const {
    if (p.size() == 1) return kBreedte * p[0].h;
    float s = 0.0f;
    for (std::size_t j = 1; j < p.size(); ++j) {
      const Punt& a = p[j - 1];
      const Punt& b = p[j];
      if (b.d > kBreedte) {
        float h5 = 0.0f;
        hgtsnp(a.d, 0.0, a.h, b.d, 0.0, b.h, kBreedte, 0.0, h5, ind_eps);
        return s + 0.5f * (a.h + h5) * (kBreedte - a.d);
      }
      s += 0.5f * (a.h + b.h) * (b.d - a.d);
    }
    return s + (kBreedte - p.back().d) * p.back().h;
  }
};

// The ground line's crossing with the perpendicular, filed on its side.
void Bodemlijn(int j, int blok, double al, int bl, double cl, double x, double y, const industrie::Schermen& s,
               Kant kanten[2]) {
  const auto& l = bod[j];
  double xs = 0.0, ys = 0.0;
  if (!Trekenhulp::ISNPNT(al, bl, cl, l.a, l.b, l.c, xs, ys, ind_eps)) return;
  const int k1 = l.knp[1], k2 = l.knp[2];
  if (!Trekenhulp::KNOTSS(xs, ys, knoop_x(k1), knoop_y(k1), knoop_x(k2), knoop_y(k2), ind_eps)) return;
  if (!in_blok(xs, ys, blok, blok_bereik(industrie::kSoortBodemlijn, j))) return;
  const float g = std::fabs(afst(x, y, 0.0f, xs, ys, 0.0f));
  float h = 0.0f;
  hgtsnp(knoop_x(k1), knoop_y(k1), cord[k1].z, knoop_x(k2), knoop_y(k2), cord[k2].z, xs, ys, h, ind_eps);
  const int zijde = Trekenhulp::IRLSNP(xs, ys, s.a, s.b, s.c, s.dif, ind_eps) == 0 ? 0 : 1;
  kanten[zijde].Voeg(g, h);
}

// The ground lines near the crossing, nearest blocks first; the search ends
// after the point's own block, or after the first three, once both sides
// hold an entry beyond 5 m.
void ZoekBodemlijnen(char mode, double x, double y, int scherm, Kant kanten[2]) {
  const auto& s = sch[scherm];
  double al = 0.0, cl = 0.0, xf = x, yf = y;
  int bl = 0;
  Trekenhulp::LOODL(s.a, s.b, s.c, x, y, al, bl, cl, xf, yf, ind_eps);
  int c1 = 0, c3 = 0;
  const auto lijst = objecten_rond_punt(2, industrie::kSoortBodemlijn, al, bl, cl, x, y, c1, c3);
  for (int e = 1; e <= static_cast<int>(lijst.size()); ++e) {
    if ((e == c1 + 1 || e == c3 + 1) && kanten[0].ver >= 0 && kanten[1].ver >= 0) return;
    const auto& ent = lijst[static_cast<std::size_t>(e - 1)];
    if (!lbod[ent.nr] || (mode == 'b' && bod[ent.nr].isch == scherm)) continue;
    Bodemlijn(ent.nr, ent.iblk, al, bl, cl, x, y, s, kanten);
  }
}

// Warning 6006 once per screen on this thread.
void GeenBodemlijnen(int scherm) {
  auto& gemeld = indus_mod::lmvmeld;
  if (!gemeld.Bestaat() || gemeld.Boven() < ntals_b) {
    gemeld.Vrij();
    if (!gemeld.Maak(1, std::max(ntals_b, 1))) return;
  }
  if (gemeld[scherm]) return;
  gemeld[scherm] = true;
  id_wnh = sch[scherm].kenmerk;
  process_err(kWaarschuwing, kGeenBodemlijnen, scherm);
}

// The height at the crossing from the nearest ground line on each side.
float HoogteBijScherm(const Kant kanten[2], int scherm) {
  const bool een = kanten[0].Lijnen(), twee = kanten[1].Lijnen();
  if (een && twee) {
    const Punt p1 = kanten[0].p[1], p2 = kanten[1].p[1];
    float h = 0.0f;
    hgtsnp(0.0, 0.0, p1.h, p1.d + p2.d, 0.0, p2.h, p1.d, 0.0, h, ind_eps);
    return h;
  }
  if (een || twee) return kanten[een ? 0 : 1].p[1].h;
  GeenBodemlijnen(scherm);
  return indus_mod::wpi.mv;
}

}  // namespace

void mv_hgt1(char mode, double x, double y, int scherm, float hdef, float& hgem) {
  hgem = indus_mod::wpi.mv;
  try {
    Kant kanten[2];
    kanten[0].p.push_back({0.0f, hdef});
    kanten[1].p.push_back({0.0f, hdef});
    ZoekBodemlijnen(mode, x, y, scherm, kanten);
    for (auto& k : kanten)
      std::stable_sort(k.p.begin() + 1, k.p.end(), [](const Punt& a, const Punt& b) { return a.d < b.d; });
    if (mode == 's') {
      const float h0 = HoogteBijScherm(kanten, scherm);
      kanten[0].p[0].h = kanten[1].p[0].h = h0;
    }
    hgem = 0.2f * std::min(kanten[0].Oppervlak(), kanten[1].Oppervlak());
  } catch (const std::bad_alloc&) {
    process_err(kStop, kMeldGeenGeheugen);
  }
}
