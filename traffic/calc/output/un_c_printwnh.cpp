/*
 * Formats calculated levels as comma-separated lines and builds the result file from a head,
 * sections and copied messages. WNP and WEG pass the lines made by WnpRegel and WegRegel to the
 * item of their thread and leave the result file alone. Kop, the section heads and Meldingen write
 * straight to WnhBestand, so the order of these calls is the order in the file. OpenHoofdbestanden
 * comes first and SluitBestanden last: a loss noted in between is kept in Verliesreden and raised
 * only at closing.
 */
#include "traffic/calc/output/un_c_printwnh.h"

#include <string_view>

#include "platform/opmaak.h"
#include "platform/proces.h"
#include "platform/tekstbestand.h"
#include "traffic/calc/output/un_c_bestandsnamen.h"
#include "traffic/calc/output/un_c_itemuitvoer.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/objects/un_c_waarneempunt.h"

namespace {

constexpr std::string_view Kop = "[ZONNEDAL]";
constexpr std::string_view KopWegen = "[KOP]   WAARNEEMPUNTEN BIJDRAGEN PER WEG";
constexpr std::string_view KopWaarneempunten = "[KOP]   WAARNEEMPUNTEN";
constexpr std::string_view KopFouten = "[KOP]   FOUTMELDINGEN";

// Names match the fields of WnpRegel by position: 7 leading fields, vrepcode and 4 levels for each
// of 3 periods, 8 + 3 x 4 = 20. A field added there needs its name here.
constexpr std::string_view KolommenZonderSpectra =
    "\"volgnummer\",\"nummer\",\"Zonnedal_ID\",\"schermvariant\",\"waarneemhoogte\",\"waarneemhoogtenr\","
    "\"maaiveldhoogte\",\"vrepcode\",\"Laeq_eo_ep_p1\",\"Laeq_io_ep_p1\",\"Laeq_eo_ip_p1\",\"Laeq_io_ip_p1\","
    "\"Laeq_eo_ep_p2\",\"Laeq_io_ep_p2\",\"Laeq_eo_ip_p2\",\"Laeq_io_ip_p2\",\"Laeq_eo_ep_p3\",\"Laeq_io_ep_p3\","
    "\"Laeq_eo_ip_p3\",\"Laeq_io_ip_p3\",";
// Each period has 9 band names after its 4 levels, so 8 + 3 x 13 = 47 columns.
constexpr std::string_view KolommenMetSpectra =
    "\"volgnummer\",\"nummer\",\"Zonnedal_ID\",\"schermvariant\",\"waarneemhoogte\",\"waarneemhoogtenr\","
    "\"maaiveldhoogte\",\"vrepcode\","
    "\"Laeq_eo_ep_p1\",\"Laeq_io_ep_p1\",\"Laeq_eo_ip_p1\",\"Laeq_io_ip_p1\",\"L32p1\",\"L63p1\",\"L125p1\","
    "\"L250p1\",\"L500p1\",\"L1000p1\",\"L2500p1\",\"L4000p1\",\"L8000p1\","
    "\"Laeq_eo_ep_p2\",\"Laeq_io_ep_p2\",\"Laeq_eo_ip_p2\",\"Laeq_io_ip_p2\",\"L32p2\",\"L63p2\",\"L125p2\","
    "\"L250p2\",\"L500p2\",\"L1000p2\",\"L2500p2\",\"L4000p2\",\"L8000p2\","
    "\"Laeq_eo_ep_p3\",\"Laeq_io_ep_p3\",\"Laeq_eo_ip_p3\",\"Laeq_io_ip_p3\",\"L32p3\",\"L63p3\",\"L125p3\","
    "\"L250p3\",\"L500p3\",\"L1000p3\",\"L2500p3\",\"L4000p3\",\"L8000p3\"";
// The road number stands before vrepcode, as WegRegel writes it: 7 + 2 + 3 x 4 = 21 columns.
constexpr std::string_view KolommenWegen =
    "\"volgnummer\",\"nummer\",\"Zonnedal_ID\",\"schermvariant\",\"waarneemhoogte\",\"waarneemhoogtenr\","
    "\"maaiveldhoogte\",\"wegnummer\",\"vrepcode\",\"Laeq_eo_ep_p1\",\"Laeq_io_ep_p1\",\"Laeq_eo_ip_p1\","
    "\"Laeq_io_ip_p1\",\"Laeq_eo_ep_p2\",\"Laeq_io_ep_p2\",\"Laeq_eo_ip_p2\",\"Laeq_io_ip_p2\",\"Laeq_eo_ep_p3\","
    "\"Laeq_io_ep_p3\",\"Laeq_eo_ip_p3\",\"Laeq_io_ip_p3\"";
constexpr std::string_view KolommenFouten = "\"type\",\"foutmelding\",\"bloknaam\",\"Zonnedal_ID\"";


// Appends one formatted field, with a comma before every field but the first.
void Veld(std::string& regel, std::string_view formaat, platform::OpmaakWaarde waarde) {
  // An empty regel marks the first field, so a line has to start as an empty string.
  if (!regel.empty()) regel += ',';
  regel += platform::Formatteer(formaat, {waarde});
}

// Fields 1 to 7 of every receiver line: volgnummer, nummer, the receiver's
// identifier, the screen variant, the height, its slot from 1 and the
// receiver's ground height.
std::string Voorloop(const Twaarneempunt& wnp, int isvr, int s) {
  std::string regel;
  // Volgnummer and nummer are 0 in every line; they hold their places so that later fields stay
  // under their names.
  Veld(regel, "%6D", 0);
  Veld(regel, "%6D", 0);
  Veld(regel, "%6D", wnp.Zonn_Id);
  Veld(regel, "%6D", isvr);
  // The slot leads to the height through reltab, so callers must pass a slot whose entry is not
  // -1.
  Veld(regel, "%6.2F", wnp.hbm[wnp.reltab[s]]);
  // The ".wns" lines write the same slot from 0, so slot 0 is 1 here and 0 there.
  Veld(regel, "%6D", s + 1);
  Veld(regel, "%6.2F", wnp.crd(0).m);
  return regel;
}

// The band levels of the spectra are those of variant 1 for road traffic and
// of variant 2 for every other kind, whose variant 1 stays empty.
int SpectrumVariant() { return Rekensoort == Wegverkeer ? 1 : 2; }

void Periodevelden(std::string& regel, const TToniv& toniv, int h, int p, bool spectra) {
  for (int v = 1; v <= AantalVarianten; ++v) Veld(regel, "%14.8F", toniv[h][Totaalband][p][v]);
  if (!spectra) return;
  Veld(regel, "%7.2F", GeenNiveau);  // no 31.5 Hz band is computed
  // The placeholder above fills the L32 column, so band 1 lands under L63; index Totaalband is
  // left out because the total is already among the levels.
  for (int b = 1; b < Totaalband; ++b) Veld(regel, "%7.2F", toniv[h][b][p][SpectrumVariant()]);
}

void Sectie(std::string_view kop, std::string_view kolommen) {
  WnhBestand.SchrijfRegel(Kop);
  WnhBestand.SchrijfRegel(kop);
  WnhBestand.SchrijfRegel(kolommen);
}

// Why a part of the result file was lost; empty while none was.
std::string Verliesreden;

// The date of the merge as the short date of the Dutch regional settings.
std::string KorteDatum() {
  const platform::DatumTijd nu = platform::NuLokaal();
  return platform::FortranOpmaak("(I2.2,'-',I2.2,'-',I4.4)", {nu.dag, nu.maand, nu.jaar});
}

}  // namespace

