/*
 * Reads the input file into the model: four heading lines, then blocks that each open with a
 * keyword. Lezen looks the keyword up in Blokken and calls its reader, which passes a block
 * definition to LeesBlok. That splits each line and calls a record method, which usually adds an
 * object and leaves it in fobject for the subrecords and coordinates that follow. The keyword that
 * ends a block goes back to Lezen and opens the next one. Most findings become messages and
 * reading goes on; a wrong field count or a missing table entry ends it.
 */
#include "traffic/model/reader/un_c_importeerNieuwFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "platform/afronding.h"
#include "platform/getallen.h"
#include "platform/opmaak.h"
#include "platform/proces.h"
#include "traffic/model/objects/un_c_brugtoeslagen.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/reader/un_c_standaardwegdekcorrecties.h"
#include "traffic/model/core/un_globaal.h"
#include "traffic/model/core/un_kolommen.h"

namespace {

using platform::Bijgesneden;

// The keywords that close a block.
constexpr std::array<std::string_view, 37> Sleutelwoorden = {
    "GEBOUWEN",        "SCHERMEN",          "WAARNEEMPUNTEN",   "WEGVAKKEN",
    "BAANVAKKENEMISSIE", "BAANVAKKEN",      "BODEMLIJNEN",      "KADER",
    "WEGDEKCORRECTIES", "WIJKEN",           "RASTERS",          "REFLEKTIE",
    "TANKS",           "VEGETATIESTROKEN",  "BRONNEN",          "MACROBRONNEN",
    "FABRIEKSTERREIN", "END",               "TRAMS",            "BODEMABSORPTIE",
    "STUURVARIABELEN", "VERSIE",            "EMISSIE",          "LUCHTDEMPING",
    "BEDRIJFSTOESTAND", "BEBOUWING",        "LKRIJLIJNEN",      "LKBRONNEN",
    "LKWAARNEEMPUNTEN", "LKRASTERS",        "LKSCHERMEN",       "RAILSPECTRA",
    "MOBIELEBRONNEN",  "OPTREKTOESLAGEN",   "BRUGTOESLAGEN",    "SPOORBRUGGEN",
    "DIFFRACTOREN"};

// The position of a tag in this array is its record number, so the order matters: "<1>" must stay
// at index 1 because the block definitions are indexed with it.
constexpr std::array<std::string_view, 4> Recordtags = {"<0>", "<1>", "<2>", "<3>"};

// Handed back by LeesBlok in place of a keyword when a line has a wrong number of fields. It
// matches no keyword or block name, so Lezen can tell it apart and stop.
constexpr std::string_view Dimensiefout = "DIMENSIEFOUT";
constexpr std::string_view Voortgangstaart = ".......";

// Weg and Spoor are values of Rekensoort and also mark the blocks that belong to one of them. In
// Blokken a 0 means that the block is read whatever the calculation type.
constexpr int Weg = 1;
constexpr int Spoor = 2;
constexpr int AantalBanden = 8;
constexpr int AantalPerioden = 3;
constexpr int AantalRailcategorieen = 12;
constexpr int AantalEmissiecategorieen = 5;
constexpr int HoogsteReflectiepercentage = 100;
constexpr int HoogsteGroepnummer = 255;
constexpr int HoogsteWegdektype = 99;
constexpr int HoogsteRuwheidsnummer = 100;
constexpr int HoogsteRaildeelnummer = 99;  // numbers the railspectra block accepts
constexpr int HoogsteOptrektype = 9;
constexpr int HoogsteWnpsoort = 2;
constexpr int AantalHoogten = 10;
constexpr int AantalSchermhoogten = 15;
constexpr int HoogsteThreads = 99;
// The sound paths grow like the reflecting crossings per half-line to the
// power of the number of reflections.
constexpr int HoogsteReflecties = 10;
constexpr std::string_view TeveelReflecties = "Meer dan 10 reflecties worden niet ondersteund";
constexpr float GeenAfstandsgrens = 99999;
constexpr float MinSnelheidWeg = 30;
constexpr float MaxSnelheidWeg = 160;
constexpr int Tramcategorie = 10;
constexpr int MinSnelheidTram = 30;
constexpr int MinSnelheidTrein = 40;
// Hundredths of a dB are kept in 16-bit integers.
constexpr double GrensHonderdsten = 32000;

constexpr std::string_view BuitenKolommenRaster = "raster reikt buiten de kolommen van .rst";

// Both limits count as inside. With an upper limit of Count() - 1 an empty list gives -1, so every
// index from 0 up is refused.
bool InBereik(int waarde, int laag, int hoog) { return waarde >= laag && waarde <= hoog; }

std::string BuitenBereik(std::string_view wat, std::string_view blok) {
  return std::string(wat) + " buiten bereik in blok " + std::string(blok);
}

// The nearest hundredth, a half to the even neighbour. A double of 2^52 or
// more has no fraction left to round.
double OpHonderdste(double waarde) {
  // For example 0.125 becomes 12.5, which goes to the even 12 and so to 0.12, while 0.375 becomes
  // 37.5 and goes to 0.38.
  const double honderdsten = waarde * 100;
  if (std::fabs(honderdsten) >= 0x1p52) return waarde;
  return static_cast<double>(platform::RondEven(honderdsten)) / 100;
}

// dB as whole hundredths, a half to the even neighbour, kept within the range
// of a 16-bit integer.
int Honderdsten(double db) {
  // The limit is applied before the conversion to an integer, so a huge input cannot overflow it:
  // 400 dB would be 40000 hundredths and is kept at 32000.
  return static_cast<int>(platform::RondEven(std::clamp(db * 100, -GrensHonderdsten, GrensHonderdsten)));
}

// Model vehicle category of the category of a road-surface record, 0 when
// the record's category is out of range.
int ModelCategorie(int bestandscategorie) {
  // The file numbers the categories in another order than the model: 1 in the file is 4 in the
  // model, and 2, 3 and 4 become 1, 2 and 3. Callers must test for 0 before they use the result as
  // an index.
  constexpr std::array<int, 4> categorie = {4, 1, 2, 3};
  return InBereik(bestandscategorie, 1, 4) ? categorie[static_cast<std::size_t>(bestandscategorie - 1)] : 0;
}

// A code outside 0 to 3 counts as rr_geen, without a message.
Trrcode AlsRRcode(int code) {
  constexpr std::array<Trrcode, 4> codes = {rr_geen, rr_lt200, rr_gt200, rr_gemeten};
  return InBereik(code, 0, 3) ? codes[static_cast<std::size_t>(code)] : rr_geen;
}

// Adds an empty object to the list, which becomes its owner, and returns it for filling in place.
// The lists hold pointers, so the reference stays good when more objects are added.
template <class T>
T& Nieuw(TObjectLijst<T>& lijst) {
  return *lijst[lijst.Add(std::make_unique<T>())];
}

// Entry n of a fixed table; none for a number without an entry.
template <class T>
T* Tabelregel(const TObjectLijst<T>& lijst, int n) {
  return InBereik(n, 0, lijst.Count() - 1) ? lijst[n] : nullptr;
}

// A table record whose number has no entry ends the reading: the run control
// writes the text as an input error.
[[noreturn]] void GeenTabelregel(int n, std::string_view blok) {
  throw std::runtime_error("nummer " + std::to_string(n) + " valt buiten de tabel in blok " + std::string(blok) +
                           "; het lezen is gestopt");
}

void Toon(const TVoortgangMelder& lbl, const std::string& tekst) {
  if (lbl) lbl(tekst);
}

// Group number of a driving line or track section: 0 counts as 1.
void ZetGroepnummer(Trijlijn& rln, int groep) {
  // After this step 0 cannot occur, so the range test in effect accepts 1 to 255. A negative or
  // higher number is reported and leaves wegnr as it was.
  if (groep == 0) groep = 1;
  if (InBereik(groep, 0, HoogsteGroepnummer)) {
    rln.wegnr = groep;
  } else {
    SchrijfFout("groepnummer tussen 1 en " + std::to_string(HoogsteGroepnummer) + " liggen", ft_invoer,
                o_RLN, rln.Zonn_Id);
  }
}

// A speed of a track load below the lowest speed of its category, with
// trains, is raised to that speed.
int Minimumsnelheid(int categorie, float treinen, int snelheid, int id) {
  // For example 5 trams at 20 km/h are computed at 30 with a warning; with 0 trams the 20 stays
  // and nothing is reported, since the speed then has no effect on traffic.
  const bool tram = categorie == Tramcategorie;
  const int minimum = tram ? MinSnelheidTram : MinSnelheidTrein;
  if (snelheid >= minimum || !(treinen > 0)) return snelheid;
  SchrijfFout(tram ? "Opgegeven snelheid is lager dan 30 km/u. Er is gerekend met 30 km/u."
                   : "Opgegeven snelheid is lager dan 40 km/u. Er is gerekend met 40 km/u.",
              ft_waarschuwing, o_RLN, id);
  return minimum;
}

// The trains of one speed go to the braking or the not-braking entry.
void ZetTreinen(TReeks<TReeks<float, 1, 2>, 1, 2>& bel, int snelheid, float treinen, bool remmend) {
  // Both entries are written, the unused one with 0, so that the trains of one speed are counted
  // once when the entries are added up.
  bel[snelheid][1] = remmend ? 0 : treinen;
  bel[snelheid][2] = remmend ? treinen : 0;
}

// A driving line computed from its traffic carries traffic of category c.
bool RijdtCategorie(const Trijlijn& rln, int c) {
  // Traffic, speed and a period that was read are all needed together; a category with vehicles
  // but speed 0 does not count.
  for (int p = 1; p <= AantalPerioden; ++p) {
    if (rln.per[p] && rln.bel[p][c] > 0.01f && rln.sp[p][c] > 0) return true;
  }
  return false;
}

}  // namespace

