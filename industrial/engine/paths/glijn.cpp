#include <algorithm>
#include <cmath>
#include <vector>

#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/engine/paths/gevellijn.h"
#include "industrial/model/geometry/afst.h"
#include "industrial/model/geometry/hgtsnp.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/messages/process_err.h"
#include "industrial/model/geometry/spiegb.h"
#include "industrial/model/geometry/zicho.h"

namespace {

using indus_mod::wpi;

constexpr int kMeldPadenVol = 3011;
constexpr double kMinZichthoek = 5.0;
constexpr float kHoekTank = 114.591553f;  // 360/pi: twice the half angle, in degrees

// A side or segment that may reflect, with the location codes of its two
// angle tests and what its variant adds to the top of its nodes.
struct Spiegelvlak {
  int soort = 0;
  int nr = 0;
  int zijde = 0;
  int spec = 0;
  Gevellijn gevel;
  int code = 0;
  float htoeslag = 0.0f;
};

bool SpectrumReflecteert(int m) { return m > 0 && m <= decltype(gkn_wri_mod::ltrc)::Hoog() && gkn_wri_mod::ltrc[m]; }

Padlijn LijnDoor(double x1, double y1, double x2, double y2) {
  Padlijn l;
  Trekenhulp::lijnvg(x1, y1, x2, y2, l.a, l.b, l.c, ind_eps);
  return l;
}

// Plan lengths of both legs within the largest reflection length.
bool Benen(double xr, double yr, Padgegevens& p) {
  p.d1 = afst(wpi.x, wpi.y, 0.0f, xr, yr, 0.0f);
  p.d2 = afst(xr, yr, 0.0f, wpi.xb, wpi.yb, 0.0f);
  return !(p.d1 + p.d2 > gkn_wri_mod::var.dmaxrfl);
}

// Height of the straight ray from the point to the source at the reflection
// point.
float Straalhoogte(float d1, float d2) {
  float z = 0.0f;
  hgtsnp(0.0, 0.0, wpi.z, static_cast<double>(d1 + d2), 0.0, wpi.zb, static_cast<double>(d1), 0.0, z, ind_eps);
  return z;
}

// Adds the path as number n + 1; false, with the warning, when the store is
// full (the source keeps the paths found).
bool Voeg(int& n, const Padgegevens& p) {
  if (n + 1 > indus_mod::kMaxPaden) {
    process_err(3, kMeldPadenVol, wpi.knp, indus_mod::kMaxPaden);
    return false;
  }
  ++n;
  glijn4(n, p);
  indus_mod::lrfl[n] = 1;
  return true;
}

// The mirror construction on one side or segment; false only when the store
// is full.
bool Spiegel(const Spiegelvlak& v, int& n) {
  const auto& l = v.gevel.lijn;
  const double x1 = knoop_x(v.gevel.n1), y1 = knoop_y(v.gevel.n1);
  const double x2 = knoop_x(v.gevel.n2), y2 = knoop_y(v.gevel.n2);
  double xm = wpi.xb, ym = wpi.yb;
  spiegb(l.a, l.b, l.c, wpi.xb, wpi.yb, xm, ym, ind_eps);
  Padgegevens p;
  p.been1 = LijnDoor(wpi.x, wpi.y, xm, ym);
  if (!Trekenhulp::ISNPNT(p.been1.a, p.been1.b, p.been1.c, l.a, l.b, l.c, p.xr, p.yr, ind_eps)) return true;
  if (!Trekenhulp::KNOTSS(p.xr, p.yr, x1, y1, x2, y2, ind_eps)) return true;
  p.been2 = LijnDoor(p.xr, p.yr, wpi.xb, wpi.yb);
  if (rlv_ov(2, p.xr, p.yr) != 1) return true;
  double ap = 0.0, as = 0.0;
  zicho(v.code, wpi.x, wpi.y, x1, y1, x2, y2, ind_pi, ap, ind_eps);
  zicho(v.code + 1, wpi.xb, wpi.yb, x1, y1, x2, y2, ind_pi, as, ind_eps);
  if (std::abs(ap) < kMinZichthoek && std::abs(as) < kMinZichthoek) return true;
  if (!Benen(p.xr, p.yr, p)) return true;
  p.zstr = Straalhoogte(p.d1, p.d2);
  const auto& c1 = gkn_wri_mod::cord[v.gevel.n1];
  const auto& c2 = gkn_wri_mod::cord[v.gevel.n2];
  hgtsnp(x1, y1, c1.z, x2, y2, c2.z, p.xr, p.yr, p.ztop, ind_eps);
  hgtsnp(x1, y1, c1.zmv, x2, y2, c2.zmv, p.xr, p.yr, p.zmv, ind_eps);
  if (!tsthrf(p.ztop + v.htoeslag, p.zmv, p.d1, p.d2)) return true;
  p.breed = glijn5(v.soort, v.nr, p.been1);
  p.isoort = v.soort, p.iobj = v.nr, p.izijde = v.zijde, p.ispec = v.spec;
  return Voeg(n, p);
}

// The reflecting sides of the active buildings in the order of the search
// (building, then side), with their end points and the norm of their line
// as the distance to it takes it. They depend on the checked model only: a
// thread makes the table at its first point of a model.
struct Gebouwzijde {
  int gebouw = 0;
  int zijde = 0;
  int spec = 0;
  Gevellijn gevel;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  double norm = 0.0;
  bool ontaard = false;  // a line the distance function refuses
  double bereik = 0.0;   // see kBereikPerMeter
};

// A side seen under less than kMinZichthoek from both the point and the
// source gives no path. Who sees a side of length L under an angle h lies on
// a circle through its ends of diameter L / sin(h), so within that of the
// side; with 5 degrees less the error of the two directions (each under 0.17
// degrees from 5 m on, where rhoek takes a nearly vertical direction as
// vertical) that is within 12.3 L. Beyond 15 L + 5 m from both ends of the
// pair the side cannot reflect between them: it is left out of the search.
constexpr double kBereikPerMeter = 15.0;
constexpr double kBereikVast = 5.0;
// Above this many sources times sides the per-source lists of near sides
// would take too much memory: every side in front of the point is tried.
constexpr std::size_t kMaxBronZijden = std::size_t{1} << 22;

// The distance from (x, y) to the side between its nodes; true when that is
// within the side's reach (or not a number), and for a degenerate line, which
// the exact construction reports whatever the distance.
bool Nabij(const Gebouwzijde& z, double x, double y) {
  if (z.ontaard) return true;
  const double dx = z.x2 - z.x1, dy = z.y2 - z.y1;
  const double ll = dx * dx + dy * dy;
  const double t = ll > 0.0 ? std::clamp(((x - z.x1) * dx + (y - z.y1) * dy) / ll, 0.0, 1.0) : 0.0;
  return !(std::hypot(x - (z.x1 + t * dx), y - (z.y1 + t * dy)) > z.bereik);
}

// The sides near a source, ascending, for the source at (x, y).
struct Bronzijden {
  bool klaar = false;
  double x = 0.0, y = 0.0;
  std::vector<int> nabij;
};

// The sides in front of which the current point lies, with its distance to
// each: the same for every source of the point; and per source the sides
// near it.
struct Zijdetabel {
  std::int32_t model = -1;
  std::vector<Gebouwzijde> zijden;
  bool punt = false;  // the lists below are of the point (x, y)
  double x = 0.0, y = 0.0;
  std::vector<char> voor;          // per side: the point lies in front
  std::vector<double> dp;          // per side: the point's distance, when in front
  std::vector<int> voorPunt;       // the sides in front of the point
  std::vector<int> nabijPunt;      // of those the ones near the point
  bool perBron = false;            // the lists per source are kept
  std::vector<Bronzijden> bronnen;