void TprintWNH::VerwijderWNH(const std::string& bestandnaam) {
  platform::VerwijderBestand(TBestandsnamen::Resultaat(bestandnaam, ".wnh"));
  platform::VerwijderBestand(TBestandsnamen::Zonder(bestandnaam, ".wnh_fout"));
}

void TprintWNH::OpenHoofdbestanden(const std::string& bestandnaam) {
  // A reason left from an earlier run would make SluitBestanden raise for this one.
  Verliesreden.clear();
  VerwijderWNH(bestandnaam);
  TBestandsnamen::Maak(WnhBestand, TBestandsnamen::Resultaat(bestandnaam, ".wnh"));
  TBestandsnamen::Maak(FoutBestand, TBestandsnamen::Zonder(bestandnaam, ".wnh_fout"));
}

std::string TprintWNH::WnpRegel(const Twaarneempunt& wnp, const TToniv& toniv, int isvr, int s, bool spectra) {
  const int h = wnp.reltab[s];
  std::string regel = Voorloop(wnp, isvr, s);
  Veld(regel, "%2D", 0);
  for (int p = 1; p <= AantalPerioden; ++p) Periodevelden(regel, toniv, h, p, spectra);
  return regel;
}

std::string TprintWNH::WegRegel(const Twaarneempunt& wnp, const Tweg_toniv& weg_toniv, int isvr, int s, int weg,
                                int wegnummer) {
  const auto h = static_cast<std::size_t>(wnp.reltab[s]);
  // This table is indexed by road, period, height and variant, while TToniv has height, band,
  // period and variant.
  const auto niveaus = weg_toniv[static_cast<std::size_t>(weg)];
  std::string regel = Voorloop(wnp, isvr, s);
  Veld(regel, "%5D", wegnummer);
  Veld(regel, "%2D", 0);
  for (std::size_t p = 1; p <= AantalPerioden; ++p) {
    for (std::size_t v = 1; v <= AantalVarianten; ++v) Veld(regel, "%14.8F", niveaus[p][h][v]);
  }
  return regel;
}

