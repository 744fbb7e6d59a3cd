#include "industrial/engine/point/nivpt.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/engine/paths/padeinde.h"
#include "industrial/engine/terms/overdr.h"
#include "industrial/engine/terms/richting.h"
#include "industrial/engine/paths/schermpad.h"
#include "industrial/engine/point/uitdt.h"
#include "industrial/model/geometry/afst.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/messages/process_err.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using gkn_wri_mod::bronn;
using gkn_wri_mod::var;
using indus_mod::ovd;
using indus_mod::wpi;
using industrie::kGeenWaarde;
using industrie::kTotaal;

constexpr float kOnhoorbaar = -99.99f;
constexpr int kMeldRasterpuntOpBron = 4014;
constexpr int kMeldWaarneempuntOpBron = 4015;
constexpr int kRasterpunt = 5;
constexpr int kMeteoSchakelaar = 0;
constexpr float kGeluidssnelheid = 340.0f;
constexpr int kGevelbron = 2;
constexpr int kDakbron = 3;
constexpr double kVolleOpening = 360.0;
// Groups of the level sums: with and without the source measure.
constexpr int kGroepMetMaatregel = 2;
constexpr int kGroepZonderMaatregel = 4;

int Rij(int groep, int p) { return 3 * (groep - 1) + p; }
bool Periode(int p) { return var.isw[p]; }

// The detail listing of the current receiver, single-threaded runs only.
bool Detail() { return gkn_wri_mod::isw8 && !gkn_wri_mod::swits.lmulticore; }

// The sub-sources of every source in ascending order. They depend on the
// checked model only: a thread finds them at its first point of a model.
struct Deelbronnen {
  std::int32_t model = -1;  // the `nmodel` they were found for
  std::vector<int> begin;
  std::vector<int> nummers;
  void Maak() {
    const int nb = gkn_wri_mod::ianbr;
    begin.assign(static_cast<std::size_t>(nb) + 2, 0);
    nummers.clear();
    for (int b = 1; b <= gkn_wri_mod::ntaldb; ++b) {
      const int k = gkn_wri_mod::dlbron[b].ibron;
      if (k >= 1 && k <= nb) ++begin[static_cast<std::size_t>(k) + 1];
    }
    for (std::size_t k = 1; k < begin.size(); ++k) begin[k] += begin[k - 1];
    nummers.resize(static_cast<std::size_t>(begin.back()));
    std::vector<int> vul(begin.begin(), begin.end() - 1);
    for (int b = 1; b <= gkn_wri_mod::ntaldb; ++b) {
      const int k = gkn_wri_mod::dlbron[b].ibron;
      if (k >= 1 && k <= nb) nummers[static_cast<std::size_t>(vul[static_cast<std::size_t>(k)]++)] = b;
    }
    model = gkn_wri_mod::nmodel;
  }
  std::span<const int> Van(int k) const {
    const auto s = static_cast<std::size_t>(begin[static_cast<std::size_t>(k)]);
    const auto e = static_cast<std::size_t>(begin[static_cast<std::size_t>(k) + 1]);
    return {nummers.data() + s, e - s};
  }
};
thread_local Deelbronnen deelbronnen;

// The per-source tables of this point sized to the model and cleared.
void BegintabellenBronnen() {
  const auto nb = static_cast<std::size_t>(std::max(gkn_wri_mod::ianbr, 0)) + 1;
  const auto nm = static_cast<std::size_t>(std::max(gkn_wri_mod::nt_mobbr, 0)) + 1;
  indus_mod::Bron_uit leeg;
  leeg.liband.Vul(kGeenWaarde);
  leeg.li = kGeenWaarde;
  leeg.cmgem = kGeenWaarde;
  indus_mod::br.assign(nb, leeg);
  industrie::Reeks<float, 1, 3> geen;
  geen.Vul(kGeenWaarde);
  indus_mod::rbniv.assign(nb, geen);
  indus_mod::lprb.assign(nb, {});
  indus_mod::Mobbr_uit mob;
  mob.liband.Vul(kGeenWaarde);
  mob.li = kGeenWaarde;
  indus_mod::mobbr_uit.assign(nm, mob);
}

