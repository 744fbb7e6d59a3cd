#include <algorithm>
#include <cmath>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/geometry/gebied_lijst.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/hptgeb.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/tst_pt.h"
#include "industrial/model/geometry/tst_tnk.h"
#include "industrial/model/geometry/tstgbx.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/checks/gevels.h"
#include "industrial/prep/common/knoopcontrole.h"

using namespace gkn_wri_mod;
using industrie::Bron_gg1;

namespace {

constexpr int kTank = 6, kGebouw = 1, kDak = 3, kWand = 2, kVrijAfstralend = 5;
constexpr float kGeenDak = -9999.0f;
constexpr double kGeenAfstand = 999999.0;
constexpr float kWandAfstand = 0.45f;
constexpr float kDakMinimum = 0.1f;
constexpr int kMetNok = 1, kBebouwingDak = 2;
constexpr int kMeldHoogteNietAfdrukbaar = 2854;

// The source's point, ground level and absolute height.
struct Plek {
  double x, y;
  float zmv, hs;
};

// The roof height at P of building or area `obj` (mode 1 or 2); false when
// it cannot be found.
bool Dak(int obj, const Plek& p, int modus, float& h) {
  int fout = 0;
  hptgeb(obj, p.x, p.y, h, fout, modus);
  return fout == 0;
}

// The first built-up area that holds P strictly inside, 0 for none.
int BebouwingRond(const Plek& p) {
  if (ntalbb <= 0) return 0;
  std::vector<Lijnstukken> keten;
  for (int j = 1; j <= nt_beb; ++j) {
    LijstUitPolygon(polygon_beb, j, dynar_mod::beb, dynar_mod::lbeb, keten);
    int ires = 0, knp = 0, iobj = 0;
    tst_pt(p.x, p.y, keten, static_cast<int>(keten.size()), ires, knp, iobj, ind_eps);
    if (ires == 1) return j;
  }
  return 0;
}

void Bind(Bron_gg1& b, int obj, int zijde, int soort) {
  b.igeb = obj;
  b.izijde = zijde;
  b.isoort = soort;
}

// The source stands on the roof whatever height the input gave it.
void OpDak(Bron_gg1& b, const Plek& p, float h) {
  b.hbron = std::fabs(h - p.zmv) < static_cast<float>(ind_eps) ? kDakMinimum : std::max(0.0f, h - p.zmv);
}

// Each returns the message number of its finding, 0 when none.
int Tankbron(Bron_gg1& b, const Plek& p) {
  int t = 0;
  tst_tnk(p.x, p.y, p.hs, t);
  if (t == 0) return 2829;
  b.itank = t;
  return 0;
}

// Calls f(k, nll, loc) for every active building whose box holds the
// source, in number order; the first message number f returns ends the walk
// and is returned.
template <typename F>
int VoorElkGebouwRond(const Plek& p, F&& f) {
  for (int k = 1; k <= ntalg; ++k) {
    if (!lgeb[k]) continue;
    int nll = 0, loc = 0;
    tstgbx(p.x, p.y, ind_eps, k, nll, loc);
    if (loc == 0) continue;
    if (const int melding = f(k, nll, loc); melding != 0) return melding;
  }
  return 0;
}

int Gebouwbron(Bron_gg1& b, const Plek& p) {
  float hb = kGeenDak;
  bool gevonden = false;
  const int melding = VoorElkGebouwRond(p, [&](int k, int nll, int) {
    float h = 0.0f;
    if (!Dak(k, p, kMetNok, h)) return 2825;
    if (h > p.hs && h > hb) {
      hb = h;
      Bind(b, k, nll, kGevelGebouw);
      gevonden = true;
    }
    return 0;
  });
  if (melding != 0) return melding;
  if (int j = BebouwingRond(p); j > 0) {
    float h = 0.0f;
    if (!Dak(j, p, kBebouwingDak, h)) return 2825;
    Bind(b, j, 1, kGevelBebouwing);
    return 0;
  }
  return gevonden ? 0 : 2826;
}

int Dakbron(Bron_gg1& b, const Plek& p) {
  bool gevonden = false;
  const int melding = VoorElkGebouwRond(p, [&](int k, int nll, int loc) {
    float h = 0.0f;
    if (loc > 2 || !Dak(k, p, kMetNok, h)) return 2827;
    Bind(b, k, nll, kGevelGebouw);
    OpDak(b, p, h);
    gevonden = true;
    return 0;
  });
  if (melding != 0) return melding;
  if (int j = BebouwingRond(p); j > 0) {
    float h = 0.0f;
    if (!Dak(j, p, kBebouwingDak, h)) return 2827;
    Bind(b, j, 1, kGevelBebouwing);
    OpDak(b, p, h);
    return 0;
  }
  return gevonden ? 0 : 2828;
}

// The nearest facade within reach whose top at the foot is above the
// source; a corner higher than the source ends the search.
int Wandbron(Bron_gg1& b, const Plek& p, Gevelzoeker& gevels) {
  const float grens = b.itype == kVrijAfstralend ? static_cast<float>(ind_eps) : kWandAfstand;
  const int hoekmelding[] = {0, 2821, 2822, 2823};
  double dbest = kGeenAfstand, xbest = 0.0, ybest = 0.0;
  const Gevel* best = nullptr;
  for (const Gevel* gevel : gevels.Nabij(p.x, p.y)) {
    const Gevel& g = *gevel;
    if (GevelBuitenBereik(g, p.x, p.y, grens)) continue;
    double xf = 0.0, yf = 0.0, d = 0.0;
    GevelVoet(g, p.x, p.y, xf, yf);
    if (int hoek = GevelHoek(g, p.x, p.y, xf, yf, grens); hoek != 0) {
      if (knoop_z(hoek) > p.hs) return hoekmelding[g.soort];
      continue;
    }
    if (!GevelBereik(g, p.x, p.y, xf, yf, grens, d)) continue;
    float zt = GevelWaarde(g, xf, yf, knoop_z);
    if (p.hs <= zt && p.hs >= p.zmv && d < dbest) {
      dbest = d;
      best = &g;
      xbest = xf;
      ybest = yf;
    }
  }
  if (best == nullptr) return b.itype == kWand ? 2824 : 0;
  b.x = xbest;
  b.y = ybest;
  Bind(b, best->object, best->zijde, best->soort);
  return 0;
}

int Bron(Bron_gg1& b, Gevelzoeker& gevels) {
  const Plek p{knoop_x(b.knp), knoop_y(b.knp), cord[b.knp].zmv, b.hbron + cord[b.knp].zmv};
  b.x = p.x;
  b.y = p.y;
  Bind(b, 0, 0, 0);
  switch (b.itype) {
    case kTank:
      return Tankbron(b, p);
    case kGebouw:
      return Gebouwbron(b, p);
    case kDak:
      return Dakbron(b, p);
    case 0:
    case kWand:
    case kVrijAfstralend:
      return Wandbron(b, p, gevels);
    default:
      return 0;
  }
}

// A source's height above its ground, given or derived (from its node, or
// from the roof it stands on), prints in the listing's table of source
// points.
int Hoogte(int nr, const Bron_gg1& b) {
  if (nr != 0 || industrie::Afdrukbaar(b.hbron, industrie::kVeldEchoBronhoogte)) return nr;
  return kMeldHoogteNietAfdrukbaar;
}

}  // namespace

void brn_geb() {
  // The larger of the two reaches of Wandbron.
  Gevelzoeker gevels(kWandAfstand);
  for (int s = 1; s <= ianbr; ++s) {
    if (!dynar_mod::lbrr[s] || !Gedefinieerd(bronn[s].knp)) continue;
    if (int nr = Hoogte(Bron(bronn[s], gevels), bronn[s]); nr != 0) {
      MeldObject(2, nr, bronn[s].kenmerk, s);
      dynar_mod::lbrr[s] = false;
    }
  }
}