// Each entry ties a keyword to its calculation type and reader. A block of the other type, such as
// WEGVAKKEN in a rail run, is not found here; Lezen then drops its lines one by one until a line
// matches an entry. A new block needs an entry here and its name in Sleutelwoorden, or the block
// before it will not close on it.
const std::array<TimporteerNieuwFormat::Tblokkeuze, 17> TimporteerNieuwFormat::Blokken = {{
    {"SCHERMEN", 0, &TimporteerNieuwFormat::LeesSchermen},
    {"BODEMLIJNEN", 0, &TimporteerNieuwFormat::LeesBodemlijnen},
    {"DIFFRACTOREN", 0, &TimporteerNieuwFormat::LeesDiffractoren},
    {"WAARNEEMPUNTEN", 0, &TimporteerNieuwFormat::LeesWaarneempunten},
    {"RASTERS", 0, &TimporteerNieuwFormat::LeesRasters},
    {"REFLEKTIE", 0, &TimporteerNieuwFormat::LeesReflecties},
    {"BEBOUWING", 0, &TimporteerNieuwFormat::LeesBebouwing},
    {"BODEMABSORPTIE", 0, &TimporteerNieuwFormat::LeesBodemabsorptie},
    {"STUURVARIABELEN", 0, &TimporteerNieuwFormat::LeesStuurvariabelen},
    {"OPTREKTOESLAGEN", Weg, &TimporteerNieuwFormat::LeesOptrektoeslagen},
    {"EMISSIE", Weg, &TimporteerNieuwFormat::LeesEmissies},
    {"WEGVAKKEN", Weg, &TimporteerNieuwFormat::LeesWegvakken},
    {"WEGDEKCORRECTIES", Weg, &TimporteerNieuwFormat::LeesWegdekcorrecties},
    {"BAANVAKKEN", Spoor, &TimporteerNieuwFormat::LeesBaanvakken},
    {"BAANVAKKENEMISSIE", Spoor, &TimporteerNieuwFormat::LeesBaanvakkenEmissie},
    {"RAILSPECTRA", Spoor, &TimporteerNieuwFormat::LeesRailspectra},
    {"SPOORBRUGGEN", Spoor, &TimporteerNieuwFormat::LeesSpoorbruggen},
}};

// ---------------------------------------------------------------- the frame

bool TimporteerNieuwFormat::Lezen(const std::string& Bestandnaam, Tgkmodel& md,
                                  const TVoortgangMelder& lbl) {
  // The record methods reach the model through fmodel, so this must be set before LeesKop, which
  // may already fill the surface table.
  fmodel = &md;
  fdelim = ",";
  if (!f.Open(Bestandnaam)) {
    throw std::runtime_error("invoerbestand kan niet geopend worden: " + Bestandnaam);
  }
  LeesKop();
  std::string s;
  // A keyword that a block reader hands back from the last line still opens
  // its (empty) block.
  while (!s.empty() || !Eof()) {
    // A keyword handed back by a block reader is still in s and is used first; a new line is
    // fetched only when s is empty. Each branch below therefore has to give s a new value or clear
    // it, or the loop would handle the same text again.
    if (s.empty()) s = LeesRegel();
    // sleutel is a view into s. It may not be used once s has been assigned or cleared.
    const std::string_view sleutel = Bijgesneden(s);
    Toon(lbl, std::string(sleutel) + std::string(Voortgangstaart));
    const auto blok = std::find_if(Blokken.begin(), Blokken.end(), [&](const Tblokkeuze& b) {
      return sleutel == b.sleutel && (b.rekensoort == 0 || b.rekensoort == Rekensoort);
    });
    if (blok != Blokken.end()) {
      // The result is the keyword that closed the block, the dimension error mark, or an empty
      // string at the end of the file.
      s = (this->*blok->lees)();
    } else if (sleutel == "TRAMS" && Rekensoort == Weg) {
      SchrijfAlgemeneFout("Invoerbestand bevat trambaan als wegverkeersbron)", ft_invoer, 0);
      s.clear();
    } else if (s == Dimensiefout) {
      // The message was already written by the field count check. The rest of the file stays
      // unread, but the file is closed and the checks below still run on what was read.
      break;
    } else {
      s.clear();
    }
  }
  Toon(lbl, {});
  f.Sluit();
  // These checks compare data from different blocks, which may stand in any order in the file, so
  // they wait until the last block has been read.
  ControleerDebug();
  ControleerWegdektypen();
  return true;
}

// Finds the end by reading one line ahead into fvolgende. The flag fvolgendeKlaar keeps that line
// until LeesRegel takes it, so repeated calls do not skip lines.
bool TimporteerNieuwFormat::Eof() {
  if (!fvolgendeKlaar) {
    fEinde = !f.VolgendeRegel(fvolgende);
    fvolgendeKlaar = true;
  }
  return fEinde;
}

std::string TimporteerNieuwFormat::LeesRegel() {
  // The empty string at the end looks the same as a blank line, so loops ask Eof first. The line
  // counter goes up when a line is handed out, not when it is read ahead, so messages name the
  // line being handled.
  if (Eof()) return {};
  fvolgendeKlaar = false;
  ++fregelnummer;
  return fvolgende;
}

// Gives at least one item, also for an empty line, which is why callers may use front() at once.
// Adjacent separators give an empty item: "a,,b" becomes three items. The items are copies and
// outlive the line.
void TimporteerNieuwFormat::Splits(std::string_view regel) {
  fitemarray.clear();
  for (;;) {
    const std::size_t pos = regel.find(fdelim);
    fitemarray.emplace_back(regel.substr(0, pos));
    if (pos == std::string_view::npos) return;
    regel.remove_prefix(pos + fdelim.size());
  }
}

void TimporteerNieuwFormat::LeesKop() {
  Titelregel1 = LeesRegel();
  Titelregel2 = LeesRegel();
  Titelregel3 = LeesRegel();
  Splits(LeesRegel());
  std::string soort = fitemarray.front();
  for (char& c : soort) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  // With 3 the run is neither road nor rail, so just the blocks marked 0 in Blokken are read. For
  // road the standard surface table is filled here, before any block, so that records of
  // WEGDEKCORRECTIES are written over it and not the other way round.
  Rekensoort = soort == "W" ? Weg : soort == "R" ? Spoor : 3;
  if (Rekensoort == Weg) TstandaardWegdekcorrecties::VulStandaardWegdekcorrecties(*fmodel);
}

