#include "industrial/prep/prepare/constr_mobbr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/messages/process_err.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "industrial/prep/prepare/schakl_g.h"
#include "platform/afronding.h"

namespace {

using namespace gkn_wri_mod;
using namespace dynar_mod;
using industrie::Tabel;

constexpr double kKleinsteAfstand = 0.04;
constexpr double kMarge = 0.0002;
constexpr double kKleinsteSnelheid = 0.001;
constexpr std::int32_t kBrontype = 5;
constexpr int kBuitenBereik = 2001;
// Bounds on the parts, so that a long route with a small or blank distance
// cannot make the run allocate without end: per mobile source and all
// together.
constexpr std::int64_t kMeesteDelenPerBron = 100000;
constexpr std::int64_t kMeesteDelen = 1000000;
constexpr int kMeldTeveelDelen = 2841;
constexpr int kMeldTeveelDelenSamen = 2842;
constexpr std::int32_t kBlokBronnen = 19;
constexpr double kRondomHoek = 360.0;
// Hours of the day, evening and night period.
constexpr double kUren[] = {12.0, 4.0, 8.0};

bool Past32(std::int64_t n) { return n <= std::numeric_limits<std::int32_t>::max(); }

// The route of one mobile source: its segments in input order and the
// distance along it at the end of each (C0 = 0).
struct Route {
  std::vector<std::int32_t> segmenten;
  std::vector<double> eind;
  double Lengte() const { return eind.back(); }
};

const industrie::T_mobbr_segmenten& EersteSegment(const Route& r) { return mobbr_segmenten[r.segmenten.front()]; }

double Afstand(const Route& r) { return std::max(kKleinsteAfstand, EersteSegment(r).rmob1); }

Route MaakRoute(const std::vector<std::int32_t>& segmenten) {
  Route r{segmenten, {0.0}};
  for (std::int32_t s : segmenten) {
    const auto& knp = mobbr_segmenten[s].knp;
    r.eind.push_back(r.eind.back() + afst(knoop_x(knp[1]), knoop_y(knp[1]), 0.0f, knoop_x(knp[2]), knoop_y(knp[2]), 0.0f));
  }
  return r;
}

// Chains the segments per identifier into routes; false when the work
// table cannot be had.
bool Ketens(std::vector<std::vector<std::int32_t>>& routes) {
  Tabel<Kseg> kseg;
  if (!kseg.Maak(1, std::max(ntalmb, 1))) {
    MeldAlgemeen(5, kMeldGeenGeheugenKetens);
    return false;
  }
  for (std::int32_t i = 1; i <= ntalmb; ++i) {
    kseg[i].knp = mobbr_segmenten[i].knp;
    kseg[i].igrp = mobbr_segmenten[i].idnr;
    kseg[i].lakt = true;
  }
  schakl_g(ntalmb, nt_mobbr, kseg, kSoortMobiel);
  routes.assign(static_cast<std::size_t>(nt_mobbr) + 1, {});
  for (std::int32_t i = 1; i <= ntalmb; ++i) {
    mobbr_segmenten[i].nrket = kseg[i].keten;
    mobbr_segmenten[i].knp = kseg[i].knp;
    if (kseg[i].keten >= 1) routes[static_cast<std::size_t>(kseg[i].keten)].push_back(i);
  }
  return true;
}

bool MaakLijsten(const std::vector<std::vector<std::int32_t>>& routes) {
  ns_mobbr = 0;
  for (const auto& r : routes) ns_mobbr = std::max(ns_mobbr, static_cast<std::int32_t>(r.size()));
  if (!polylijn_mobbr.Maak(1, std::max(nt_mobbr, 1), 0, ns_mobbr) || !mobbr.Maak(1, std::max(nt_mobbr, 1))) {
    MeldAlgemeen(5, kMeldGeenGeheugenKetens);
    return false;
  }
  for (std::int32_t c = 1; c <= nt_mobbr; ++c) {
    const auto& r = routes[static_cast<std::size_t>(c)];
    polylijn_mobbr(c, 0) = static_cast<std::int32_t>(r.size());
    for (std::size_t k = 0; k < r.size(); ++k) polylijn_mobbr(c, static_cast<std::int64_t>(k) + 1) = r[k];
  }
  return true;
}

// Room for n more sources and nodes. The node table keeps its spare
// entries above the numbered nodes.
bool Ruimte(std::int64_t n) {
  if (ianbr + n > bronn.Boven() && !reallocate_bronn(bronn, static_cast<std::int32_t>(n), ntbrn_i)) return false;
  if (ianbr + n > lbrr.Boven() && !reallocate_logical(lbrr, static_cast<std::int32_t>(n))) return false;
  if (ntalk + n <= ntknp) return true;
  const std::int64_t reserve = cord.Boven() - ntknp;
  std::int32_t boven = 0;
  if (!reallocate_cord(cord, static_cast<std::int32_t>(n + reserve), boven)) return false;
  ntknp = static_cast<std::int32_t>(boven - reserve);
  return true;
}

// The new node of a part at fraction f from P to Q.
std::int32_t NieuweKnoop(std::int32_t p, std::int32_t q, double f) {
  const std::int32_t k = ++ntalk;
  industrie::Coordn& c = cord[k];
  c = industrie::Coordn{};
  c.ix = static_cast<std::int32_t>(platform::RondVanNulAf((knoop_x(p) * (1.0 - f) + knoop_x(q) * f) * 100.0));
  c.iy = static_cast<std::int32_t>(platform::RondVanNulAf((knoop_y(p) * (1.0 - f) + knoop_y(q) * f) * 100.0));
  c.z = static_cast<float>(cord[p].z * (1.0 - f) + cord[q].z * f);
  c.zmv = static_cast<float>(cord[p].zmv * (1.0 - f) + cord[q].zmv * f);
  c.ldef = true;
  return k;
}

void NieuweBron(std::int32_t i, std::int32_t knoop, std::int32_t c, double deellengte) {
  const industrie::Mobielbr& m = mobbr[c];
  const industrie::T_mobbr_segmenten& s = mobbr_segmenten[polylijn_mobbr(c, 1)];
  industrie::Bron_gg1& b = bronn[i];
  b = industrie::Bron_gg1{};
  b.knp = knoop;
  for (int p = 1; p <= 3; ++p) b.fper[p] = Periodedeel(m.nveh[p], deellengte, m.vsnel, p);
  b.itype = kBrontype;
  b.hbron = s.rmob3;
  b.ibodem = s.imob;
  b.kbt = s.kmob;
  b.r74 = s.rmob4;
  b.naam = m.naam;
  b.kenmerk = m.kenmerk;
  b.lmob = true;
  b.nr1 = m.ibron;
  b.imob = c;
  lbrr[i] = true;
}

// The parts of route c: each at its centre t = (k - 0.5) l along the route,
// on the first segment, from the previous part's on, that ends at or beyond t.
void Delen(std::int32_t c, const Route& r, std::int64_t n) {
  const double l = r.Lengte() / static_cast<double>(n);
  std::size_t s = 0;
  for (std::int64_t k = 1; k <= n; ++k) {
    const double t = static_cast<double>(static_cast<float>(k) - 0.5f) * l;
    while (s + 1 < r.segmenten.size() && r.eind[s + 1] < t) ++s;
    const double lk = r.eind[s + 1] - r.eind[s];
    // A segment of length 0 puts its part on its first node.
    const double f = lk > 0.0 ? (t - r.eind[s]) / lk : 0.0;
    const auto& knp = mobbr_segmenten[r.segmenten[s]].knp;
    NieuweBron(ianbr + static_cast<std::int32_t>(k), NieuweKnoop(knp[1], knp[2], f), c, l);
  }
}

void Deelbron(std::int32_t c) {
  if (ntaldb >= ntdb) {
    MeldObject(2, kBuitenBereik, mobbr[c].kenmerk, kBlokBronnen, ntdb);
    return;
  }
  industrie::Bron_gg3& d = dlbron[++ntaldb];
  d = industrie::Bron_gg3{};
  d.ibron = mobbr[c].ibron;
  d.ri = 0.0;
  d.hk = kRondomHoek;
  d.spec = mobbr_segmenten[polylijn_mobbr(c, 1)].spec;
}

// Mobile source c; false when no further one can be split.
bool Splits(std::int32_t c, const Route& r) {
  industrie::Mobielbr& m = mobbr[c];
  const industrie::T_mobbr_segmenten& s = EersteSegment(r);
  m.kenmerk = s.kenmerk;
  m.naam = s.naam;
  m.vsnel = s.rmob2;
  m.nveh = s.nmob;
  m.dstap = Afstand(r);
  const std::int64_t n = AantalDelen(r.Lengte(), m.dstap);
  if (!Past32(n) || !Past32(ianbr + n) || !Past32(ntalk + n)) {
    MeldObject(2, kBuitenBereik, m.kenmerk, kBlokBronnen, ianbr);
    return false;
  }
  m.ndeel = static_cast<std::int32_t>(n);
  if (!Ruimte(n)) return false;
  m.ibron = ianbr + 1;
  Delen(c, r, n);
  ianbr += m.ndeel;
  Deelbron(c);
  return true;
}

// A message shows six digits: the count goes in thousands, rounded up.
int Duizendtallen(std::int64_t n) {
  constexpr std::int64_t kMeeste = 999999;
  return static_cast<int>(n / 1000 >= kMeeste ? kMeeste : (n + 999) / 1000);
}

// The parts of every route are counted before any table grows; false, with
// an input error on the mobile source that passes a bound, when they are too
// many.
bool DelenBinnenGrenzen(const std::vector<Route>& routes) {
  std::int64_t samen = 0;
  for (const Route& r : routes) {
    if (r.segmenten.empty()) continue;
    const std::int64_t n = AantalDelen(r.Lengte(), Afstand(r));
    if (n > kMeesteDelenPerBron) {
      MeldObject(1, kMeldTeveelDelen, EersteSegment(r).kenmerk, Duizendtallen(n));
      return false;
    }
    samen += n;
    if (samen > kMeesteDelen) {
      MeldObject(1, kMeldTeveelDelenSamen, EersteSegment(r).kenmerk, Duizendtallen(samen));
      return false;
    }
  }
  return true;
}

}  // namespace