void TprintWNH::WNP(const Twaarneempunt& wnp, const TToniv& toniv, int isvr, int threadnummer) {
  if (!wnp.doetmee) return;
  for (int s = 0; s <= wnp.maxreltab; ++s) {
    // An unused slot gives no line but keeps its number: reltab 0, -1, 2 gives lines numbered 1
    // and 3.
    if (wnp.reltab[s] == -1) continue;
    Itemuitvoer[threadnummer].SchrijfRegel(usWnp, WnpRegel(wnp, toniv, isvr, s, Stuurvariabelen.UitvoerSpectra));
  }
}

// The number of roads is not tested here. With a single road the merge writes no per-road head, so
// lines made then would land in the receiver section.
void TprintWNH::WEG(const Tgkmodel& model, const Twaarneempunt& wnp, const Tweg_toniv& weg_toniv, int isvr,
                    int threadnummer) {
  if (!wnp.doetmee) return;
  for (int s = 0; s <= wnp.maxreltab; ++s) {
    if (wnp.reltab[s] == -1) continue;
    // The position w selects the levels and the ID of that same road is printed; 2 slots in use
    // and 3 roads give 6 lines.
    for (int w = 0; w < model.Wegen.Count(); ++w) {
      Itemuitvoer[threadnummer].SchrijfRegel(usWeg, WegRegel(wnp, weg_toniv, isvr, s, w, model.Wegen[w]->ID));
    }
  }
}

void TprintWNH::Kop() {
  for (const std::string& regel : {Versietekst, KorteDatum(), Titelregel1, Titelregel2, Titelregel3}) {
    WnhBestand.SchrijfRegel(regel);
  }
}

void TprintWNH::SectieWegen() { Sectie(KopWegen, KolommenWegen); }

void TprintWNH::SectieWaarneempunten() {
  // WNP reads the same option for its lines, so it must not change during a run or the names and
  // fields no longer match.
  Sectie(KopWaarneempunten, Stuurvariabelen.UitvoerSpectra ? KolommenMetSpectra : KolommenZonderSpectra);
}

void TprintWNH::Meldingen(const std::string& bestandnaam) {
  const std::string foutnaam = TBestandsnamen::Zonder(bestandnaam, ".wnh_fout");
  // Closing comes before reading so that the last messages are in the file. A failed close does
  // not stop the copy; its reason is raised by SluitBestanden.
  if (!FoutBestand.Sluit()) DeelVerloren(FoutBestand.Reden());
  platform::TekstLezer fouten;
  if (!fouten.Open(foutnaam)) throw platform::Bestandsfout("bestand kan niet geopend worden: " + foutnaam);
  Sectie(KopFouten, KolommenFouten);
  std::string regel;
  while (fouten.VolgendeRegel(regel)) WnhBestand.SchrijfRegel(regel);
}

void TprintWNH::DeelVerloren(const std::string& reden) {
  // An empty reason counts as no loss.
  if (Verliesreden.empty()) Verliesreden = reden;
}

void TprintWNH::SluitBestanden(const std::string& bestandnaam) {
  const bool geschreven = WnhBestand.Sluit();
  FoutBestand.Sluit();
  // The message file is deleted before the possible raise below, so it does not stay behind after
  // a failed run.
  platform::VerwijderBestand(TBestandsnamen::Zonder(bestandnaam, ".wnh_fout"));
  // A write failure of the result file itself goes before a loss noted earlier.
  const std::string reden = geschreven ? Verliesreden : WnhBestand.Reden();
  if (!reden.empty()) throw TBestandsnamen::Schrijffout(TBestandsnamen::Resultaat(bestandnaam, ".wnh"), reden);
}