// Source fields of the current point and the operating-time terms; false
// when no computed period has a share.
bool ZetBron(int k) {
  const auto& b = bronn[k];
  wpi.ibron = k;
  wpi.knpb = b.knp;
  wpi.xb = b.x, wpi.yb = b.y;
  wpi.hb = b.hbron;
  wpi.zb = gkn_wri_mod::cord[b.knp].zmv + b.hbron;
  wpi.wykb = b.wykb;
  bool actief = false;
  for (int p = 1; p <= 3; ++p) {
    const bool telt = Periode(p) && b.bduur[p] > kGeenWaarde;
    ovd.bduur[p] = telt ? b.bduur[p] : 0.0f;
    actief = actief || telt;
  }
  return actief;
}

float Meteo() {
  if (!var.isw[kMeteoSchakelaar]) return 0.0f;
  const float r = afst(wpi.x, wpi.y, wpi.z, wpi.xb, wpi.yb, wpi.zb);
  const float h10 = 10.0f * (wpi.hb + wpi.hgt);
  return static_cast<float>(std::max(0.0, 5.0 * (1.0 - static_cast<double>(h10) / static_cast<double>(r))));
}

void Reflectieterm(int i) {
  const auto& p = indus_mod::padi[i];
  if (i == 1) {
    ovd.drefl.Vul(0.0f);
    return;
  }
  if (p.isoort == kRflTank) {
    float x = 0.0f;
    tank_r(p.iobj, x);
    ovd.drefl.Vul(x > 0.0f ? 10.0f * std::log10(x) : kGeenWaarde);
    return;
  }
  const bool spectrum = p.ispec > 0 && p.ispec <= decltype(indus_mod::ctrc)::Hoog();
  for (int j = 1; j <= 9; ++j) ovd.drefl[j] = spectrum ? indus_mod::ctrc[p.ispec][j] : kGeenWaarde;
}

// Directivity R of sub-source b on path i; false when the path leaves the
// sub-source outside its sector.
bool Richting(int i, int b, float& R) {
  const auto& d = gkn_wri_mod::dlbron[b];
  R = 0.0f;
  switch (bronn[wpi.ibron].itype) {
    case kGevelbron:
      dlbrcn(i, R, d.ri);
      return true;
    case kDakbron:
      if (!dlpldk(i, R)) R = 0.0f;
      return true;
    default:
      if (Trekenhulp::IVGLG(d.hk, kVolleOpening, ind_eps) != -1) return true;
      int ok = 0;
      deelbr(i, ok, d.ri, d.hk);
      return ok == 1;
  }
}

// The band levels of sub-source b on path i, -999 for a dropped band.
industrie::Spectrum9 Banden(int i, int b, float R, float Q) {
  const auto& lw = gkn_wri_mod::dlbron[b].spec;
  const float breed = indus_mod::padi[i].breed;
  industrie::Spectrum9 L;
  for (int j = 1; j <= 9; ++j) {
    L[j] = kGeenWaarde;
    if (i > 1 && kGeluidssnelheid / kBandF[j] >= breed) continue;
    if (ovd.drefl[j] <= kGeenWaarde || lw[j] <= kGeenWaarde) continue;
    float l = (lw[j] - ovd.dlucht[j] - ovd.dter[j]) + (ovd.drefl[j] - Q - ovd.dveg[j]) +
              (R - ovd.dgeo - ovd.dsch[j] - ovd.dbod[j]);
    l = std::max(l, kGeenWaarde);
    if (l <= kOnhoorbaar) continue;
    L[j] = l;
  }
  return L;
}

// Adds the band levels L of sub-source nsub on path i to every computed
// period of group g and to the source's sums.
void TelOp(int k, int g, const industrie::Spectrum9& L, float h, Bronsom& S, int nsub, int i) {
  for (int p = 1; p <= 3; ++p) {
    if (!Periode(p) || !(bronn[k].bduur[p] > kGeenWaarde)) continue;
    ovd.ltot = 0.0f;
    const int r = Rij(g, p);
    for (int j = 1; j <= 9; ++j) {
      if (L[j] <= kGeenWaarde) {
        ovd.lband[j] = kGeenWaarde;
        continue;
      }
      const float x = std::max(L[j] - (ovd.bduur[p] + ovd.cmeteo), kGeenWaarde);
      ovd.lband[j] = x;
      const float E = Energie(x);
      ovd.ltot += E;
      indus_mod::ssniv[r][j] += E;
      indus_mod::ssniv[r][kTotaal] += E;
      indus_mod::qsniv[r][j] += h * E;
      indus_mod::qsniv[r][kTotaal] += h * E;
      S[p][j] += E;
      S[p][kTotaal] += E;
    }
    ovd.ltot = ovd.ltot > 0.0f ? NiveauVan(ovd.ltot) : kGeenWaarde;
    if (Detail()) uitdt(kDetailBijdrage, nsub, p, i, S);
  }
}

