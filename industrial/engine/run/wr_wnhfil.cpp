#include "industrial/engine/run/wr_wnhfil.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "industrial/engine/run/cal_wnp.h"
#include "industrial/engine/run/draadbuffers.h"
#include "industrial/engine/run/filarg.h"
#include "industrial/engine/run/uitvoer_sluiten.h"
#include "industrial/model/messages/vrije_regel.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/messages/process_err.h"
#include "industrial/model/messages/programma_stop.h"
#include "platform/opmaak.h"
#include "platform/tekstbestand.h"

namespace {

using namespace gkn_wri_mod;

constexpr std::size_t kBreedteTitel1 = 60;

constexpr const char* kKopBronnen = "[KOP]   WAARNEEMPUNTEN BIJDRAGEN PER BRON";
constexpr const char* kKolommenBronnen =
    "\"volgnummer\",\"nummer\",\"wnp_ID\",\"schermvariant\",\"waarneemhoogte\",\"waarneemhoogtenr\","
    "\"maaiveldhoogte\",\"bronvolgnummer\",\"bronnummer\",\"objectsoort\",\"bron_ID\",\"Leqp1\",\"Leqp2\","
    "\"Leqp3\", \"Li\",\"CM_gem\",\"Li32\",\"Li63\",\"Li125\",\"Li250\",\"Li500\",\"Li1000\",\"Li2500\","
    "\"Li4000\",\"Li8000\"";
constexpr const char* kKopWaarneempunten = "[KOP]   WAARNEEMPUNTEN";

// The column names of the receiver section: per period the total and the
// nine bands of the plain levels, then per period the total, the effect of
// the source measures and the nine bands of the weighted levels.
std::string KolommenWaarneempunten() {
  static constexpr const char* kBanden[] = {"32", "63", "125", "250", "500", "1000", "2500", "4000", "8000"};
  std::string k =
      "\"volgnummer\",\"nummer\",\"wnp_ID\",\"schermvariant\",\"waarneemhoogte\",\"waarneemhoogtenr\","
      "\"maaiveldhoogte\"";
  auto naam = [&k](const std::string& n) { k += ",\"" + n + "\""; };
  for (int p = 1; p <= 3; ++p) {
    const std::string ps = "p" + std::to_string(p);
    naam("Laeq" + ps);
    for (const char* b : kBanden) naam("L" + std::string(b) + ps);
  }
  for (int p = 1; p <= 3; ++p) {
    const std::string ps = "p" + std::to_string(p);
    naam("Laeqr" + ps);
    naam("bronmaatregel" + ps);
    for (const char* b : kBanden) naam("Lr" + std::string(b) + ps);
  }
  return k;
}

void Schrijf(std::string_view regel) {
  if (lu_wnh.IsOpen()) lu_wnh.SchrijfRegel(regel);
}

void Sectiekop(std::string_view kop, std::string_view kolommen) {
  Schrijf("[Galmkern]");
  Schrijf(kop);
  Schrijf(kolommen);
}

// Per period the total and the bands of set B, then per period the total
// of set D, the effect of the measures and the bands of set D.
constexpr std::size_t kNiveausPerRij = 3 * kTotaal + 3 * (kTotaal + 1);

}  // namespace

std::string RijBegin(std::int32_t i, std::int32_t q, std::int32_t k) {
  static const platform::FortranFormaat formaat("(I6,',',I6,',',A,',',I2,',',F5.2,',',I2,',',F6.2)");
  const Waarnp& w = wnp[i];
  return formaat({i, w.knp, w.kenmerk.sv(), isvr, w.hgt[k], q, w.mv});
}

