// The callers of the chaining, one per kind of segment.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/geometry/gelyk.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/process_err.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "industrial/prep/prepare/schakl_g.h"

namespace {

using namespace gkn_wri_mod;
using namespace dynar_mod;
using industrie::Tabel;
using industrie::Tabel2;

// The vegetation strips have no shape message of their own.
constexpr int kVormVegetatie = 2020;

// The work table of a kind's table: nodes, active flags and groups.
template <class T>
bool Werktabel(Tabel<Kseg>& kseg, const Tabel<T>& tabel, const Tabel<bool>& vlag, std::int32_t n) {
  if (!kseg.Maak(1, std::max(n, 1))) {
    MeldAlgemeen(5, kMeldGeenGeheugenKetens);
    return false;
  }
  Groepen groepen;
  for (std::int32_t i = 1; i <= n; ++i) {
    kseg[i].knp = tabel[i].knp;
    kseg[i].lakt = vlag[i];
    kseg[i].igrp = groepen.Groep(tabel[i].kenmerk.sv());
  }
  return true;
}

// Chains a kind's table; `keten` of every segment and, when asked, the
// nodes as the chaining left them.
template <class T>
bool Schakel(Tabel<T>& tabel, const Tabel<bool>& vlag, std::int32_t n, int soort, std::int32_t& nketen,
             Tabel<Kseg>& kseg, bool knopen) {
  if (!Werktabel(kseg, tabel, vlag, n)) return false;
  schakl_g(n, nketen, kseg, soort);
  for (std::int32_t i = 1; i <= n; ++i) {
    tabel[i].nrket = kseg[i].keten;
    if (knopen) tabel[i].knp = kseg[i].knp;
  }
  return true;
}

// A list of the segments per chain (1..nt, 0..ns): column 0 the count,
// then the segment numbers in ascending order. The second bound is at least
// the largest count, so no row can overflow.
template <class T>
void MaakLijst(Tabel2<std::int32_t>& lijst, const Tabel<T>& tabel, std::int32_t n, std::int32_t nt, std::int32_t ns) {
  std::vector<std::int32_t> tel(static_cast<std::size_t>(std::max(nt, 0)) + 1, 0);
  for (std::int32_t i = 1; i <= n; ++i)
    if (tabel[i].nrket >= 1 && tabel[i].nrket <= nt) ++tel[static_cast<std::size_t>(tabel[i].nrket)];
  const std::int32_t breedte = std::max(ns, *std::max_element(tel.begin(), tel.end()));
  if (!lijst.Maak(1, std::max(nt, 1), 0, breedte)) return MeldAlgemeen(5, kMeldGeenGeheugenKetens);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t g = tabel[i].nrket;
    if (g < 1 || g > nt) continue;
    lijst(g, ++lijst(g, 0)) = i;
  }
}

// ---- outline analysis ----

// The kind-specific part of the outline analysis.
template <class T>
struct Omtrek {
  Tabel<T>& tabel;
  Tabel<bool>& vlag;
  std::int32_t& aantal;
  std::int32_t nt;
  std::int32_t& ns;
  int vormfout;
  bool losseEerst;       // segments without a neighbour off before the analysis
  bool stopNaVormfout;   // the first shape error ends the analysis
  bool (*ruimte)();      // room for one more segment
};

// The walk along the free ends of one outline.
struct Vrijeinden {
  int s = 0;
  std::int32_t vrij1 = 0, vrij2 = 0;
  std::int32_t sjabloon = 0;
  std::int32_t aantal = 0;
  std::int32_t laatste = 0;
};

void Volg(Vrijeinden& v, const Kseg& k, std::int32_t i) {
  const bool vrij1 = k.nb[1] <= 0, vrij2 = k.nb[2] <= 0;
  if (!vrij1 && !vrij2) return;
  if (!vrij1) {
    ++v.s;
    if (v.s == 1) v.vrij1 = k.knp[2];
    if (v.s == 2) v.vrij2 = k.knp[2];
  } else if (v.s == 0) {
    v.vrij1 = k.knp[1];
    v.s = 1;
    if (vrij2) {
      v.vrij2 = k.knp[2];
      v.s = 2;
    }
  } else if (v.s == 1) {
    v.vrij2 = k.knp[1];
    v.s = vrij2 ? 3 : 2;
  } else {
    v.s += vrij2 ? 2 : 1;
  }
  v.sjabloon = i;
}