// The transfer terms of a path as the first pass worked them out: the second
// pass takes them instead of working them out again from the same inputs.
// Not kept when the detail listing shows the working, nor when working them
// out reported anything (the second pass reports it again, as it always did).
struct Padtermen {
  indus_mod::Overdr_bp ovd;
  std::int32_t fout = 0;
  bool bewaard = false;
};
thread_local std::vector<Padtermen> padtermen;

void Termen(int i, bool tweede) {
  auto& t = padtermen[static_cast<std::size_t>(i)];
  if (tweede && t.bewaard) {
    const auto bduur = ovd.bduur;
    ovd = t.ovd;
    ovd.bduur = bduur;
    gkn_wri_mod::swits_wnp_err = t.fout;
    return;
  }
  const long meldingen = meldingen_op_draad();
  percz(i);
  overdr(i);
  t.bewaard = !tweede && !Detail() && meldingen_op_draad() == meldingen;
  if (t.bewaard) {
    t.ovd = ovd;
    t.fout = gkn_wri_mod::swits_wnp_err;
  }
}

// One path of one pass: its terms, then every sub-source of the owner.
void Pad(int k, int i, int g, float Q, Bronsom& S) {
  const auto& pad = indus_mod::padi[i];
  wpi.dhor = pad.d1 + pad.d2;
  wpi.dwerk = std::sqrt((wpi.z - wpi.zb) * (wpi.z - wpi.zb) + wpi.dhor * wpi.dhor);
  Termen(i, g != kGroepMetMaatregel);
  if (gkn_wri_mod::swits_wnp_err != 0) indus_mod::lpad_afgebroken = true;
  ovd.cmeteo = Meteo();
  Reflectieterm(i);
  const int eigenaar = bronn[k].lmob ? bronn[k].nr1 : k;
  const float h = Toestandsfactor(k);
  auto& br = indus_mod::br[static_cast<std::size_t>(k)];
  int nsub = 0;
  for (int b : deelbronnen.Van(eigenaar)) {
    ++nsub;
    wpi.idlb = b;
    if (Detail()) uitdt(kDetailPad, nsub, 0, i, S);
    float R = 0.0f;
    if (!Richting(i, b, R)) continue;
    ovd.ri_ind = R;
    const industrie::Spectrum9 L = Banden(i, b, R, Q);
    for (int j = 1; j <= 9; ++j)
      if (L[j] > kGeenWaarde) br.liband[j] += Energie(L[j]);
    TelOp(k, g, L, h, S, nsub, i);
  }
}

// Levels of the per-source sums of the pass without the measure.
void BronNiveaus(int k, Bronsom& S) {
  const auto& b = bronn[k];
  const auto uk = static_cast<std::size_t>(k);
  if (b.lmob)
    for (int p = 1; p <= 3; ++p) indus_mod::mobbr_uit[static_cast<std::size_t>(b.imob)].lper[p] += S[p][kTotaal];
  for (int p = 1; p <= 3; ++p) {
    if (!Periode(p)) continue;
    const float totaal = S[p][kTotaal];
    for (int v = 1; v <= 10; ++v) {
      if (S[p][v] > 0.0f) {
        S[p][v] = NiveauVan(S[p][v]);
        indus_mod::lprb[uk][p] = 1;
      } else {
        S[p][v] = 0.0f;
      }
    }
    indus_mod::rbniv[uk][p] = totaal > 0.0f ? S[p][kTotaal] : kGeenWaarde;
  }
  auto& br = indus_mod::br[uk];
  float som = 0.0f;
  for (int j = 1; j <= 9; ++j) {
    som += br.liband[j];
    br.liband[j] = br.liband[j] > 0.0f ? NiveauVan(br.liband[j]) : kGeenWaarde;
  }
  br.cmgem = 0.0f;
  if (!(som > 0.0f)) {
    br.li = kGeenWaarde;
    return;
  }
  br.li = NiveauVan(som);
  for (int p = 1; p <= 3; ++p) {
    if (Periode(p) && indus_mod::rbniv[uk][p] > kGeenWaarde) {
      br.cmgem = br.li - b.bduur[p] - indus_mod::rbniv[uk][p];
      break;
    }
  }
}