  void Maak() {
    using namespace gkn_wri_mod;
    zijden.clear();
    for (int i = 1; i <= ntalg; ++i) {
      if (!lgeb[i]) continue;
      for (int k = 1; k <= 4; ++k) {
        const int m = geb[i].irfl[k];
        if (!SpectrumReflecteert(m)) continue;
        const Gevellijn g = GevelVan(kGevelsoortGebouw, i, k);
        const auto& l = g.lijn;
        Gebouwzijde z{i, k, m, g, knoop_x(g.n1), knoop_y(g.n1), knoop_x(g.n2), knoop_y(g.n2),
                      std::sqrt(l.a * l.a + static_cast<double>(l.b) * l.b),
                      ind_eps >= std::abs(l.a) && l.b == 0};
        z.bereik = kBereikPerMeter * std::hypot(z.x2 - z.x1, z.y2 - z.y1) + kBereikVast;
        zijden.push_back(z);
      }
    }
    model = nmodel;
    punt = false;
    const auto nb = static_cast<std::size_t>(std::max(ianbr, 0)) + 1;
    perBron = nb * zijden.size() <= kMaxBronZijden;
    bronnen.assign(perBron ? nb : 0, {});
  }

  // Trekenhulp::DLL with the norm worked out once.
  static double Afstand(const Gebouwzijde& z, double x, double y) {
    const auto& l = z.gevel.lijn;
    if (z.ontaard) return Trekenhulp::DLL(x, y, l.a, l.b, l.c, ind_eps);
    return (l.a * x + l.b * y + l.c) / z.norm;
  }