template <class T>
Vrijeinden Loop(const Omtrek<T>& o, const Tabel<Kseg>& kseg, const std::vector<std::int32_t>& leden) {
  Vrijeinden v;
  for (std::int32_t i : leden) {
    if (!o.vlag[i]) continue;
    o.ns = std::max(o.ns, ++v.aantal);
    v.laatste = i;
    Volg(v, kseg[i], i);
  }
  return v;
}

// What a closing segment takes from its template besides the nodes.
void Sluitend(industrie::Bebouwing& b) {
  b.glket = 0;
  b.hmax = std::max(cord[b.knp[1]].z, cord[b.knp[2]].z);
}
template <class T>
void Sluitend(T&) {}

// The closing segment from free node 2 to free node 1.
template <class T>
void Sluit(const Omtrek<T>& o, const Vrijeinden& v) {
  if (!o.ruimte()) return;
  const std::int32_t j = ++o.aantal;
  T nieuw = o.tabel[v.sjabloon];
  static_cast<industrie::Lijnvg&>(nieuw) = industrie::Lijnvg{};
  nieuw.knp[1] = v.vrij2;
  nieuw.knp[2] = v.vrij1;
  Sluitend(nieuw);
  o.tabel[j] = nieuw;
  o.vlag[j] = o.vlag[v.sjabloon];
  o.ns = std::max(o.ns, v.aantal + 1);
}

// The first active segment of a district whose value differs from that of
// the first: one message per value.
void Wijkwaarden(std::int32_t g, const std::vector<std::int32_t>& leden) {
  struct Waarde {
    float industrie::Wykgrens::*veld;
    int melding;
  };
  for (const Waarde w : {Waarde{&industrie::Wykgrens::dhuis, 2514}, Waarde{&industrie::Wykgrens::dvrij, 2516}}) {
    bool eerste = true;
    float v = 0.0f;
    for (std::int32_t i : leden) {
      if (!lwyk[i]) continue;
      if (eerste) {
        v = wyk[i].*w.veld;
        eerste = false;
      } else if (wyk[i].*w.veld != v) {
        MeldObject(2, w.melding, wyk[i].kenmerk, g);
        break;
      }
    }
  }
}

template <class T>
void LosseUit(const Omtrek<T>& o, const Tabel<Kseg>& kseg, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i)
    if (kseg[i].nb[1] <= 0 && kseg[i].nb[2] <= 0) o.vlag[i] = false;
}

// The segments of every outline, in table order.
std::vector<std::vector<std::int32_t>> Leden(const Tabel<Kseg>& kseg, std::int32_t n, std::int32_t nt) {
  std::vector<std::vector<std::int32_t>> leden(static_cast<std::size_t>(std::max(nt, 0)) + 1);
  for (std::int32_t i = 1; i <= n; ++i)
    if (kseg[i].keten >= 1 && kseg[i].keten <= nt) leden[static_cast<std::size_t>(kseg[i].keten)].push_back(i);
  return leden;
}

// Analyses every outline; `wijken` adds the district values.
template <class T>
void Analyseer(const Omtrek<T>& o, const Tabel<Kseg>& kseg, std::int32_t n, bool wijken) {
  if (o.losseEerst) LosseUit(o, kseg, n);
  const auto leden = Leden(kseg, n, o.nt);
  for (std::int32_t g = 1; g <= o.nt; ++g) {
    const auto& l = leden[static_cast<std::size_t>(g)];
    const Vrijeinden v = Loop(o, kseg, l);
    if (!o.losseEerst && v.aantal < 2) {
      for (std::int32_t i : l) o.vlag[i] = false;
      continue;
    }
    if (v.s != 0 && v.s != 2) {
      MeldObject(2, o.vormfout, o.tabel[v.laatste].kenmerk, g);
      if (o.stopNaVormfout) return;
      continue;
    }
    if (v.s == 2 && gelyk(v.vrij1, v.vrij2) == 0) Sluit(o, v);
    if (wijken) Wijkwaarden(g, l);
  }
}