std::int64_t AantalDelen(double lengte, double afstand) {
  const double u = lengte / std::max(kKleinsteAfstand, afstand);
  const double d = std::floor(u);
  if (!(d < 9.0e18)) return std::numeric_limits<std::int64_t>::max();
  const auto n = static_cast<std::int64_t>(d);
  return u - d < kMarge ? std::max<std::int64_t>(1, n) : n + 1;
}

float Periodedeel(std::int32_t voertuigen, double deellengte, double snelheid, int periode) {
  const double g = static_cast<double>(3.6f) / 3600.0 / kUren[periode - 1];
  const double deel = static_cast<double>(voertuigen) * deellengte * g / std::max(kKleinsteSnelheid, snelheid);
  // The share itself, not rounded: a part that the vehicles pass for a
  // twentieth of the period operates for that twentieth.
  return static_cast<float>(std::clamp(deel, 0.0, 1.0));
}

bool constr_mobbr() {
  std::vector<std::vector<std::int32_t>> segmenten;
  bool gemaakt = Ketens(segmenten) && MaakLijsten(segmenten);
  if (gemaakt) {
    std::vector<Route> routes;
    for (const auto& lijst : segmenten) routes.push_back(MaakRoute(lijst));
    gemaakt = DelenBinnenGrenzen(routes);
    for (std::int32_t c = 1; gemaakt && c <= nt_mobbr; ++c) {
      const Route& r = routes[static_cast<std::size_t>(c)];
      gemaakt = r.segmenten.empty() || Splits(c, r);
    }
  }
  mobbr_segmenten.Vrij();
  return gemaakt;
}
