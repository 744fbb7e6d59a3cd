/*
 * Writes the emission tables to UitBestand from the levels stored per driving line, period and
 * band. Stored levels are turned into energies, added per band and turned back into decibels,
 * because levels themselves cannot be added. Road tables sum the categories into one row per
 * period, while the rail table keeps a row per source height.
 */
#include "traffic/calc/un_c_printuitvoer.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/opmaak.h"
#include "traffic/calc/un_c_emissiewaarde.h"
#include "traffic/model/un_c_gkmodel.h"

namespace {

using emissiewaarde::AantalBanden;
using emissiewaarde::AantalPerioden;

// The second index of emis runs over road categories for road and tram lines but over source
// heights for track sections, hence two separate bounds.
constexpr int AantalWegcategorieen = 4;
constexpr int AantalBronhoogten = 5;
constexpr int Brugbronlijn = 1;  // brontiepe of a bridge's own source line

constexpr const char* Kop = "rijlijn per  e m i s s i e   p e r   o k t a a f b a n d     [dB(A)]   LE  ";
constexpr const char* WegKolommen =
    "zonn_id,per,   63Hz,  125Hz,  250Hz,  500Hz,   1KHz,   2KHz,   4KHz,   8KHz,   totaal";
constexpr const char* RailKolommen =
    "zonn_id, monopool,per,bh,63Hz, 125Hz, 250Hz, 500Hz,  1KHz,  2KHz,  4KHz,  8KHz, totaal";
constexpr const char* Niveaus = "%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F";
constexpr std::array<const char*, AantalPerioden> Periodeletters = {"d", "a", "n"};
constexpr std::array<const char*, AantalBronhoogten> Hoogtelabels = {" BS", " AS", "  2", "  4", "  5"};

struct Twegblok {
  int tiepe;
  const char* titel;
};
// A line whose tiepe is neither 1 nor 2 appears in neither block.
constexpr std::array<Twegblok, 2> Wegblokken = {{{1, "emissie wegverkeer"}, {2, "emissie trams"}}};

using Tbandenergie = std::array<double, AantalBanden>;
using Temissiewaarden = TReeks<std::int16_t, 1, 9>;

// Adds to what energie already holds, so the caller must start from zeros. Two contributions of
// 60.00 dB in a band come out as 63.01 dB. The stored total is not used.
void TelOp(const Temissiewaarden& waarden, Tbandenergie& energie) {
  for (int b = 1; b <= AantalBanden; ++b) {
    // Geen marks a missing value and is not a level, so it must not be converted. The stored bands
    // count from 1, the energies from 0.
    if (waarden[b] != emissiewaarde::Geen) energie[static_cast<std::size_t>(b - 1)] += emissiewaarde::Energie(waarden[b]);
  }
}

// A level of an energy; 0 without energy.
double Niveau(double energie) { return energie > 0 ? emissiewaarde::Decibel(energie) : 0; }

// The eight band levels and the level of their energy sum.
std::string NiveauTekst(const Tbandenergie& energie) {
  // The total is taken from the unrounded energies and not from the printed levels: eight bands of
  // 50.00 dB give 59.03 dB.
  double som = 0;
  for (double e : energie) som += e;
  const auto n = [&energie](std::size_t b) { return Niveau(energie[b]); };
  return platform::Formatteer(Niveaus, {n(0), n(1), n(2), n(3), n(4), n(5), n(6), n(7), Niveau(som)});
}

// A period needs both the run's setting and the line's own flag; p counts from 1.
bool PeriodeInTabel(const Trijlijn& rln, int p) { return Stuurvariabelen.Perioden[p] && rln.per[p]; }

void SchrijfKop(const char* titel, const char* kolommen) {
  UitBestand.SchrijfRegel(titel);
  UitBestand.SchrijfRegel(Kop);
  UitBestand.SchrijfRegel(kolommen);
}

void SchrijfWegblok(const Tgkmodel& model, const Twegblok& blok) {
  SchrijfKop(blok.titel, WegKolommen);
  for (const auto& rln : model.rijlijnen) {
    if (!rln->doetmee || rln->tiepe != blok.tiepe) continue;
    for (int p = 1; p <= AantalPerioden; ++p) {
      if (!PeriodeInTabel(*rln, p)) continue;
      // Starts at zero for each period, so that one period's energy does not run into the next. A
      // period without emission still gets a row, with levels of 0.00.
      Tbandenergie energie{};
      for (int k = 1; k <= AantalWegcategorieen; ++k) TelOp(rln->emis[p][k], energie);
      UitBestand.SchrijfRegel(platform::Formatteer(" %7d,%s,", {rln->Zonn_Id, Periodeletters[static_cast<std::size_t>(p - 1)]}) +
                              NiveauTekst(energie));
    }
  }
}

void SchrijfRailregels(const Trijlijn& rln, int p) {
  const char* monopool = rln.brontiepe == Brugbronlijn ? "J" : " ";
  for (int h = 1; h <= AantalBronhoogten; ++h) {
    // The stored total decides whether a source height has a row at all, unlike the road table,
    // where an empty period is still written.
    if (rln.emis[p][h][emissiewaarde::Totaal] == emissiewaarde::Geen) continue;
    Tbandenergie energie{};
    TelOp(rln.emis[p][h], energie);
    UitBestand.SchrijfRegel(platform::Formatteer(" %7d, %s,     %s, %s, ",
                                                 {rln.Zonn_Id, monopool, Periodeletters[static_cast<std::size_t>(p - 1)],
                                                  Hoogtelabels[static_cast<std::size_t>(h - 1)]}) +
                            NiveauTekst(energie));
  }
}

void SchrijfRailblok(const Tgkmodel& model) {
  SchrijfKop("emissie railverkeer", RailKolommen);
  for (const auto& rln : model.rijlijnen) {
    if (!rln->doetmee) continue;
    // Rows are grouped by line, then period, then source height; the column order in RailKolommen
    // and the format string must change together.
    for (int p = 1; p <= AantalPerioden; ++p) {
      if (PeriodeInTabel(*rln, p)) SchrijfRailregels(*rln, p);
    }
  }
}

}  // namespace

void SchrijfEmissies(const Tgkmodel& model) {
  if (Rekensoort == Wegverkeer) {
    for (const Twegblok& blok : Wegblokken) SchrijfWegblok(model, blok);
  } else if (Rekensoort == Railverkeer) {
    SchrijfRailblok(model);
  }
}