namespace {

// One row of the receiver section: position q of receiver i, compact height
// k, then per period the total and the nine bands of set B, and per period
// the total of set D, the effect of the source measures (C - D) and the nine
// bands of set D.
std::string Waarneempuntrij(std::int32_t i, std::int32_t q, std::int32_t k) {
  const Waarnp& w = wnp[i];
  std::vector<platform::OpmaakWaarde> v;
  v.reserve(kNiveausPerRij);
  for (int p = 1; p <= 3; ++p) {
    v.emplace_back(w.niv(kSetB, kTotaal, isvr, k, p));
    for (int b = 1; b <= 9; ++b) v.emplace_back(w.niv(kSetB, b, isvr, k, p));
  }
  for (int p = 1; p <= 3; ++p) {
    const float d = w.niv(kSetD, kTotaal, isvr, k, p);
    v.emplace_back(d);
    v.emplace_back(w.niv(kSetC, kTotaal, isvr, k, p) - d);
    for (int b = 1; b <= 9; ++b) v.emplace_back(w.niv(kSetD, b, isvr, k, p));
  }
  // One format for the whole row: it is written for every receiver height.
  static const platform::FortranFormaat formaat("(" + std::to_string(kNiveausPerRij) + "(',',F7.2))");
  return RijBegin(i, q, k) + formaat(v);
}

// Sources that have rows per source: the first active source of every
// identifier (sources generated from a mobile source counted apart); blank
// and "0000000000" identifiers mark no duplicates.
std::vector<bool> gekozen;

constexpr int kBron = 0, kMobieleBron = 1;

// The row of source (or mobile source) j after the receiver's columns
// `begin`, with its values: the three period levels, Li, the meteo term and
// the nine bands.
void Bronrij(const std::string& begin, std::int32_t j, std::int32_t nummer, int soort, const Tekst<10>& kenmerk,
             const Reeks<float, 1, 3>& lper, float li, float cmgem, const Spectrum9& banden) {
  // One format for the whole row, read once: it is written for every source
  // at every receiver height.
  static const platform::FortranFormaat formaat("(',',I6,',',I6,',',I6,',',A,14(',',F10.5))");
  SchrijfBronrij(begin + formaat({j, nummer, soort, kenmerk.sv(), lper[1], lper[2], lper[3], li, cmgem, banden[1],
                                  banden[2], banden[3], banden[4], banden[5], banden[6], banden[7], banden[8],
                                  banden[9]}));
}

// The height position whose compact height is the current one.
std::int32_t Hoogtepositie() {
  const Waarnp& w = wnp[indus_mod::wpi.nr];
  for (std::int32_t q = 1; q <= w.nhgt; ++q)
    if (w.ipos[q] == indus_mod::wpi.ihgt) return q;
  VrijeRegel(stdout, "waarneemhoogtes zijn niet goed opgegeven");
  programma_stop();
}

constexpr float kHoorbaar = -99.0f;

void Bronrijen() {
  using namespace indus_mod;
  const std::string begin = RijBegin(wpi.nr, Hoogtepositie(), wpi.ihgt);
  for (std::int32_t j = 1; j <= ianbr; ++j) {
    const Bron_gg1& b = bronn[j];
    const Bron_uit& u = br[static_cast<std::size_t>(j)];
    if (b.lmob || !gekozen[static_cast<std::size_t>(j)] || !(u.li > kHoorbaar)) continue;
    Bronrij(begin, j, b.knp, kBron, b.kenmerk, rbniv[static_cast<std::size_t>(j)], u.li, u.cmgem, u.liband);
  }
  for (std::int32_t m = 1; m <= nt_mobbr; ++m) {
    const Mobielbr& mb = dynar_mod::mobbr[m];
    const Mobbr_uit& u = mobbr_uit[static_cast<std::size_t>(m)];
    if (!gekozen[static_cast<std::size_t>(mb.ibron)] || !(u.li > kHoorbaar)) continue;
    Bronrij(begin, m, m, kMobieleBron, mb.kenmerk, u.lper, u.li, u.cmgem, u.liband);
  }
}

// The rows of a variant's receiver section, made by the worker that computed
// each receiver right after it, so that after the loop only their writing
// is left: per receiver its rows in height order. Kept only while a
// variant's rows stay within kRijenInVoorraad; a larger model, and a
// receiver the loop did not reach, get theirs made after the loop.
constexpr std::int64_t kRijenInVoorraad = std::int64_t{1} << 16;
std::vector<std::vector<std::string>> rijvoorraad;

// A row of the receiver section: position q of receiver i with compact
// height k, the n-th row of that receiver.
struct Rij {
  std::int32_t i, q, k;
  std::size_t n;
};

// f(q, k) for every height position q of receiver i that has a row, with
// its compact height k, in position order.
template <class F>
void VoorElkeRij(std::int32_t i, F f) {
  const Waarnp& w = wnp[i];
  for (std::int32_t q = 1; q <= w.nhgt; ++q)
    if (w.ipos[q] > 0) f(q, w.ipos[q]);
}

std::vector<Rij> Rijen() {
  std::vector<Rij> rijen;
  for (std::int32_t i = 1; i <= ntalw; ++i) {
    if (!lwnp[i]) continue;
    std::size_t n = 0;
    VoorElkeRij(i, [&](std::int32_t q, std::int32_t k) { rijen.push_back({i, q, k, n++}); });
  }
  return rijen;
}

// The rows of every active receiver height in receiver order. Those the
// workers did not make during the loop are made here on the run's threads,
// a block of rows at a time.
void Waarneempuntrijen() {
  const std::vector<Rij> rijen = Rijen();
  constexpr std::size_t kBlok = 4096;
  std::vector<std::string> tekst(std::min(kBlok, rijen.size()));
  std::vector<std::size_t> ontbrekend;
  for (std::size_t begin = 0; begin < rijen.size(); begin += kBlok) {
    const std::size_t m = std::min(kBlok, rijen.size() - begin);
    ontbrekend.clear();
    for (std::size_t r = 0; r < m; ++r) {
      const Rij& rij = rijen[begin + r];
      std::vector<std::string>* gemaakt =
          rijvoorraad.empty() ? nullptr : &rijvoorraad[static_cast<std::size_t>(rij.i)];
      if (gemaakt != nullptr && rij.n < gemaakt->size())
        tekst[r] = std::move((*gemaakt)[rij.n]);
      else
        ontbrekend.push_back(r);
    }
    const auto n = static_cast<std::int64_t>(ontbrekend.size());
    if (n > 0) {
#pragma omp parallel for num_threads(rekendraden()) schedule(static)
      for (std::int64_t o = 0; o < n; ++o) {
        const std::size_t r = ontbrekend[static_cast<std::size_t>(o)];
        const Rij& rij = rijen[begin + r];
        tekst[r] = Waarneempuntrij(rij.i, rij.q, rij.k);
      }
    }
    for (std::size_t r = 0; r < m; ++r) Schrijf(tekst[r]);
  }
  std::vector<std::vector<std::string>>().swap(rijvoorraad);
}

void Kop() {
  if (!lu_wnh.Open(SlotNaam(6), platform::SchrijfModus::Herschrijven, true)) {
    UitvoerNietGeopend("bestand xxx.WNH kan niet worden geopend", SlotNaam(6));
    return;
  }
  swits.lwnh_open = true;
  lu_wnh.SchrijfRegel(prgnam.str() + " " + version.str());
  lu_wnh.SchrijfRegel("Datum " + idat.str() + "   Tijd " + itim.str());
  lu_wnh.SchrijfRegel(itext[1].sv().substr(0, kBreedteTitel1));
  lu_wnh.SchrijfRegel(itext[2].sv());
  lu_wnh.SchrijfRegel(itext[3].sv());
}

// The next line of the scratch file without its line end; false at its end.
bool LeesMeldregel(std::string& regel) {
  regel.clear();
  int c;
  while ((c = std::getc(lu_scratch)) != EOF && c != '\n') regel.push_back(static_cast<char>(c));
  return c != EOF || !regel.empty();
}

void SluitAlles() {
  SluitUitvoer(lu_wnh, SlotNaam(6));
  swits.lwnh_open = false;
  if (lu_scratch != nullptr) std::fclose(lu_scratch);
  lu_scratch = nullptr;
}

void Meldingen() {
  if (!swits.lmeld || !swits.lwnh_open || lu_scratch == nullptr) return SluitAlles();
  std::rewind(lu_scratch);
  if (!lu_wnh.IsOpen() && !lu_wnh.Open(SlotNaam(6), platform::SchrijfModus::Toevoegen, true)) return SluitAlles();
  Sectiekop("[KOP]   FOUTMELDINGEN",
            "\"type\",\"foutcode\",\"foutmelding\"" + std::string(94, ' ') + ",\"bloknaam\",\"nr_element\",\"ID\"");
  std::string regel;
  while (LeesMeldregel(regel)) {
    regel.resize(kMeldregelLengte, ' ');
    lu_wnh.SchrijfRegel(regel);
  }
  SluitAlles();
}

}  // namespace