// The whole line, apart from blanks around it, must be the keyword. The result is copied into
// terug because the line itself is gone when LeesBlok returns; on no match terug is emptied.
bool TimporteerNieuwFormat::IsSleutelwoord(std::string_view regel, std::string& terug) {
  const std::string_view bijgesneden = Bijgesneden(regel);
  const bool is = std::find(Sleutelwoorden.begin(), Sleutelwoorden.end(), bijgesneden) != Sleutelwoorden.end();
  terug = is ? std::string(bijgesneden) : std::string();
  return is;
}

// A first item that is not a tag gives 255, a number above every record number, which marks the
// line as an untagged one. The comparison is exact, so blanks around a tag make it untagged too.
int TimporteerNieuwFormat::Recordsoort(std::string_view item) {
  const auto tag = std::find(Recordtags.begin(), Recordtags.end(), item);
  return tag == Recordtags.end() ? 255 : static_cast<int>(tag - Recordtags.begin());
}

bool TimporteerNieuwFormat::ControleerAantalVelden(const std::vector<int>& toegestaan, const char* bloknaam) {
  // The first item is not counted: a line "<0>,12,3" has three items and therefore 2 fields. The
  // message names the first allowed count as the expected one, so the usual count belongs at the
  // front of the list.
  const int n = static_cast<int>(fitemarray.size()) - 1;
  if (std::find(toegestaan.begin(), toegestaan.end(), n) != toegestaan.end()) return true;
  SchrijfAlgemeneFout(std::string("fout aantal velden in blok ") + bloknaam + ". Gevonden " +
                          std::to_string(n) + " verwacht " + std::to_string(toegestaan.front()),
                      ft_invoer, 0);
  return false;
}

std::string TimporteerNieuwFormat::LeesBlok(const Tblokdef& blok) {
  fbloknaam = blok.naam;
  // Drops the object of the block before, so that a subrecord or coordinate line at the start of
  // this block cannot be added to it.
  ZetObject(nullptr);
  fhoofdrecordGezien = false;
  std::string terug;
  while (!Eof()) {
    const std::string regel = LeesRegel();
    if (IsSleutelwoord(regel, terug)) return terug;
    Splits(regel);
    // In a table block the first item is not looked at: each line is treated as a main record, and
    // the fields are still counted from item 1.
    frecsoort = blok.tabel ? 0 : Recordsoort(fitemarray.front());
    if (!LeesRegelVanBlok(blok)) return std::string(Dimensiefout);
  }
  return {};
}

// False when the field count ends the reading.
bool TimporteerNieuwFormat::LeesRegelVanBlok(const Tblokdef& blok) {
  // This must be settled before soorten is indexed, because the 255 of an untagged line lies
  // outside the array.
  const bool coordinaatregel = frecsoort >= static_cast<int>(blok.soorten.size());
  const Taard aard = coordinaatregel ? blok.coordinaatregel : blok.soorten[static_cast<std::size_t>(frecsoort)].aard;
  if (aard == Taard::Overslaan) return true;
  if (aard == Taard::Coordinaten) {
    LeesCoordinaten(blok);
    return true;
  }
  const Tregeldef& def = blok.soorten[static_cast<std::size_t>(frecsoort)];
  // The count is checked before the object, so a subrecord with a wrong count ends the reading
  // even when it would have been passed over. An empty list of counts means that any number of
  // fields will do.
  if (!def.velden.empty() && !ControleerAantalVelden(def.velden, def.naam)) return false;
  if (frecsoort == 0 && !blok.tabel) {
    // A new main record; the object of the one before is done with.
    ZetObject(nullptr);
    fhoofdrecordGezien = true;
  } else if (def.objectNodig && !HeeftObject()) {
    ZonderObject("subrecord", blok);
    return true;
  }
  (this->*def.verwerk)();
  return true;
}

// A bridge correction is not a geometric object and has a pointer of its own, so both pointers
// have to be tested.
bool TimporteerNieuwFormat::HeeftObject() const { return fobject != nullptr || fbrugtoeslag != nullptr; }

// A line that belongs to an object while there is none: before the first
// main record it is reported; after a refused main record it goes with it.
void TimporteerNieuwFormat::ZonderObject(const char* wat, const Tblokdef& blok) {
  if (fhoofdrecordGezien) return;
  SchrijfAlgemeneFout(std::string(wat) + " voor het eerste hoofdrecord in blok " + blok.naam, ft_invoer, 0);
}

// The pointers do not own anything; the lists of the model do. The second object gets the same
// coordinates as the first and is used for a track section with its bridge. Since fbrugtoeslag is
// cleared here, it has to be set after this call.
void TimporteerNieuwFormat::ZetObject(TGKbasis* object, TGKbasis* tweede) {
  fobject = object;
  ftweede = tweede;
  fbrugtoeslag = nullptr;
}

// Groups of x, y, z, m; empty items at the end of the line carry nothing.
void TimporteerNieuwFormat::LeesCoordinaten(const Tblokdef& blok) {
  // A line "1,2,3,4,," has six items; the two empty ones at the end are cut off, so it gives one
  // point and no message about incomplete coordinates.
  int n = static_cast<int>(fitemarray.size());
  while (n > 0 && Bijgesneden(fitemarray[static_cast<std::size_t>(n - 1)]).empty()) --n;
  if (n == 0) return;
  if (!HeeftObject()) {
    ZonderObject("coordinaten", blok);
    return;
  }
  // Taken before the points are added, so that the method for the first point runs once per
  // object, also when its coordinates are spread over several lines.
  const bool zonderPunt = fobject != nullptr && fobject->AantalPunten() == 0;
  // Only complete groups become points. With six items left, the first four give a point and the
  // other two lead to the message below.
  for (int k = 0; k + 4 <= n; k += 4) {
    const double x = AlsCoordinaat(k), y = AlsCoordinaat(k + 1);
    const float z = AlsSingle(k + 2), m = AlsSingle(k + 3);
    for (TGKbasis* object : {fobject, ftweede}) {
      if (object != nullptr) object->VoegPuntToe(x, y, z, m);
    }
  }
  // Called after the points are in the object, because the methods read crd(0); the items of the
  // line are still available for their messages.
  if (zonderPunt && fobject->AantalPunten() > 0 && blok.eerstePunt != nullptr) (this->*blok.eerstePunt)();
  if (n % 4 != 0) {
    SchrijfAlgemeneFout(std::string("onvolledige coordinaten in blok ") + blok.naam, ft_invoer, 0);
  }
}

// A position outside the line gives an empty string, so record methods may ask for fields that are
// absent. The static string keeps the returned reference valid after the call.
const std::string& TimporteerNieuwFormat::Item(int n) const {
  static const std::string leeg;
  return n >= 0 && n < static_cast<int>(fitemarray.size()) ? fitemarray[static_cast<std::size_t>(n)] : leeg;
}

int TimporteerNieuwFormat::AlsInteger(int n) const { return platform::ItemAlsInteger(Item(n)); }
double TimporteerNieuwFormat::AlsFloat(int n) const { return platform::ItemAlsFloat(Item(n)); }
// A number that does not fit is reported and replaced by 0, so that no infinity enters the model
// and the record can be completed.
float TimporteerNieuwFormat::AlsSingle(int n) const {
  const float waarde = static_cast<float>(AlsFloat(n));
  if (platform::ItemPastInSingle(Item(n)) && std::isfinite(waarde)) return waarde;
  MeldTeGroot(n);
  return 0;
}

// Stays in double precision, but must also fit the width of the x and y columns in the output. A
// coordinate that does not is reported and becomes 0.
double TimporteerNieuwFormat::AlsCoordinaat(int n) const {
  const double waarde = AlsFloat(n);
  if (platform::ItemPastInSingle(Item(n)) && Past(waarde, VeldXY)) return waarde;
  MeldTeGroot(n);
  return 0;
}

// Unlike the two methods above, this one returns the number even when it is too wide, so later
// messages about the object still carry the number from the file.
int TimporteerNieuwFormat::AlsIdentificatie(int n, std::size_t kolommen) const {
  const int waarde = AlsInteger(n);
  if (!Past(std::int64_t{waarde}, kolommen)) MeldTeGroot(n);
  return waarde;
}

// Item n is taken from the line that was split last, and the block and line number from the
// reading in progress, so this must be called before the next line is split.
void TimporteerNieuwFormat::MeldTeGroot(int n) const {
  SchrijfAlgemeneFout("getal " + std::string(Bijgesneden(Item(n))) + " te groot voor zijn veld in blok " + fbloknaam +
                          ", regel " + std::to_string(fregelnummer),
                      ft_invoer, 0);
}

