/*
 * Writes two kinds of table to UitBestand: the emission per driving line and period, and the
 * detailed transfer terms of one sector source. The emission tables convert stored band values to
 * energies, add these and turn the sums back into levels. The detail table prints the terms as
 * they stand in Tseef, so it must be written while that still holds the source in question.
 */
#include "traffic/calc/output/un_c_printuitvoer.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/opmaak.h"
#include "traffic/calc/paths/un_c_bron_wp.h"
#include "traffic/calc/terms/un_c_divoverdracht.h"
#include "traffic/calc/emission/un_c_emissiewaarde.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using emissiewaarde::AantalRailbronhoogten;
using emissiewaarde::AantalWegcategorieen;

constexpr int Brugbronlijn = 1;  // brontiepe of a bridge's own source line

constexpr const char* Kop = "rijlijn per  e m i s s i e   p e r   o k t a a f b a n d     [dB(A)]   LE  ";
constexpr const char* WegKolommen =
    "zonn_id,per,   63Hz,  125Hz,  250Hz,  500Hz,   1KHz,   2KHz,   4KHz,   8KHz,   totaal";
constexpr const char* RailKolommen =
    "zonn_id, monopool,per,bh,63Hz, 125Hz, 250Hz, 500Hz,  1KHz,  2KHz,  4KHz,  8KHz, totaal";
constexpr const char* Niveaus = "%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F";
constexpr std::array<const char*, AantalPerioden> Periodeletters = {"d", "a", "n"};
constexpr std::array<const char*, AantalRailbronhoogten> Hoogtelabels = {" BS", " AS", "  2", "  4", "  5"};

struct Twegblok {
  int tiepe;
  const char* titel;
};
// Each entry gives a table of its own, holding the driving lines whose tiepe matches.
constexpr std::array<Twegblok, 2> Wegblokken = {{{1, "emissie wegverkeer"}, {2, "emissie trams"}}};

using Tbandenergie = std::array<double, AantalBanden>;
using Temissiewaarden = TReeks<std::int16_t, 1, 9>;

// Adds to what energie already holds, so that the caller can sum several categories. Geen marks an
// absent value and is skipped, since converting it would add an energy that is not there. Bands
// count from 1 in waarden and from 0 in energie.
void TelOp(const Temissiewaarden& waarden, Tbandenergie& energie) {
  for (int b = 1; b <= AantalBanden; ++b) {
    if (waarden[b] != emissiewaarde::Geen) energie[static_cast<std::size_t>(b - 1)] += emissiewaarde::Energie(waarden[b]);
  }
}

// A level of an energy; 0 without energy.
double Niveau(double energie) { return energie > 0 ? emissiewaarde::Decibel(energie) : 0; }

// The eight band levels and the level of their energy sum.
std::string NiveauTekst(const Tbandenergie& energie) {
  // The total comes from the unrounded energies, not from the printed levels: two bands of 60 dB
  // and six empty ones give 63.01, with 0.00 in the empty columns.
  double som = 0;
  for (double e : energie) som += e;
  const auto n = [&energie](std::size_t b) { return Niveau(energie[b]); };
  return platform::Formatteer(Niveaus, {n(0), n(1), n(2), n(3), n(4), n(5), n(6), n(7), Niveau(som)});
}

// A period is listed only when it is switched on for the run and present on the driving line
// itself.
bool PeriodeInTabel(const Trijlijn& rln, int p) { return Stuurvariabelen.Perioden[p] && rln.per[p]; }

void SchrijfKop(const char* titel, const char* kolommen) {
  UitBestand.SchrijfRegel(titel);
  UitBestand.SchrijfRegel(Kop);
  UitBestand.SchrijfRegel(kolommen);
}