// The loudest generated source of a mobile source stands for it.
void Mobiel(int k) {
  const auto& b = bronn[k];
  if (!b.lmob) return;
  const auto& br = indus_mod::br[static_cast<std::size_t>(k)];
  auto& m = indus_mod::mobbr_uit[static_cast<std::size_t>(b.imob)];
  if (!(br.li > m.li)) return;
  m.liband = br.liband, m.li = br.li, m.cmgem = br.cmgem;
}

// One source; false when the point coincides with it.
bool Bron(int k) {
  auto& br = indus_mod::br[static_cast<std::size_t>(k)];
  const bool actief = ZetBron(k);
  const float d = afst(wpi.x, wpi.y, 0.0f, wpi.xb, wpi.yb, 0.0f);
  if (d > var.dmaxbr || !actief) {
    br.liband.Vul(kGeenWaarde);
    br.li = kGeenWaarde;
    br.cmgem = 0.0f;
    return true;
  }
  if (Trekenhulp::VGLKP(wpi.x, wpi.y, wpi.xb, wpi.yb, ind_eps)) {
    gkn_wri_mod::id_wnh = bronn[k].kenmerk;
    process_err(4, wpi.itype == kRasterpunt ? kMeldRasterpuntOpBron : kMeldWaarneempuntOpBron, bronn[k].knp);
    return false;
  }
  int n = 1;
  glijn(n);
  glijnn(n);
  if (padtermen.size() <= static_cast<std::size_t>(n)) padtermen.resize(static_cast<std::size_t>(n) + 1);
  Bronsom S;
  for (const auto& [g, Q] : {std::pair{kGroepMetMaatregel, bronn[k].r74}, std::pair{kGroepZonderMaatregel, 0.0f}}) {
    br.liband.Vul(0.0f);
    br.li = 0.0f;
    for (int p = 1; p <= 3; ++p) S[p].Vul(0.0f);
    for (int i = 1; i <= n; ++i)
      if (indus_mod::lrfl[i] != 0) Pad(k, i, g, Q, S);
  }
  BronNiveaus(k, S);
  Mobiel(k);
  if (Detail()) uitdt(kDetailBron, 0, 0, 0, S);
  return true;
}

// Levels of the sums of the computed periods, -999 where nothing arrived.
void SomNiveaus() {
  for (int p = 1; p <= 3; ++p) {
    if (!Periode(p)) continue;
    for (int g = 1; g <= 4; ++g) {
      for (auto* som : {&indus_mod::ssniv, &indus_mod::qsniv}) {
        auto& rij = (*som)[Rij(g, p)];
        for (int v = 1; v <= kTotaal; ++v) rij[v] = rij[v] > 0.0f ? NiveauVan(rij[v]) : kGeenWaarde;
      }
    }
  }
  for (std::size_t m = 1; m < indus_mod::mobbr_uit.size(); ++m)
    for (int p = 1; p <= 3; ++p) {
      float& l = indus_mod::mobbr_uit[m].lper[p];
      l = l > 0.0f ? NiveauVan(l) : kGeenWaarde;
    }
}

}  // namespace

float Energie(float L) { return std::exp(L * 0.1f * 2.3025851f); }
float NiveauVan(float E) { return 10.0f * std::log10(E); }

float Toestandsfactor(std::int32_t k) {
  const float v = gkn_wri_mod::btst[bronn[k].ibt].toeslag;
  return v > 0.0f ? Energie(v) : 1.0f;
}

void ZetSommen(float v) {
  for (int r = 1; r <= 12; ++r) {
    indus_mod::ssniv[r].Vul(v);
    indus_mod::qsniv[r].Vul(v);
  }
}

void nivpt() {
  gkn_wri_mod::swits_wnp_err = 0;
  indus_mod::lpad_afgebroken = false;
  ZetSommen(0.0f);
  const Bronsom geen{};
  if (Detail()) uitdt(kDetailPunt, 0, 0, 0, geen);
  BegintabellenBronnen();
  if (deelbronnen.model != gkn_wri_mod::nmodel) deelbronnen.Maak();
  const EindenOnthouden einden;
  bool opBron = false;
  for (int k = 1; k <= gkn_wri_mod::ianbr; ++k)
    if (dynar_mod::lbrr[k] && !Bron(k)) opBron = true;
  SomNiveaus();
  if (Detail()) uitdt(kDetailNiveau, 0, 0, 0, geen);
  if (opBron) ZetSommen(kGeenWaarde);
}