bool TimporteerNieuwFormat::Vlag(int n) const { return platform::ItemGelijkAan(Item(n), 1); }

// ------------------------------------------------------------ block readers

std::string TimporteerNieuwFormat::LeesBebouwing() {
  // A definition lists per record number the allowed field counts, the method that handles the
  // record and, as an optional last value, whether an object must exist first. After that comes
  // what an untagged line is and, for some blocks, a method for the first point. It holds no state
  // and is built once.
  static const Tblokdef blok{
      "bebouwing", false,
      {{{Taard::Record, "bebouwing", {2}, &TimporteerNieuwFormat::BebouwingRecord}, {}, {}, {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesSchermen() {
  // The empty list for record 1 switches the field count check off. The method reads items 1 to 8
  // whatever the length of the line.
  static const Tblokdef blok{
      "schermen", false,
      {{{Taard::Record, "schermen", {21}, &TimporteerNieuwFormat::SchermRecord},
        {Taard::Record, "schermen", {}, &TimporteerNieuwFormat::SchermAdiffRecord, true},
        {},
        {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesBodemlijnen() {
  static const Tblokdef blok{
      "bodemlijnen", false,
      {{{Taard::Record, "bodemlijnen", {2}, &TimporteerNieuwFormat::BodemlijnRecord}, {}, {}, {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

// Diffractors take part in road traffic only; in any other run the block is
// passed over unread.
std::string TimporteerNieuwFormat::LeesDiffractoren() {
  static const Tblokdef blok{
      "diffractoren", false,
      {{{Taard::Record, "diffractoren", {10}, &TimporteerNieuwFormat::DiffractorRecord}, {}, {}, {}}},
      Taard::Coordinaten};
  // With this definition LeesBlok still walks to the keyword that closes the block, but no line is
  // checked or reported on the way.
  static const Tblokdef overslaan{
      "diffractoren", false,
      {{Overslaan(), Overslaan(), Overslaan(), Overslaan()}},
      Taard::Overslaan};
  return LeesBlok(Rekensoort == Weg ? blok : overslaan);
}

std::string TimporteerNieuwFormat::LeesBodemabsorptie() {
  static const Tblokdef blok{
      "absorptie", false,
      {{{Taard::Record, "absorptie", {2}, &TimporteerNieuwFormat::BodemabsorptieRecord}, {}, {}, {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesWaarneempunten() {
  static const Tblokdef blok{
      "waarneempunten", false,
      {{{Taard::Record, "waarneempunten", {16}, &TimporteerNieuwFormat::WaarneempuntRecord}, {}, {}, {}}},
      Taard::Coordinaten,
      &TimporteerNieuwFormat::WaarneempuntHoogten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesRasters() {
  static const Tblokdef blok{
      "raster", false,
      {{{Taard::Record, "raster", {7}, &TimporteerNieuwFormat::RasterRecord}, {}, {}, {}}},
      Taard::Coordinaten,
      &TimporteerNieuwFormat::RasterOorsprong};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesOptrektoeslagen() {
  static const Tblokdef blok{
      "optrektoeslag", false,
      {{{Taard::Record, "optrektoeslag", {2}, &TimporteerNieuwFormat::OptrektoeslagRecord}, {}, {}, {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesWegvakken() {
  static const Tblokdef blok{
      "rijlijnen", false,
      {{{Taard::Record, "rijlijnen", {7}, &TimporteerNieuwFormat::WegvakRecord},
        {Taard::Record, "rijlijn intensiteit subrecord", {9},
         &TimporteerNieuwFormat::WegvakIntensiteitRecord, true},
        {},
        {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesBaanvakken() {
  // A load subrecord may have 9 or 10 fields. BaanvakBelastingRecord reads the first nine, so a
  // tenth is accepted without effect.
  static const Tblokdef blok{
      "baanvakken", false,
      {{{Taard::Record, "baanvakken", {12}, &TimporteerNieuwFormat::BaanvakRecord},
        {Taard::Record, "baanvakken emissie-subrecord", {9, 10},
         &TimporteerNieuwFormat::BaanvakBelastingRecord, true},
        {},
        {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesBaanvakkenEmissie() {
  static const Tblokdef blok{
      "baanvakken_emissie", false,
      {{{Taard::Record, "baanvakken_emissie", {5}, &TimporteerNieuwFormat::BaanvakEmissieRecord},
        {Taard::Record, "baanvakken_emissie emissie-subrecord", {10},
         &TimporteerNieuwFormat::BaanvakEmissieBandenRecord, true},
        {},
        {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesSpoorbruggen() {
  // A bridge has corrections but no geometry, so untagged lines are skipped. Its main record may
  // have one or two fields, of which the first is read.
  static const Tblokdef blok{
      "spoorbruggen", false,
      {{{Taard::Record, "spoorbruggen", {1, 2}, &TimporteerNieuwFormat::SpoorbrugRecord},
        {Taard::Record, "spoorbruggen subrecord", {9}, &TimporteerNieuwFormat::SpoorbrugToeslagRecord, true},
        Overslaan(),
        Overslaan()}},
      Taard::Overslaan};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesReflecties() {
  static const Tblokdef blok{
      "reflecties", true,
      {{{Taard::Record, "reflecties", {9}, &TimporteerNieuwFormat::ReflectieRecord}, {}, {}, {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesEmissies() {
  static const Tblokdef blok{
      "emissies", true,
      {{{Taard::Record, "emissies", {10}, &TimporteerNieuwFormat::EmissieRecord}, {}, {}, {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesWegdekcorrecties() {
  static const Tblokdef blok{
      "wegdekcorrecties", true,
      {{{Taard::Record, "wegdekcorrecties", {14}, &TimporteerNieuwFormat::WegdekcorrectieRecord}, {}, {}, {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesRailspectra() {
  static const Tblokdef blok{
      "railspectra", true,
      {{{Taard::Record, "railspectra", {30}, &TimporteerNieuwFormat::RailspectrumRecord}, {}, {}, {}}},
      Taard::Coordinaten};
  return LeesBlok(blok);
}

std::string TimporteerNieuwFormat::LeesStuurvariabelen() {
  // Neither record leaves an object behind, so record 1 does not ask for one and may come before
  // record 0.
  static const Tblokdef blok{
      "stuurvariabelen", false,
      {{{Taard::Record, "stuurvariabelen", {7}, &TimporteerNieuwFormat::StuurvariabelenRecord},
        {Taard::Record, "uitvoeropties", {14}, &TimporteerNieuwFormat::UitvoeroptiesRecord},
        Overslaan(),
        Overslaan()}},
      Taard::Overslaan};
  return LeesBlok(blok);
}

// ------------------------------------------- geometric objects, receivers

void TimporteerNieuwFormat::BebouwingRecord() {
  const int id = AlsInteger(1);
  const int refl = AlsInteger(2);
  // Refused before the object is made: no area with an unusable spectrum number enters the model,
  // and its coordinate lines are passed over without further messages.
  if (!InBereik(refl, 0, fmodel->Reflecties.Count() - 1)) {
    SchrijfFout(BuitenBereik("reflectiespectrum", "bebouwing"), ft_invoer, o_BEB, id);
    return;
  }
  Tbebouwing& beb = Nieuw(fmodel->Bebouwing);
  beb.Zonn_Id = id;
  beb.refl = refl;
  ZetObject(&beb);
}

void TimporteerNieuwFormat::SchermRecord() {
  const int id = AlsInteger(1);
  const int spect1 = AlsInteger(2);
  const int spect2 = AlsInteger(3);
  const int hoogsteSpectrum = fmodel->Reflecties.Count() - 1;
  // Both sides are tested before the screen is made, as with the areas. The later findings on
  // slope and floating screens leave the screen in place, so its coordinates are still read.
  if (!InBereik(spect1, 0, hoogsteSpectrum) || !InBereik(spect2, 0, hoogsteSpectrum)) {
    SchrijfFout(BuitenBereik("reflectiespectrum", "schermen"), ft_invoer, o_SCH, id);
    return;
  }
  Tscherm& sch = Nieuw(fmodel->schermen);
  sch.Zonn_Id = id;
  sch.spect[1] = spect1;
  sch.spect[2] = spect2;
  sch.tiepe = AlsInteger(4);
  sch.hellingshoek = OpHonderdste(AlsFloat(5));
  // The fifteen heights are items 6 to 20, which puts the flag for a floating screen at item 21.
  for (int v = 1; v <= AantalSchermhoogten; ++v) sch.Z[v] = OpHonderdste(AlsFloat(5 + v));
  sch.zwevend = Vlag(21);
  sch.bt.Vul(sch.tiepe == 3 ? 1.0f : 0.0f);
  sch.l_ft = false;
  ZetObject(&sch);
  if (sch.zwevend && (spect1 > 0 || spect2 > 0)) {
    SchrijfFout("reflectiepercentage van een zwevend scherm moet 0% zijn", ft_invoer, o_SCH, id);
  }
  // The slope may go either way; exactly 45 or -45 degrees is accepted.
  if (std::fabs(sch.hellingshoek) > 45) {
    SchrijfFout("Hellingshoek scherm mag niet groter dan 45 graden zijn", ft_invoer, o_SCH, id);
  }
}

void TimporteerNieuwFormat::SchermAdiffRecord() {
  // The cast holds because the definition demands an object for this record and the main record of
  // the block sets a Tscherm. The same reasoning applies to the other subrecord methods.
  Tscherm& sch = *static_cast<Tscherm*>(fobject);
  for (int band = 1; band <= AantalBanden; ++band) sch.Adiff[band] = AlsSingle(band);
}

void TimporteerNieuwFormat::BodemlijnRecord() {
  Tbodemlijn& bdl = Nieuw(fmodel->Bodemlijnen);
  bdl.Zonn_Id = AlsInteger(1);
  bdl.tiepe = AlsInteger(2);
  ZetObject(&bdl);
  if (!InBereik(bdl.tiepe, 0, 1)) SchrijfFout("Bodemlijn moet van type 0 of 1 zijn.", ft_invoer, o_BDL, bdl.Zonn_Id);
}

void TimporteerNieuwFormat::DiffractorRecord() {
  Tdiffractor& dfr = Nieuw(fmodel->Diffractoren);
  dfr.Zonn_Id = AlsInteger(1);
  dfr.breedte = AlsSingle(2);
  for (int band = 1; band <= AantalBanden; ++band) dfr.Adiff[band] = AlsSingle(2 + band);
  ZetObject(&dfr);
  // The single-precision width against 0.1 in double: an input of 0.1 passes.
  if (!(static_cast<double>(dfr.breedte) > 0.1) || dfr.breedte > 100.0f) {
    SchrijfFout("breedte van de diffractor fout (range: 0.1 - 100m)", ft_invoer, o_DFR, dfr.Zonn_Id);
  }
}

void TimporteerNieuwFormat::BodemabsorptieRecord() {
  Tabsorptie& agb = Nieuw(fmodel->Absorptie);
  agb.Zonn_Id = AlsInteger(1);
  const int procent = AlsInteger(2);
  ZetObject(&agb);
  // A percentage outside the range is reported and not stored; the area itself stays, so its
  // coordinates are still read.
  if (InBereik(procent, 0, 100)) {
    agb.AB_GEM = procent;
  } else {
    SchrijfFout("absorptie buiten bereik", ft_invoer, o_AGB, agb.Zonn_Id);
  }
}

void TimporteerNieuwFormat::WaarneempuntRecord() {
  Twaarneempunt& wnp = Nieuw(fmodel->Waarneempunten);
  wnp.Zonn_Id = AlsIdentificatie(1, KolommenWaarneempunt);
  // A type outside 0 to 2 is moved to the nearest limit without a message.
  wnp.tiepe = std::clamp(AlsInteger(3), 0, HoogsteWnpsoort);
  // One blank, like an empty or non-positive number, leaves the number of
  // reflections to the run settings.
  const int reflecties = Item(15) == " " ? 0 : AlsInteger(15);
  // The value -1 stands for no own number of reflections. A number above the maximum is stored as
  // well as reported.
  wnp.NRRFL = reflecties > 0 ? reflecties : -1;
  if (reflecties > HoogsteReflecties) SchrijfFout(TeveelReflecties, ft_invoer, o_WNP, wnp.Zonn_Id);
  wnp.B_HMV = Vlag(16);
  // The heights above 0 move to the front of hbm in input order; reltab
  // keeps for every input position where its height went.
  wnp.hbm.Vul(0);
  wnp.reltab.Vul(-1);
  wnp.maxreltab = 0;
  // Input heights 0, 1.5, 0 and 4.5 give hbm 1.5 and 4.5, reltab -1, 0, -1 and 1, and maxreltab 3.
  // So j counts the heights kept, while k follows the input positions.
  int j = 0;
  for (int k = 0; k < AantalHoogten; ++k) {
    const float hoogte = AlsSingle(5 + k);
    if (!(hoogte > 0)) continue;
    // A height too large for its column is reported and still stored, so the positions in hbm and
    // reltab stay in step.
    if (!Past(hoogte, VeldWaarneemhoogte)) MeldTeGroot(5 + k);
    wnp.hbm[j] = hoogte;
    wnp.reltab[k] = j++;
    wnp.maxreltab = k;
  }
  ZetObject(&wnp);
}

// The ground height given, unless the preparation takes it from the lines
// around the receiver, and, for a receiver without heights, its height z - m
// above that ground print in ".wnh".
void TimporteerNieuwFormat::WaarneempuntHoogten() {
  const auto& wnp = static_cast<const Twaarneempunt&>(*fobject);
  const Tgkcoord& p = wnp.crd(0);
  // The item numbers here are those of the coordinate line, x, y, z, m from 0, and not those of
  // the receiver record: 3 is the ground height and 2 is z.
  if (!wnp.B_HMV && !Past(p.m, VeldWaarneemhoogte)) MeldTeGroot(3);
  const float hoogte = p.z - p.m;
  // Because the heights were moved to the front, hbm[0] alone shows whether there are any. With z
  // = 12 and m = 10 the height tested is 2.
  if (!(wnp.hbm[0] > 0) && hoogte > 0 && !Past(hoogte, VeldWaarneemhoogte)) MeldTeGroot(2);
}

void TimporteerNieuwFormat::RasterRecord() {
  Traster& rst = Nieuw(fmodel->rasters);
  rst.Zonn_Id = AlsIdentificatie(1, KolommenRaster);
  rst.stap_x = AlsSingle(2);
  rst.stap_y = AlsSingle(3);
  rst.nrs_x = AlsInteger(4);
  rst.nrs_y = AlsInteger(5);
  rst.hbm = AlsSingle(6);
  rst.afst = AlsSingle(7);
  rst.istart = 1;
  // A direction with n intervals has n + 1 points. The product is taken in 64 bits, since 99999
  // intervals both ways already give 10000000000 points, far more than an int can hold.
  const std::int64_t punten = (std::int64_t{rst.nrs_x} + 1) * (std::int64_t{rst.nrs_y} + 1);
  const bool pastPunten = punten <= INT32_MAX;
  // A grid whose count does not fit gets no points; the message stops the run.
  rst.istop = pastPunten ? static_cast<int>(punten) : 0;
  ZetObject(&rst);
  if (rst.nrs_x < 0 || rst.nrs_y < 0) {
    SchrijfFout(BuitenBereik("aantal rasterintervallen", "raster"), ft_invoer, o_RST, rst.Zonn_Id);
  }
  // Written as "not greater than 0" so that a step that failed to convert and became 0 is refused
  // along with negative ones.
  if (!(rst.stap_x > 0) || !(rst.stap_y > 0)) {
    SchrijfFout(BuitenBereik("stapgrootte", "raster"), ft_invoer, o_RST, rst.Zonn_Id);
  }
  if (!pastPunten) SchrijfFout(BuitenBereik("aantal rasterpunten", "raster"), ft_invoer, o_RST, rst.Zonn_Id);
  // Here the number of points in one direction has to fit its print column, which is one more than
  // the number of intervals.
  if (!Past(std::int64_t{rst.nrs_x} + 1, KolommenRaster) || !Past(std::int64_t{rst.nrs_y} + 1, KolommenRaster)) {
    MeldBuitenKolommen(rst);
  }
  if (!Past(rst.hbm, VeldRasterhoogte)) MeldTeGroot(6);
}

// The last column and row of the grid print in the x and y columns of
// ".rst" as its origin does: the points lie c and r steps beyond it.
void TimporteerNieuwFormat::RasterOorsprong() {
  // The grid record came before its coordinates, so steps and counts are known here. An origin x
  // of 1000 with 10 intervals of 50 puts the last column at 1500, and that value must fit as well.
  const auto& rst = static_cast<const Traster&>(*fobject);
  const Tgkcoord& o = rst.crd(0);
  const double x = o.x + rst.nrs_x * static_cast<double>(rst.stap_x);
  const double y = o.y + rst.nrs_y * static_cast<double>(rst.stap_y);
  if (!Past(x, VeldXY) || !Past(y, VeldXY)) MeldBuitenKolommen(rst);
}

void TimporteerNieuwFormat::MeldBuitenKolommen(const Traster& rst) const {
  SchrijfFout(std::string(BuitenKolommenRaster) + " in blok " + fbloknaam + ", regel " + std::to_string(fregelnummer),
              ft_invoer, o_RST, rst.Zonn_Id);
}

void TimporteerNieuwFormat::OptrektoeslagRecord() {
  Toptrektoeslag& opt = Nieuw(fmodel->Optrektoeslagen);
  opt.Zonn_Id = AlsInteger(1);
  // A type outside 0 to 9 is moved to the nearest limit without a message; nr_rln starts at -1,
  // which is no valid index of a driving line.
  opt.tiepe = std::clamp(AlsInteger(2), 0, HoogsteOptrektype);
  opt.nr_rln = -1;
  ZetObject(&opt);
}

// ------------------------------------------------------ driving lines, rail

void TimporteerNieuwFormat::WegvakRecord() {
  Trijlijn& rln = Nieuw(fmodel->rijlijnen);
  rln.Zonn_Id = AlsInteger(1);
  const int wegdek = AlsInteger(3);
  rln.hell = AlsInteger(4) > 0;
  const int emissie = AlsInteger(5);
  // A number without an entry in the emission table becomes -1, without a message, and so can
  // never be used as an index by mistake.
  rln.n_em = InBereik(emissie, 0, fmodel->Ems.Count() - 1) ? emissie : -1;
  rln.cplafond = AlsSingle(7);
  rln.tiepe = 1;
  rln.baan = 0;
  ZetObject(&rln);
  // A surface below 1 counts as type 1. One above 99 is reported and leaves dek unchanged.
  if (wegdek <= HoogsteWegdektype) {
    rln.dek = std::max(wegdek, 1);
  } else {
    SchrijfFout("wegdek mag niet groter zijn dan " + std::to_string(HoogsteWegdektype), ft_invoer, o_RLN,
                rln.Zonn_Id);
  }
  ZetGroepnummer(rln, AlsInteger(6));
}

void TimporteerNieuwFormat::WegvakIntensiteitRecord() {
  Trijlijn& rln = *static_cast<Trijlijn*>(fobject);
  // The period is an index into bel, sp and per, so it is tested before anything is stored.
  const int p = AlsInteger(1);
  if (!InBereik(p, 1, AantalPerioden)) {
    SchrijfFout(BuitenBereik("periode", "rijlijn intensiteit subrecord"), ft_invoer, o_RLN, rln.Zonn_Id);
    return;
  }
  // Items 2 to 5 are the intensities and 6 to 9 the speeds, in the same order of categories. Speed
  // limits are tested where there is traffic: below 30 there is just a warning, above 160 the
  // speed is lowered to 160.
  for (int c = 1; c <= 4; ++c) {
    rln.bel[p][c] = AlsSingle(1 + c);
    float snelheid = AlsSingle(5 + c);
    if (rln.bel[p][c] > 0 && snelheid < MinSnelheidWeg) {
      SchrijfFout("Opgegeven snelheid is lager dan 30 km/u. NIET aangepast voor berekening.", ft_waarschuwing,
                  o_RLN, rln.Zonn_Id);
    }
    if (rln.bel[p][c] > 0 && snelheid > MaxSnelheidWeg) {
      SchrijfFout("Opgegeven snelheid is hoger dan 160 km/u. Er is gerekend met 160.", ft_waarschuwing, o_RLN,
                  rln.Zonn_Id);
      snelheid = MaxSnelheidWeg;
    }
    // A negative speed is stored as 0, which RijdtCategorie takes as no traffic.
    rln.sp[p][c] = std::max(snelheid, 0.0f);
  }
  rln.per[p] = true;
}

void TimporteerNieuwFormat::BaanvakRecord() {
  const int id = AlsInteger(1);
  // The one finding that refuses the section as a whole. It is tested before any object is made,
  // so that the track and its bridge are either both added or both absent.
  if (!InBereik(AlsInteger(7), 0, HoogsteRuwheidsnummer)) {
    SchrijfFout(BuitenBereik("ruwheidsspectrum", "baanvakken"), ft_invoer, o_RLN, id);
    return;
  }
  // A section on a bridge is computed twice: as track and as bridge.
  Trijlijn& spoor = Nieuw(fmodel->rijlijnen);
  VulBaanvak(spoor, 0);
  Trijlijn* brug = nullptr;
  if (AlsInteger(12) > 0) {
    brug = &Nieuw(fmodel->rijlijnen);
    VulBaanvak(*brug, 1);
  }
  // From here on coordinates go to both objects. Without a bridge number brug is null and the
  // track section stands alone.
  ZetObject(&spoor, brug);
}

void TimporteerNieuwFormat::VulBaanvak(Trijlijn& rln, int brontiepe) {
  rln.Zonn_Id = AlsInteger(1);
  const int bovenbouw = AlsInteger(3);
  rln.baan = std::max(bovenbouw, 1);
  rln.rail = std::max(AlsInteger(4), 1);
  rln.cc = AlsSingle(5);
  rln.RRcode = AlsRRcode(AlsInteger(6));
  rln.rr = AlsInteger(7);
  rln.LenWissel = AlsSingle(8);
  rln.rd = AlsInteger(9);
  rln.cplafond = AlsSingle(11);
  rln.spoorbrugid = AlsInteger(12);
  rln.brontiepe = brontiepe;
  rln.tiepe = 3;
  rln.brugspectrumid = 0;
  rln.btindex = -1;
  // The loads of a section are a range of indexes in BaanBelastingen, first and last included. The
  // last starts one below the first, an empty range: with 5 loads present it is 5 and 4, and two
  // subrecords make it 5 and 6. Track and bridge get the same start because no load is added
  // between them.
  rln.tl_bel[0] = fmodel->BaanBelastingen.Count();
  rln.tl_bel[1] = rln.tl_bel[0] - 1;
  // Reported in the order of the items.
  if (bovenbouw > 16) SchrijfFout("bovenbouwcode buiten bereik (1..16)", ft_invoer, o_RLN, rln.Zonn_Id);
  // Rail codes 3 and 4 need a switch length. The stored single-precision value is compared in
  // double, so an input of 0.01 falls just below the limit and is reported too.
  if (!(static_cast<double>(rln.LenWissel) > 0.01) && (rln.rail == 3 || rln.rail == 4)) {
    SchrijfFout("lengte van het wissel is niet ingevoerd", ft_invoer, o_RLN, rln.Zonn_Id);
  }
  ZetGroepnummer(rln, AlsInteger(10));
}

// One track load of one period; the bridge object of a pair shares it.
void TimporteerNieuwFormat::BaanvakBelastingRecord() {
  Trijlijn& rln = *static_cast<Trijlijn*>(fobject);
  const int id = rln.Zonn_Id;
  const int p = AlsInteger(1);
  // Tested before the load is added: a refused subrecord must leave no entry in the list, because
  // the range of the section would then take it in.
  if (!InBereik(p, 1, AantalPerioden)) {
    SchrijfFout(BuitenBereik("periode", "baanvakken emissie-subrecord"), ft_invoer, o_RLN, id);
    return;
  }
  Tbaanbelasting& tb = Nieuw(fmodel->BaanBelastingen);
  // Category 88 is a second code for category 8 and is stored as 8.
  const int categorie = AlsInteger(2) == 88 ? 8 : AlsInteger(2);
  tb.vtg[p] = categorie;
  tb.remtype[p] = AlsInteger(3);
  const float q1 = AlsSingle(4);
  const float q2 = AlsSingle(7);
  if (!InBereik(categorie, 1, AantalRailcategorieen)) {
    SchrijfFout("voertuigcategorie buiten bereik (1..12 of 88)", ft_invoer, o_RLN, id);
  }
  // Two groups of trains follow each other in the line, with number, speed and braking flag in
  // items 4 to 6 and 7 to 9. Each speed is raised on its own, and just when its group has trains.
  const int v1 = Minimumsnelheid(categorie, q1, AlsInteger(5), id);
  const int v2 = Minimumsnelheid(categorie, q2, AlsInteger(8), id);
  // The codes of the main record; their lower limit of 1 does not change
  // any of these comparisons.
  const int b = rln.baan;
  const int r = rln.rail;
  const bool tram = categorie == Tramcategorie;
  // Taken over both groups together. The rules below pair superstructure codes above 12 with rail
  // codes above 4, and keep them for category 10 with trains; a tram on a lower code gives a
  // warning.
  const bool treinen = q1 > 0 || q2 > 0;
  if (r > 4 && b <= 12) SchrijfFout("Railonderbreking > 4 enkel toegestaan bij bovenbouwcode > 12", ft_invoer, o_RLN, id);
  if (b > 12 && r <= 4) SchrijfFout("Bovenbouwcode > 12 enkel toegestaan bij railonderbreking > 4", ft_invoer, o_RLN, id);
  if (b > 12 && (!tram || !treinen)) SchrijfFout("Bovenbouwcode > 12 enkel voor tram (cat 10) toegestaan", ft_invoer, o_RLN, id);
  if (tram && treinen && b <= 12) {
    SchrijfFout("Let op! Voor tram (cat 10) enkel bovenbouwcode > 12 toegestaan", ft_waarschuwing, o_RLN, id);
  }
  ZetTreinen(tb.BEL[p], 1, q1, AlsInteger(6) != 0);
  ZetTreinen(tb.BEL[p], 2, q2, AlsInteger(9) != 0);
  tb.SP[p][1] = v1;
  tb.SP[p][2] = v2;
  // The period is switched on but not off, so an empty load after a filled one for the same period
  // leaves it on.
  if (tb.Beltot(p) > 0) rln.per[p] = true;
  // Extends the range to the load just added. This works because the loads of one section follow
  // each other directly: a new main record starts a new range.
  rln.tl_bel[1] = fmodel->BaanBelastingen.Count() - 1;
  rln.l_em = false;
  // The bridge refers to the same load entries by index, so the loads exist once. Its period flag
  // and range must be copied after each subrecord to stay equal to those of the track.
  if (ftweede != nullptr) {
    Trijlijn& brug = *static_cast<Trijlijn*>(ftweede);
    brug.per[p] = rln.per[p];
    brug.tl_bel[1] = rln.tl_bel[1];
    brug.l_em = rln.l_em;
  }
}

void TimporteerNieuwFormat::BaanvakEmissieRecord() {
  Trijlijn& rln = Nieuw(fmodel->rijlijnen);
  rln.Zonn_Id = AlsInteger(1);
  rln.brontiepe = AlsInteger(3);
  rln.tiepe = 3;
  // The emission is given directly, so the track properties get fixed values, and the load range
  // stays empty: with 7 loads in the list it runs from 7 to 6.
  rln.baan = 1;
  rln.rail = 1;
  rln.cc = 0;
  rln.rr = 0;
  rln.cplafond = 0;
  rln.RRcode = rr_geen;
  rln.LenWissel = 0;
  rln.rd = 0;
  rln.tl_bel[0] = fmodel->BaanBelastingen.Count();
  rln.tl_bel[1] = rln.tl_bel[0] - 1;
  ZetObject(&rln);
  ZetGroepnummer(rln, AlsInteger(5));
}

void TimporteerNieuwFormat::BaanvakEmissieBandenRecord() {
  Trijlijn& rln = *static_cast<Trijlijn*>(fobject);
  const int p = AlsInteger(1);
  const int c = AlsInteger(2);
  constexpr const char* bloknaam = "baanvakken_emissie emissie-subrecord";
  if (!InBereik(p, 1, AantalPerioden)) {
    SchrijfFout(BuitenBereik("periode", bloknaam), ft_invoer, o_RLN, rln.Zonn_Id);
    return;
  }
  if (!InBereik(c, 1, AantalEmissiecategorieen)) {
    SchrijfFout(BuitenBereik("emissie-index", bloknaam), ft_invoer, o_RLN, rln.Zonn_Id);
    return;
  }
  for (int band = 1; band <= AantalBanden; ++band) {
    // Stored as whole hundredths, so 85.237 dB becomes 8524. The cast loses nothing because
    // Honderdsten stays within 32000 either way.
    rln.emis[p][c][band] = static_cast<std::int16_t>(Honderdsten(AlsFloat(2 + band)));
  }
  rln.per[p] = true;
  // Marks that emis holds the emission of this line. BaanvakBelastingRecord sets the same flag to
  // false for sections with train loads.
  rln.l_em = true;
}

void TimporteerNieuwFormat::SpoorbrugRecord() {
  // LeesRegelVanBlok has just cleared the pointers, so setting this one here makes the subrecords
  // that follow belong to this bridge.
  fbrugtoeslag = &Tbrugtoeslagen::ZoekOfMaakBrugtoeslag(*fmodel, AlsInteger(1), btoSpoorbrug);
}

void TimporteerNieuwFormat::SpoorbrugToeslagRecord() {
  const int k = AlsInteger(1);
  if (!InBereik(k, 1, AantalRailcategorieen)) {
    SchrijfAlgemeneFout(BuitenBereik("treincategorie", "spoorbruggen subrecord"), ft_invoer, 0);
    return;
  }
  for (int band = 1; band <= AantalBanden; ++band) {
    fbrugtoeslag->toeslag[k][band] = AlsSingle(1 + band);
  }
}

// ------------------------------------------------ tables and run settings

void TimporteerNieuwFormat::ReflectieRecord() {
  const int n = AlsInteger(1);
  Treflectie* spectrum = Tabelregel(fmodel->Reflecties, n);
  if (spectrum == nullptr) {
    SchrijfAlgemeneFout("reflectie: code buiten bereik (max=" + std::to_string(fmodel->Reflecties.Count() - 1) + ")",
                        ft_invoer, 0);
  }
  // Tracks whether at least one band was accepted. A spectrum counts as defined from one good
  // value on; a refused band keeps the value it had.
  bool opgeslagen = false;
  bool groterDanNul = false;
  for (int band = 1; band <= AantalBanden; ++band) {
    const int procent = AlsInteger(1 + band);
    if (!InBereik(procent, 0, HoogsteReflectiepercentage)) {
      SchrijfAlgemeneFout("reflectie buiten bereik ( < 0 of > 100 )", ft_invoer, 0);
      continue;
    }
    // The reading ends here, at the first valid percentage, and not at the top, so findings on
    // bands before it are still reported. It also means that opgeslagen cannot be true without an
    // entry, which the two lines after the loop depend on.
    if (spectrum == nullptr) GeenTabelregel(n, "reflecties");
    spectrum->refl[band] = procent;
    opgeslagen = true;
    groterDanNul = groterDanNul || procent > 0;
  }
  if (opgeslagen) spectrum->isGedefinieerd = true;
  if (groterDanNul) spectrum->isGroterDanNul = true;
}

void TimporteerNieuwFormat::EmissieRecord() {
  const int n = AlsInteger(1);
  Temissie* ems = Tabelregel(fmodel->Ems, n);
  if (ems == nullptr) {
    SchrijfAlgemeneFout("emissie: code buiten bereik (max=" + std::to_string(fmodel->Ems.Count() - 1) + ")",
                        ft_invoer, 0);
    GeenTabelregel(n, "emissies");
  }
  const int p = AlsInteger(2);
  if (!InBereik(p, 1, AantalPerioden)) {
    SchrijfAlgemeneFout(BuitenBereik("periode", "emissies"), ft_invoer, 0);
    return;
  }
  // The period counts as defined even when no band has a positive value.
  ems->isGedefinieerd[p] = true;
  for (int band = 1; band <= AantalBanden; ++band) {
    // Values of 0 or less are not stored and leave the band as it was. The rounding comes first,
    // so 0.004 dB becomes 0 hundredths and is not stored either.
    const int waarde = Honderdsten(AlsFloat(2 + band));
    if (waarde > 0) ems->L[p][band] = waarde;
  }
}

void TimporteerNieuwFormat::WegdekcorrectieRecord() {
  const int n = AlsInteger(1);
  Twegdekcorrectie* wdc = Tabelregel(fmodel->Wdc, n);
  // The category is worked out before the missing entry ends the reading, so a line with both
  // errors gets both messages.
  const int c = ModelCategorie(AlsInteger(2));
  if (wdc == nullptr) {
    SchrijfAlgemeneFout("eigen wegdektype: code buiten bereik (max=" + std::to_string(fmodel->Wdc.Count() - 1) + ")",
                        ft_invoer, 0);
  }
  if (c == 0) SchrijfAlgemeneFout("eigen wegdektype: voertuigcategorie buiten bereik", ft_invoer, 0);
  if (wdc == nullptr) GeenTabelregel(n, "wegdekcorrecties");
  if (c == 0) return;
  wdc->tauw[c] = AlsSingle(3);
  wdc->doetmee[c] = true;
  // The band values are items 4 to 11, after number, category and tauw; the lowest and highest
  // speed follow in 12 and 13.
  for (int band = 1; band <= AantalBanden; ++band) wdc->sigma[c][band] = AlsSingle(3 + band);
  // Type 0 has no speed range: no driving line drives on it.
  if (n >= 1) {
    fmodel->vmin_wdc[c][n] = AlsInteger(12);
    fmodel->vmax_wdc[c][n] = AlsInteger(13);
  }
}

// Numbers up to 99 are the block's own; 100 is reported but has an entry.
void TimporteerNieuwFormat::RailspectrumRecord() {
  const int n = AlsInteger(1);
  if (!InBereik(n, 0, HoogsteRaildeelnummer)) {
    SchrijfAlgemeneFout("spectrum code railruwheid buiten bereik", ft_invoer, 0);
  }
  Trspec* spectrum = Tabelregel(fmodel->r_spec, n);
  if (spectrum == nullptr) GeenTabelregel(n, "railspectra");
  // The number of values comes from the array itself. If its size changes, the field count in
  // LeesRailspectra has to change with it.
  for (int i = 1; i <= decltype(Trspec::ruwheid)::Hoog(); ++i) spectrum->ruwheid[i] = AlsSingle(1 + i);
  spectrum->isGedefinieerd = true;
}

int TimporteerNieuwFormat::AantalWerkers(int gevraagd, int processoren) {
  // The inner clamp keeps the upper limit at 1 or more, as std::clamp needs a lower limit that is
  // not above the upper one. On 8 processors a request for 16 gives 8 and one for 0 gives 1; with
  // 0 processors reported the result is 1.
  return std::clamp(gevraagd, 1, std::clamp(processoren, 1, HoogsteThreads));
}

void TimporteerNieuwFormat::StuurvariabelenRecord() {
  Stuurvariabelen.NRRFL = AlsInteger(1);
  // Two to ten reflections give the warning and are computed; from eleven on both messages appear,
  // and the second is an input error.
  if (Stuurvariabelen.NRRFL > 1) {
    SchrijfAlgemeneFout("Meer dan 1 reflectie is buiten toepassingsbereik MRG!", ft_waarschuwing, 0);
  }
  if (Stuurvariabelen.NRRFL > HoogsteReflecties) SchrijfAlgemeneFout(TeveelReflecties, ft_invoer, 0);
  if (AlsInteger(2) > 1) {
    SchrijfAlgemeneFout(
        "Meerdere schermvarianten worden niet ondersteund. Alleen de eerste schermvariant is doorgerekend.",
        ft_waarschuwing, 0);
  }
  // Fixed at 1, whatever number the file gives.
  Stuurvariabelen.AantalVarianten = 1;
  // A whole percentage; beyond 0..100 the ground term turns into nonsense
  // or into an infinity.
  const int bodemprocent = AlsInteger(3);
  if (!InBereik(bodemprocent, 0, 100)) SchrijfAlgemeneFout("bodemfactor buiten bereik ( < 0 of > 100 )", ft_invoer, 0);
  // Limited here as well as reported, so the factor stays between 0 and 1 for the steps that still
  // run after the error; 50 percent gives 0.5.
  Stuurvariabelen.Bodemfactor = static_cast<float>(std::clamp(bodemprocent, 0, 100) / 100.0);
  Stuurvariabelen.Sectorhoek = 2;
  const int reflectieafstand = AlsInteger(4);
  // A distance of 0 or less means no limit, for which a very large distance is filled in. The same
  // holds for the source distance below.
  Stuurvariabelen.MaxReflectieafstand = reflectieafstand > 0 ? static_cast<float>(reflectieafstand) : GeenAfstandsgrens;
  const int bronafstand = AlsInteger(5);
  Stuurvariabelen.MaxBronafstand = bronafstand > 0 ? static_cast<float>(bronafstand) : GeenAfstandsgrens;
  AantalThreads = AantalWerkers(AlsInteger(6), platform::AantalProcessoren());
  // Derived from AantalThreads, so both have to be changed together.
  EenThread = AantalThreads == 1;
  Stuurvariabelen.WnpGevelHint = platform::ItemGelijkAan(Bijgesneden(Item(7)), 1);
  Stuurvariabelen.MaxHalflijnlengte = GeenAfstandsgrens;
}

void TimporteerNieuwFormat::UitvoeroptiesRecord() {
  // Five of the fourteen fields are used. The others must be present for the field count, but
  // their contents are not looked at.
  Stuurvariabelen.UitvoerEmissie = Vlag(3);
  Stuurvariabelen.UitvoerSectoren = Vlag(4);
  Stuurvariabelen.UitvoerDetails = Vlag(8);
  Stuurvariabelen.UitvoerSpectra = Vlag(13);
  Stuurvariabelen.UitvoerDebug = Vlag(14);
}

// ------------------------------------------------------ after the blocks

void TimporteerNieuwFormat::ControleerDebug() {
  if (!Stuurvariabelen.UitvoerDebug) return;
  // With the debug output on, a grid is refused even when there is a single receiver. The message
  // carries object number 0 because it concerns no particular receiver.
  if (fmodel->Waarneempunten.Count() > 1 || fmodel->rasters.Count() > 0) {
    SchrijfFout(
        "debuggen van geluidpaden in de uitvoerfile kan alleen als er 1 waarneempunt doorgerekend wordt (en "
        "GEEN rasters)",
        ft_invoer, o_WNP, 0);
  }
}

// A driving line on a built-in surface type whose values the program does
// not hold would otherwise be computed as the reference surface.
void TimporteerNieuwFormat::ControleerWegdektypen() {
  if (Rekensoort != Weg) return;
  for (const auto& rln : fmodel->rijlijnen) {
    // Lines with an emission number above 0 are passed over, since their level does not come from
    // the surface type. Types above HoogsteType have no built-in values to miss.
    if (rln->n_em > 0 || !InBereik(rln->dek, 1, TstandaardWegdekcorrecties::HoogsteType)) continue;
    const Twegdekcorrectie& wdc = *fmodel->Wdc[rln->dek];
    for (int c = 1; c <= 4; ++c) {
      // A category is in order when the program has values for it or when a WEGDEKCORRECTIES
      // record set doetmee. If neither holds, it is reported only when the line carries traffic of
      // that category.
      if (TstandaardWegdekcorrecties::HeeftIngebouwdeWaarden(rln->dek, c) || wdc.doetmee[c]) continue;
      if (!RijdtCategorie(*rln, c)) continue;
      SchrijfFout("wegdektype " + std::to_string(rln->dek) +
                      " heeft geen ingebouwde wegdekcorrectie; geef deze op in WEGDEKCORRECTIES",
                  ft_invoer, o_RLN, rln->Zonn_Id);
      // One message per driving line is enough, even when several categories lack values.
      break;
    }
  }
}