// The heading is written even when no driving line matches. Each line and period gets one row, in
// which the energies of all road categories are summed.
void SchrijfWegblok(const Tgkmodel& model, const Twegblok& blok) {
  SchrijfKop(blok.titel, WegKolommen);
  for (const auto& rln : model.rijlijnen) {
    if (!rln->doetmee || rln->tiepe != blok.tiepe) continue;
    for (int p = 1; p <= AantalPerioden; ++p) {
      if (!PeriodeInTabel(*rln, p)) continue;
      Tbandenergie energie{};
      for (int k = 1; k <= AantalWegcategorieen; ++k) TelOp(rln->emis[p][k], energie);
      UitBestand.SchrijfRegel(platform::Formatteer(" %7d,%s,", {rln->Zonn_Id, Periodeletters[static_cast<std::size_t>(p - 1)]}) +
                              NiveauTekst(energie));
    }
  }
}

// Gives one row per source height, without summing over the heights as the road table does over
// its categories.
void SchrijfRailregels(const Trijlijn& rln, int p) {
  const char* monopool = rln.brontiepe == Brugbronlijn ? "J" : " ";
  for (int h = 1; h <= AantalRailbronhoogten; ++h) {
    // The stored total band decides whether a height has emission at all; the printed total is
    // summed anew from the eight bands.
    if (rln.emis[p][h][Totaalband] == emissiewaarde::Geen) continue;
    Tbandenergie energie{};
    TelOp(rln.emis[p][h], energie);
    UitBestand.SchrijfRegel(platform::Formatteer(" %7d, %s,     %s, %s, ",
                                                 {rln.Zonn_Id, monopool, Periodeletters[static_cast<std::size_t>(p - 1)],
                                                  Hoogtelabels[static_cast<std::size_t>(h - 1)]}) +
                            NiveauTekst(energie));
  }
}

// Unlike the road tables, this one takes every participating driving line whatever its tiepe.
void SchrijfRailblok(const Tgkmodel& model) {
  SchrijfKop("emissie railverkeer", RailKolommen);
  for (const auto& rln : model.rijlijnen) {
    if (!rln->doetmee) continue;
    for (int p = 1; p <= AantalPerioden; ++p) {
      if (PeriodeInTabel(*rln, p)) SchrijfRailregels(*rln, p);
    }
  }
}

constexpr const char* Rijformaat = "%s%7.2F%7.2F%7.2F%7.2F%7.2F%7.2F%7.2F%7.2F%7.2F%s";

// A row of the detail table: its label, nine values and a closing text.
std::string Rij(std::string_view label, const Toktaaf& w, std::string_view slot) {
  return platform::Formatteer(Rijformaat, {label, w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], slot});
}

// Lets a term that has one value for all bands fill the nine columns of a row.
Toktaaf Negenmaal(float w) {
  Toktaaf t;
  t.waarden.fill(w);
  return t;
}

// Works on its own copy, so the caller's total band stays as it was.
Toktaaf MetTotaal(Toktaaf w) {
  w[Totaalband] = Trekenhulp::TOTNIV(w, GeenNiveau);
  return w;
}

// Prints the geometry and ground data of the source as they are now in seef; DS therefore belongs
// to the latest pair of receiver and source heights.
void SchrijfBronkop(const Tseef& seef, int sectorbron, int sector, int rijlijn) {
  const Tsectorbron& b = *seef.gpaden.fbrn[sectorbron];
  const Tbron_wp& brw = seef.brw;
  UitBestand.SchrijfRegel(platform::Formatteer("%s %6D", {"sector", sector}));
  UitBestand.SchrijfRegel("");
  UitBestand.SchrijfRegel(" Bron rij-  afst. bron-w    mv hoogte     mv hoogte  bodemabsorptie  schermwk.");
  UitBestand.SchrijfRegel("  nr  lijn   hor.  werk.   bron   wnpt br-geb wn-geb bron m.g. wnpt  omwg  cp");
  // The format and the list must keep the same thirteen fields in the same order. A value of omw
  // at or below GeenScherm means that there is no screen detour and is printed as 0.
  UitBestand.SchrijfRegel(platform::Formatteer(
      "%4d%6d%7.2F%7.2F%7.2F%7.2F%7.2F%7.2F%5.2F%5.2F%5.2F%6.2F%4.1F",
      {sectorbron, rijlijn, b.D, b.DS, b.Z, seef.wp.CW.m, b.HMB, b.HMW, b.BB, b.BM, b.BW,
       brw.omw <= GeenScherm ? 0.0F : brw.omw, brw.cp}));
  UitBestand.SchrijfRegel("");
}