void wr_wnhfil(std::int32_t mode) {
  switch (mode) {
    case 1:
      return Kop();
    case 2:
      return Sectiekop(kKopBronnen, kKolommenBronnen);
    case 3:
      return Bronrijen();
    case 4:
      return Sectiekop(kKopWaarneempunten, KolommenWaarneempunten());
    case 5:
      return Waarneempuntrijen();
    case 6:
      return Meldingen();
    default:
      return;
  }
}

void bereid_waarneempuntrijen_voor() {
  rijvoorraad.clear();
  std::int64_t n = 0;
  for (std::int32_t i = 1; i <= ntalw; ++i)
    if (lwnp[i]) VoorElkeRij(i, [&n](std::int32_t, std::int32_t) { ++n; });
  if (n <= kRijenInVoorraad) rijvoorraad.resize(static_cast<std::size_t>(ntalw) + 1);
}

void maak_waarneempuntrijen(std::int32_t i) {
  if (rijvoorraad.empty()) return;
  std::vector<std::string>& rijen = rijvoorraad[static_cast<std::size_t>(i)];
  rijen.clear();
  VoorElkeRij(i, [&](std::int32_t q, std::int32_t k) { rijen.push_back(Waarneempuntrij(i, q, k)); });
}

void vergeet_waarneempuntrijen(std::int32_t i) {
  if (!rijvoorraad.empty()) rijvoorraad[static_cast<std::size_t>(i)].clear();
}

void kies_bronnen() {
  gekozen.assign(static_cast<std::size_t>(ianbr) + 1, false);
  std::set<std::pair<std::string, bool>> gezien;
  for (std::int32_t j = 1; j <= ianbr; ++j) {
    if (!dynar_mod::lbrr[j]) continue;
    const Bron_gg1& b = bronn[j];
    const bool merkt = !(b.kenmerk == bl_wnh) && !(b.kenmerk == "0000000000");
    gekozen[static_cast<std::size_t>(j)] = !merkt || gezien.insert({b.kenmerk.str(), b.lmob}).second;
  }
}