// Room for one more segment: the area tables grow by half, the terrain and
// vegetation tables by exactly one entry.
template <class T>
bool EenErbij(Tabel<T>& tabel, Tabel<bool>& vlag, std::int32_t aantal) {
  const std::int64_t nodig = std::int64_t{aantal} + 1;
  if (tabel.Boven() < nodig && !tabel.Herdimensioneer(1, nodig)) {
    MeldAlgemeen(5, kMeldGeenGeheugen);
    return false;
  }
  if (vlag.Boven() < nodig && !vlag.Herdimensioneer(1, nodig)) {
    MeldAlgemeen(5, kMeldGeenGeheugen);
    return false;
  }
  return true;
}

template <class T>
bool Groei(Tabel<T>& tabel, Tabel<bool>& vlag, std::int32_t aantal, std::int32_t& capaciteit,
           bool (*groei)(Tabel<T>&, std::int32_t&)) {
  if (aantal >= capaciteit && !groei(tabel, capaciteit)) return false;
  return vlag.Boven() > aantal || reallocate_logical(vlag, 0);
}

bool RuimteWijk() { return Groei(wyk, lwyk, ntalwk, ntwyk, reallocate_wyk); }
bool RuimteAbsorptie() { return Groei(agb, lagb, ntalag, ntagb, reallocate_agb); }
bool RuimteBebouwing() { return Groei(beb, lbeb, ntalbb, ntbeb, reallocate_beb); }
bool RuimteTerrein() { return EenErbij(fter, lter, ntaltr); }
bool RuimteVegetatie() { return EenErbij(veg, lveg, ntalvg); }

// Chaining, outline analysis and the list of one area kind.
template <class T>
void Gebieden(const Omtrek<T>& omtrek, std::int32_t& nt, int soort, bool wijken, Tabel2<std::int32_t>* lijst) {
  Tabel<Kseg> kseg;
  const std::int32_t n = omtrek.aantal;
  if (!Schakel(omtrek.tabel, omtrek.vlag, n, soort, nt, kseg, !omtrek.losseEerst)) return;
  Omtrek<T> o = omtrek;
  o.nt = nt;
  Analyseer(o, kseg, n, wijken);
  if (lijst != nullptr) MaakLijst(*lijst, o.tabel, o.aantal, nt, o.ns);
}

}  // namespace

void schkls_b() {
  Tabel<Kseg> kseg;
  if (!Schakel(sch, lsch, ntals_b, kSoortScherm, nt_sch, kseg, false)) return;
  std::vector<std::int32_t> tel(static_cast<std::size_t>(nt_sch) + 1, 0);
  for (std::int32_t i = 1; i <= ntals_b; ++i)
    if (sch[i].nrket > 0) ++tel[static_cast<std::size_t>(sch[i].nrket)];
  ns_sch = *std::max_element(tel.begin(), tel.end());
  MaakLijst(polylijn_sch, sch, ntals_b, nt_sch, ns_sch);
}

void schklh() {
  Tabel<Kseg> kseg;
  if (!Schakel(bod, lbod, ntalb, kSoortBodemlijn, nt_bod, kseg, true)) return;
  for (std::int32_t i = 1; i <= ntalb; ++i) lbod[i] = kseg[i].lakt;
}

void schklw() {
  Gebieden(Omtrek<industrie::Wykgrens>{wyk, lwyk, ntalwk, 0, ns_wyk, 2513, false, false, RuimteWijk}, nt_wyk,
           kSoortWijk, true, nullptr);
}

void schkla() {
  Gebieden(Omtrek<industrie::Absorptiegebied>{agb, lagb, ntalag, 0, ns_agb, 2563, false, false, RuimteAbsorptie},
           nt_agb, kSoortAbsorptie, false, &polygon_agb);
}

void schklbb() {
  Gebieden(Omtrek<industrie::Bebouwing>{beb, lbeb, ntalbb, 0, ns_beb, 2613, false, false, RuimteBebouwing}, nt_beb,
           kSoortBebouwing, false, &polygon_beb);
}

void schklt() {
  Gebieden(Omtrek<industrie::Terrein>{fter, lter, ntaltr, 0, ns_ter, 2463, true, true, RuimteTerrein}, nt_ter,
           kSoortTerrein, false, nullptr);
}

void schklv() {
  Gebieden(Omtrek<industrie::Vegetatie>{veg, lveg, ntalvg, 0, ns_veg, kVormVegetatie, true, true, RuimteVegetatie},
           nt_veg, kSoortVegetatie, false, nullptr);
}