// The geometric term is printed with its sign reversed, the other terms as they are stored. DGEO,
// CM and the rest term are single values, repeated over the columns.
void SchrijfOverdrachtRijen(const Toverdr& o) {
  UitBestand.SchrijfRegel("  overdrachttermen ");
  UitBestand.SchrijfRegel(Rij("   DLGU(-)", Negenmaal(-o.DGEO), ""));
  UitBestand.SchrijfRegel(Rij("   DLDL   ", o.DLU, "*"));
  UitBestand.SchrijfRegel(Rij("   DLDB   ", o.DBOD, "*"));
  UitBestand.SchrijfRegel(Rij("   DLCM   ", Negenmaal(o.CM[1]), "*"));
  UitBestand.SchrijfRegel(Rij("   DLSW   ", o.DSCH, "*"));
  // Shown for information: as its closing text says, this term is already part of the DLSW row and
  // must not be counted a second time.
  UitBestand.SchrijfRegel(Rij("   Cdiff  ", o.CDFR, "* (verdisconteerd in DLSW=DLSWN+Cmbs+Cdiff)"));
  UitBestand.SchrijfRegel(Rij("   DLR    ", o.DRFL, "*"));
  const float r = static_cast<float>(TdivOverdracht::Restterm);
  UitBestand.SchrijfRegel(platform::Formatteer("%s%6.2F %6.2F %6.2F %6.2F %6.2F %6.2F %6.2F %6.2F %6.2F%s",
                                               {"   restterm", r, r, r, r, r, r, r, r, r, ""}));
}

}  // namespace

// A full table takes three calls in the order of soort: 1 writes the heading, the emission and the
// terms, 2 the total row, 3 the contribution and the footnote. Only call 1 uses seef, sectorbron,
// sector, periode and rijlijn; another soort writes nothing.
void SchrijfOverdrachtstermen(const Tseef& seef, int soort, int sectorbron, int sector, const Toktaaf& waarden,
                              int periode, int rijlijn) {
  switch (soort) {
    case 1:
      SchrijfBronkop(seef, sectorbron, sector, rijlijn);
      UitBestand.SchrijfRegel(platform::Formatteer(
          "%s%2D%s",
          {" Periode", periode, "      o  k  t  a  a  f  b  a  n  d  e  n                 tot/gm bijdr."}));
      UitBestand.SchrijfRegel("             63Hz  125Hz  250Hz  500Hz   1KHz   2KHz   4KHz   8KHz");
      // The total column of the emission is worked out here from waarden, whereas calls 2 and 3
      // print the ninth value as the caller supplies it.
      UitBestand.SchrijfRegel(Rij(" Emissie  ", MetTotaal(waarden), ""));
      SchrijfOverdrachtRijen(seef.ovd);
      break;
    case 2: UitBestand.SchrijfRegel(Rij("  Totaal  ", waarden, "*")); break;
    case 3:
      // After the nine values, and behind the asterisk, comes the energy total of the row.
      UitBestand.SchrijfRegel(Rij(" Bijdrage ", waarden, "*") +
                              platform::Formatteer("%6.2F", {Trekenhulp::TOTNIV(waarden, GeenNiveau)}));
      UitBestand.SchrijfRegel("  * - benadering van gemiddelde waarde");
      break;
    default: break;
  }
}

// The calculation kind selects the tables: two for road, one for rail, and none for another kind.
void SchrijfEmissies(const Tgkmodel& model) {
  if (Rekensoort == Wegverkeer) {
    for (const Twegblok& blok : Wegblokken) SchrijfWegblok(model, blok);
  } else if (Rekensoort == Railverkeer) {
    SchrijfRailblok(model);
  }
}