  // In front of the side: beyond the tolerance, opposite to its side flag
  // (the side as Trekenhulp::IVGLG tells it, written out for the hot loop).
  static bool Voor(const Gebouwzijde& z, double d) {
    if (ind_eps >= std::fabs(d)) return false;
    return (d < 0.0 ? -1 : 1) != z.gevel.lijn.dif;
  }

  void ZetPunt() {
    if (model != gkn_wri_mod::nmodel) Maak();
    if (punt && x == wpi.x && y == wpi.y) return;
    punt = true;
    x = wpi.x;
    y = wpi.y;
    voor.assign(zijden.size(), 0);
    dp.resize(zijden.size());
    voorPunt.clear();
    nabijPunt.clear();
    for (std::size_t i = 0; i < zijden.size(); ++i) {
      const double d = Afstand(zijden[i], x, y);
      if (!Voor(zijden[i], d)) continue;
      voor[i] = 1;
      dp[i] = d;
      voorPunt.push_back(static_cast<int>(i));
      if (Nabij(zijden[i], x, y)) nabijPunt.push_back(static_cast<int>(i));
    }
  }

  const std::vector<int>& NabijBron(int k) {
    auto& b = bronnen[static_cast<std::size_t>(k)];
    if (b.klaar && b.x == wpi.xb && b.y == wpi.yb) return b.nabij;
    b.klaar = true;
    b.x = wpi.xb;
    b.y = wpi.yb;
    b.nabij.clear();
    for (std::size_t i = 0; i < zijden.size(); ++i)
      if (Nabij(zijden[i], b.x, b.y)) b.nabij.push_back(static_cast<int>(i));
    return b.nabij;
  }

  // Calls f(side) for every side in front of the point that may reflect
  // toward the current source, in ascending order: those near the point or
  // near the source.
  template <class F>
  bool Kandidaten(F f) {
    if (!perBron || wpi.ibron < 1 || static_cast<std::size_t>(wpi.ibron) >= bronnen.size()) {
      for (int i : voorPunt)
        if (!f(i)) return false;
      return true;
    }
    const std::vector<int>& a = nabijPunt;
    const std::vector<int>& b = NabijBron(wpi.ibron);
    std::size_t ia = 0, ib = 0;
    while (ia < a.size() || ib < b.size()) {
      int i = 0;
      if (ib == b.size() || (ia < a.size() && a[ia] < b[ib])) {
        i = a[ia++];
      } else {
        i = b[ib++];
        if (ia < a.size() && a[ia] == i) ++ia;
        if (!voor[static_cast<std::size_t>(i)]) continue;
      }
      if (!f(i)) return false;
    }
    return true;
  }
};
thread_local Zijdetabel zijdetabel;

// Beyond the tolerance of the segment test, this much more around the side's
// box: far above the rounding of the exact construction.
constexpr double kMargeVoortoets = 0.1;
// A leg whose ends lie closer than this in x or y may have its line laid on
// an axis by the exact construction (at ind_eps): the pre-test lets it pass.
constexpr double kAsLeg = 1.5 * ind_eps;

// A cheap test before the exact mirror construction: false only when the
// reflection point lies outside the side's box with the segment test's
// tolerance and a margin (a degenerate line passes to the construction,
// which reports it). The source is mirrored as spiegb mirrors it (on a
// nearly horizontal side along the vertical, not the perpendicular: that
// moves the point far on a long leg); the leg from the point to the image
// crosses the side's line at the fraction dp / (dp + ds) of its length, as
// the image lies as far behind the line as the source before it.
bool Voortoets(const Gebouwzijde& z, double dp, double ds) {
  if (z.ontaard) return true;
  const auto& l = z.gevel.lijn;
  double xm = wpi.xb, ym = wpi.yb;
  if (std::abs(l.a) > ind_eps) {
    xm -= 2.0 * ds * l.a / z.norm;
    ym -= 2.0 * ds * l.b / z.norm;
  } else {
    ym = 2.0 * (-(l.a * wpi.xb + l.c) / l.b) - wpi.yb;
  }
  if (std::abs(xm - wpi.x) < kAsLeg || std::abs(ym - wpi.y) < kAsLeg) return true;
  const double t = dp / (dp + ds);
  const double xr = wpi.x + t * (xm - wpi.x), yr = wpi.y + t * (ym - wpi.y);
  constexpr double m = ind_eps + kMargeVoortoets;
  return xr >= std::min(z.x1, z.x2) - m && xr <= std::max(z.x1, z.x2) + m && yr >= std::min(z.y1, z.y2) - m &&
         yr <= std::max(z.y1, z.y2) + m;
}

bool GebouwZijden(int& n) {
  using namespace gkn_wri_mod;
  const auto& bron = bronn[wpi.ibron];
  const int puntGebouw = wpi.isoort == kGevelsoortGebouw ? wpi.iobj : 0;
  const int bronGebouw = bron.isoort == kGevelsoortGebouw ? bron.igeb : 0;
  zijdetabel.ZetPunt();
  return zijdetabel.Kandidaten([&](int i) {
    const auto u = static_cast<std::size_t>(i);
    const Gebouwzijde& z = zijdetabel.zijden[u];
    if (z.gebouw == puntGebouw || z.gebouw == bronGebouw) return true;
    const double ds = Zijdetabel::Afstand(z, wpi.xb, wpi.yb);
    if (!Zijdetabel::Voor(z, ds) || !Voortoets(z, zijdetabel.dp[u], ds)) return true;
    return Spiegel({kRflGebouw, z.gebouw, z.zijde, z.spec, z.gevel, 11, 0.0f}, n);
  });
}

// The spectrum of the side that the point and the source share, 0 when they
// lie on opposite sides or on the line.
int GedeeldeZijde(const industrie::Lijnvg& l, const industrie::Reeks<std::int32_t, 1, 2>& irfl) {
  const int sp = KantVan(wpi.x, wpi.y, l), ss = KantVan(wpi.xb, wpi.yb, l);
  if (sp == 0 || ss == 0 || sp != ss) return 0;
  return sp == l.dif ? irfl[1] : irfl[2];
}

bool SchermVlakken(int& n) {
  using namespace gkn_wri_mod;
  for (int i = 1; i <= ntals_b; ++i) {
    const auto& s = sch[i];
    if (!lsch[i] || !(s.irfl[1] > 0 || s.irfl[2] > 0)) continue;
    const int m = GedeeldeZijde(s, s.irfl);
    if (!SpectrumReflecteert(m)) continue;
    const Spiegelvlak v{kRflScherm, i, 0, m, {s, s.knp[1], s.knp[2]}, 13, s.hvar[isvr]};
    if (!Spiegel(v, n)) return false;
  }
  return true;
}

// The facade segments of districts (kind 5) or built-up areas (kind 6),
// without the segments of the point and the source.
template <class Seg>
bool Segmenten(const industrie::Tabel<Seg>& seg, const industrie::Tabel<bool>& actief, int aantal, int gevelsoort,
               int rflsoort, int code, int& n) {
  const auto& bron = gkn_wri_mod::bronn[wpi.ibron];
  for (int i = 1; i <= aantal; ++i) {
    if (!actief[i]) continue;
    if ((wpi.isoort == gevelsoort && wpi.izijde == i) || (bron.isoort == gevelsoort && bron.izijde == i)) continue;
    const auto& s = seg[i];
    if (!(s.irfl[1] >= 1 || s.irfl[2] >= 1)) continue;
    const int m = GedeeldeZijde(s, s.irfl);
    if (!SpectrumReflecteert(m)) continue;
    if (!Spiegel({rflsoort, i, 0, m, {s, s.knp[1], s.knp[2]}, code, 0.0f}, n)) return false;
  }
  return true;
}

// The angle in degrees under which a circle of radius r is seen from
// distance d.
float Tankhoek(float d, float r) { return kHoekTank * std::atan(r / std::sqrt(d * d - r * r)); }

bool Tank(int i, int& n) {
  using namespace gkn_wri_mod;
  const int kc = tank[i].knp;
  const double xc = knoop_x(kc), yc = knoop_y(kc);
  const float r = 0.5f * tank[i].diam;
  const float ds = afst(wpi.xb, wpi.yb, 0.0f, xc, yc, 0.0f);
  const float dp = afst(wpi.x, wpi.y, 0.0f, xc, yc, 0.0f);
  if (Trekenhulp::IVGLG(ds, r, ind_eps) != 1 || Trekenhulp::IVGLG(dp, r, ind_eps) != 1) return true;
  if (tank22(i, wpi.x, wpi.y, wpi.xb, wpi.yb) != 1) return true;
  const double t = static_cast<double>(dp) / static_cast<double>(ds + dp);
  const double xm = wpi.x + (wpi.xb - wpi.x) * t, ym = wpi.y + (wpi.yb - wpi.y) * t;
  const double f = r / std::hypot(xm - xc, ym - yc);
  Padgegevens p;
  p.xr = xc + (xm - xc) * f, p.yr = yc + (ym - yc) * f;
  p.been1 = LijnDoor(wpi.x, wpi.y, p.xr, p.yr);
  p.been2 = LijnDoor(p.xr, p.yr, wpi.xb, wpi.yb);
  if (std::abs(Tankhoek(dp, r)) < kMinZichthoek && std::abs(Tankhoek(ds, r)) < kMinZichthoek) return true;
  if (rlv_ov(2, p.xr, p.yr) != 1) return true;
  if (!Benen(p.xr, p.yr, p)) return true;
  p.zstr = Straalhoogte(p.d1, p.d2);
  p.ztop = cord[kc].z, p.zmv = cord[kc].zmv;
  if (!tsthrf(p.ztop, p.zmv, p.d1, p.d2)) return true;
  p.breed = tank[i].diam;
  p.isoort = kRflTank, p.iobj = i;
  return Voeg(n, p);
}

bool TankRanden(int& n) {
  for (int i = 1; i <= gkn_wri_mod::ntalt; ++i)
    if (gkn_wri_mod::ltnk[i] && !Tank(i, n)) return false;
  return true;
}

bool ZelfdeGevel() {
  const auto& bron = gkn_wri_mod::bronn[wpi.ibron];
  return IsGevelsoort(wpi.isoort) && bron.isoort == wpi.isoort && bron.igeb == wpi.iobj && bron.izijde == wpi.izijde;
}

}  // namespace

void glijn(int& n) {
  Padgegevens direct;
  direct.been1 = LijnDoor(wpi.x, wpi.y, wpi.xb, wpi.yb);
  direct.d1 = afst(wpi.x, wpi.y, 0.0f, wpi.xb, wpi.yb, 0.0f);
  glijn4(1, direct);
  n = 1;
  indus_mod::lrfl[1] = rlv_ov(1, 0.0, 0.0) == 0 || ZelfdeGevel() ? 0 : 1;
  if (wpi.irefl <= 0) return;
  using namespace dynar_mod;
  GebouwZijden(n) && SchermVlakken(n) && TankRanden(n) &&
      Segmenten(wyk, lwyk, gkn_wri_mod::ntalwk, kGevelsoortWijk, kRflWijk, 15, n) &&
      Segmenten(beb, lbeb, gkn_wri_mod::ntalbb, kGevelsoortBebouwing, kRflBebouwing, 17, n);
}
