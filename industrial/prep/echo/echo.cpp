/*
 * Writes the input data into the listing: general settings first, then tables of nodes, objects,
 * spectra, air damping, grids and receivers. echo() walks kStappen and runs each writer whose
 * condition holds, so the order and the conditions are kept in that one table. A table writer here
 * sets up an Echotabel with title and column heads, adds its rows, mostly through Gewoon or
 * PerKeten, and ends with Sluit. These writers only read the shared model tables, which must
 * therefore be filled beforehand. echo_0 stands apart and prints the opening block.
 */
#include "industrial/prep/echo/echo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/hoofd.h"
#include "industrial/prep/echo/echo_tabel.h"
#include "industrial/prep/common/knoopcontrole.h"
#include "platform/afronding.h"

namespace {

using namespace gkn_wri_mod;
using namespace echotabel;

// A limit the input left out stands at 99999; only those below this are
// shown.
constexpr float kGrensGegeven = 99990.0f;
// The width of the file names shown in the general data.
constexpr std::size_t kNaambreedte = 74;
// File-name slots: input, listing, grid result file.
constexpr int kInvoer = 1;
constexpr int kLijst = 3;
constexpr int kRaster = 4;
// The highest reflection-spectrum number.
constexpr int kHoogsteSpectrum = 2000;
// A screen height at or below this is a variant without the screen.
constexpr float kGeenScherm = -999.0f;

// The three-letter label of a node's use code; every other code is blank.
std::string_view Knooplabel(std::int32_t code) {
  struct Label {
    std::int32_t code;
    std::string_view tekst;
  };
  // kCodeBebouwing has no entry, so a node with that code gets blanks, just like an unused node
  // with code 0.
  static constexpr std::array<Label, 12> kLabels = {{{kCodeGebouw, "GEB"},
                                                     {kCodeTank, "TAN"},
                                                     {kCodeScherm, "SCH"},
                                                     {kCodeBodemlijn, "BOD"},
                                                     {kCodeVegetatie, "VEG"},
                                                     {kCodeTerrein, "TER"},
                                                     {kCodeWijk, "WYK"},
                                                     {kCodeAbsorptie, "AGB"},
                                                     {kCodeKader, "KAD"},
                                                     {kCodeBron, "BRO"},
                                                     {kCodeRaster, "RST"},
                                                     {kCodeWaarneempunt, "WAA"}}};
  for (const Label& l : kLabels)
    if (l.code == code) return l.tekst;
  // Three blanks, as wide as the labels.
  return "   ";
}

// The screen top-correction label by the checked screen type 0, 1 or 2.
constexpr std::array<std::string_view, 3> type_s = {" 0 ", " 2 ", " 5 "};
// The ground-line type label by the checked type 0 or 1.
constexpr std::array<std::string_view, 2> type_l = {"hoogtelijn    ", "hoogtelijn (s)"};

template <class T>
std::string_view Label(const T& labels, std::int32_t i) {
  // Clamping keeps a type outside the table from reading past it: in type_s, -1 gives the first
  // label and 7 the last. The label table must not be empty.
  return labels[static_cast<std::size_t>(std::clamp<std::int32_t>(i, 0, static_cast<std::int32_t>(labels.size()) - 1))];
}

// Characters 3 to 10 of an identifier.
std::string_view Laatste8(const Tekst<10>& kenmerk) { return kenmerk.sv().substr(2); }

// Node coordinates are stored as whole centimetres: 12345 becomes 123.45.
double Meter(std::int32_t cm) { return cm * 0.01; }

// ---- general data ----

void Bestandsblok(std::string_view kop, int slot) {
  Tekstregel(kop);
  // Five blanks and at most 74 characters of the name keep the text within 79 characters; a longer
  // name loses its end.
  Tekstregel("     " + std::string(fname[slot].sv().substr(0, kNaambreedte)));
  Leeg();
}

void Grenswaarde(std::string_view tekst, float grens) {
  // Written as a negation so that a NaN is skipped too. What passes, such as 1500, fits F6.0: five
  // digits and the point.
  if (!(grens < kGrensGegeven)) return;
  Opmaakregel("(1X,A,F6.0,A)", {tekst, grens, "m"});
  Leeg();
}

void echo_1() {
  Leeg();
  Bestandsblok("   Invoerbestand                  :", kInvoer);
  Bestandsblok("   Uitvoerbestand (print)         :", kLijst);
  if (swits.lraster) Bestandsblok("   Bestand niveaus rasterpunten   :", kRaster);
  Leeg();
  Opmaakregel("(1X,A)", {"   Gerekend is met de methode uit de OmgevingsWet"});
  Leeg();
  Opmaakregel("(1X,A,I4)", {"   Maximaal aantal reflecties     : ", var.irefl});
  Leeg();
  Tekstregel(var.lwinter ? "   Gerekend is met winteromstandigheden" : "   Gerekend is met zomeromstandigheden");
  Leeg();
  // With a single variant the number tells nothing, so the line is left out.
  if (var.nvar > 1) {
    Opmaakregel("(1X,A,I6)", {"   Aantal varianten schermhoogten : ", var.nvar});
    Leeg();
  }
  // bodabs is a fraction and is shown as a whole percentage: 0.5 prints as 50%.
  const std::int64_t procent = platform::RondVanNulAf(100.0f * var.bodabs);
  Opmaakregel("(1X,A,I6,A)", {"   Gem. waarde bodemabsorptie     : ", procent, "%"});
  Leeg();
  Tekstregel(var.isw[0] ? "   Meteocorrectie in rekening gebracht" : "   Meteocorrectie niet in rekening gebracht");
  Leeg();
  Leeg();
  Grenswaarde("   Grenswaarde lengte reflectie is     ", var.dmaxrfl);
  Grenswaarde("   Grenswaarde afstand bron-waarneempunt is ", var.dmaxbr);
}

// ---- the simple tables ----

// Walks objects 1..n, active ones only.
template <class Rij>
void Gewoon(std::int32_t n, const Tabel<bool>& actief, Rij rij) {
  // Inactive objects leave gaps in the numbers shown, since i is the object's own number and not a
  // row count.
  for (std::int32_t i = 1; i <= n; ++i)
    if (actief[i]) rij(i);
}

// Walks the active segments chain by chain, chains 1..ketens, each chain in
// segment order; the row gets a running number in writing order.
template <class T, class Rij>
void PerKeten(std::int32_t n, std::int32_t ketens, const Tabel<T>& tabel, const Tabel<bool>& actief, Rij rij) {
  // Counts on across the chains. If segments 1, 2 and 3 belong to chains 2, 1 and 2, they are
  // written as 2, 1, 3 and numbered 1, 2, 3, so the number shown need not be the index in the
  // table.
  std::int32_t volg = 0;
  for (std::int32_t k = 1; k <= ketens; ++k)
    for (std::int32_t i = 1; i <= n; ++i)
      if (actief[i] && tabel[i].nrket == k) rij(++volg, i);
}

void echo_2() {
  Echotabel t({"Knooppunten",
               64,
               {" nummer     C  O  O  R  D  I  N  A  T  E  N     lokaal    type",
                "                X          Y          Z        maaiveld   ele-",
                "               [m]        [m]        [m]          [m]     ment"}});
  for (std::int32_t i = 1; i <= ntalk; ++i) {
    const Coordn& c = cord[i];
    // Undefined nodes are skipped but keep their number, so the numbers shown still match the node
    // references in the other tables.
    if (!c.ldef) continue;
    t.VolgendeRij("(1X,I6,2X,3(F11.2),2X,F11.2,4X,A)",
                  {i, Meter(c.ix), Meter(c.iy), c.z, c.zmv, Knooplabel(c.itype)});
  }
  t.Sluit();
}

void echo_5() {
  Echotabel t({"Gebouwen",
               79,
               {" nummer      h o e k p u n t e n        noklijn   kenmerk   reflectie gevel [%]",
                "            1      2      3      4      1      2   Zondal     1    2    3    4"}});
  Gewoon(ntalg, lgeb, [&](std::int32_t i) {
    const Gebouwen& g = geb[i];
    const auto& k = g.knp;
    const auto& r = g.irfl;
    // The two ground-line nodes are shown only when both are given. Otherwise 14X fills the place
    // of the two I7 fields, so that the identifier and reflections stay in their columns.
    if (k[5] > 0 && k[6] > 0)
      t.VolgendeRij("(1X,I6,4I7,2I7,1X,A,1X,4I5)",
                    {i, k[1], k[2], k[3], k[4], k[5], k[6], Laatste8(g.kenmerk), r[1], r[2], r[3], r[4]});
    else
      t.VolgendeRij("(1X,I6,4I7,14X,1X,A,1X,4I5)",
                    {i, k[1], k[2], k[3], k[4], Laatste8(g.kenmerk), r[1], r[2], r[3], r[4]});
  });
  t.Sluit();
}

void echo_t() {
  Echotabel t({"Reflekterende tanks en silos",
               60,
               {" nummer   middelpunt    middellijn   kenmerk   ", "            nummer         [m]        Zondal   "}});
  Gewoon(ntalt, ltnk, [&](std::int32_t i) {
    // The diameter is in metres already, unlike the node coordinates, and the identifier is shown
    // in full.
    t.VolgendeRij("(1X,I6,4X,I6,8X,F6.2,4X,A)", {i, tank[i].knp, tank[i].diam, tank[i].kenmerk.sv()});
  });
  t.Sluit();
}

// A screen's height in variant v, or "  afw." where the screen is absent.
std::string Variant(float h) { return h <= kGeenScherm ? "  afw." : Opmaaktekst("(F6.2)", h, 6); }

void echo_6() {
  Echotabel t({"Schermen",
               79,
               {" nummer  punt   punt  kenmerk corr  refl     nr   overhoogte per variant [m]",
                "            1      2   Zondal toph re  li  keten   1     2     3     4     5",
                "                              [dB] [%][%]"}});
  PerKeten(ntals, nt_sch, sch, lsch, [&](std::int32_t volg, std::int32_t i) {
    const Schermen& s = sch[i];
    std::array<std::string, 5> h;
    // hvar counts from 1 and h from 0. With nvar = 3, h[0] to h[2] get a text of six characters
    // and h[3] and h[4] stay empty.
    for (int v = 1; v <= 5; ++v) h[v - 1] = v <= var.nvar ? Variant(s.hvar[v]) : "";
    // Made into text here because the format expects an A field at this place; six characters keep
    // the column width.
    const std::string keten = Opmaaktekst("(I6)", s.nrket, 6);
    // Variants beyond var.nvar add nothing: the line ends after the last one.
    t.VolgendeRij("(1X,I6,2I7,1X,A,1X,A,2I4,A,1X,5A)", {volg, s.knp[1], s.knp[2], Laatste8(s.kenmerk),
                                                          Label(type_s, s.itype), s.irfl[1], s.irfl[2], keten, h[0],
                                                          h[1], h[2], h[3], h[4]});
  });
  t.Sluit();
}

void echo_7() {
  Echotabel t({"Bodemlijnen",
               60,
               {" nummer  punt   punt    kenmerk  lijntype         nummer",
                "            1      2     Zondal                   keten "}});
  // nrket is printed beside the running number, so a reader can still see which rows form one
  // line.
  PerKeten(ntalb, nt_bod, bod, lbod, [&](std::int32_t volg, std::int32_t i) {
    const Bdlijnen& b = bod[i];
    t.VolgendeRij("(1X,I6,2I7,1X,A,2X,A ,I6)",
                  {volg, b.knp[1], b.knp[2], b.kenmerk.sv(), Label(type_l, b.itype), b.nrket});
  });
  t.Sluit();
}

void echo_vg() {
  Echotabel t({"Vegetatiestroken",
               79,
               {" nummer  punt   punt    kenmerk  nr     spectrum", "            1      2     Zondal keten   demping"}});
  PerKeten(ntalvg, nt_veg, veg, lveg, [&](std::int32_t volg, std::int32_t i) {
    const Vegetatie& v = veg[i];
    const auto& d = v.spec;
    // The spectrum counts from 1 and is passed value by value; the nine values must match the
    // 9F8.4 in the format.
    t.VolgendeRij("(1X,I6,2I7,1X,A,1X,I5,1X,9F8.4)", {volg, v.knp[1], v.knp[2], v.kenmerk.sv(), v.nrket, d[1], d[2],
                                                      d[3], d[4], d[5], d[6], d[7], d[8], d[9]});
  });
  t.Sluit();
}

void echo_ft() {
  Echotabel t({"Grenzen terrein met open installaties",
               79,
               {" nummer  punt   punt    kenmerk      nummer   max  spectrum",
                "            1      2     Zondal      keten demping  demping"}});
  PerKeten(ntaltr, nt_ter, fter, lter, [&](std::int32_t volg, std::int32_t i) {
    const Terrein& f = fter[i];
    const auto& d = f.spec;
    // The maximum damping dmax precedes the nine spectrum values and has its own F7.2 field, so it
    // must stay first in this list.
    t.VolgendeRij("(1X,I6,2I7,1X,A,6X,I3,X,F7.2,X,9F8.4)", {volg, f.knp[1], f.knp[2], f.kenmerk.sv(), f.nrket, f.dmax,
                                                            d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9]});
  });
  t.Sluit();
}

void echo_w() {
  using dynar_mod::wyk;
  Echotabel t({"Grenzen woonwijk",
               72,
               {" nummer  punt   punt    kenmerk dichtheid   min.    refl.  nummer",
                "                         Zondal   gevels   D-huis  gevels   wijk ",
                "            1      2               [%]     [dBA]    [%]   "}});
  PerKeten(ntalwk, nt_wyk, wyk, dynar_mod::lwyk, [&](std::int32_t volg, std::int32_t i) {
    const Wykgrens& w = wyk[i];
    // The table has one reflection column for two values, and the larger is shown: 0 and 80 print
    // as 80.
    t.VolgendeRij("(1X,I6,2I7,1X,A,I6,F10.2,I8,2X,I6)", {volg, w.knp[1], w.knp[2], w.kenmerk.sv(), w.idicht, w.dhuis,
                                                         std::max(w.irfl[1], w.irfl[2]), w.nrket});
  });
  t.Sluit();
}

void echo_a() {
  using dynar_mod::agb;
  Echotabel t({"Grenzen gebieden bodemabsorptie",
               60,
               {" nummer  punt   punt     kenmerk   absorptie      nummer",
                "            1      2      Zondal   bodem [%]      gebied"}});
  PerKeten(ntalag, nt_agb, agb, dynar_mod::lagb, [&](std::int32_t volg, std::int32_t i) {
    const Absorptiegebied& a = agb[i];
    // The percentage is stored as such and needs no conversion, unlike the general bodabs, which
    // is a fraction.
    t.VolgendeRij("(1X,I6,2I7,2X,A,2X,I6,6X,I8)", {volg, a.knp[1], a.knp[2], a.kenmerk.sv(), a.iperc, a.nrket});
  });
  t.Sluit();
}

void echo_bb() {
  using dynar_mod::beb;
  Echotabel t({"Gevels bebouwing",
               60,
               {" nummer  punt   punt     kenmerk   reflectie    nummer",
                "  gevel     1      2      Zondal   gevel [%]    gebouw"}});
  PerKeten(ntalbb, nt_beb, beb, dynar_mod::lbeb, [&](std::int32_t volg, std::int32_t i) {
    const Bebouwing& b = beb[i];
    // As with the district borders, only the larger of the two reflection values is shown.
    t.VolgendeRij("(1X,I6,2I7,2X,A,2X,I6,3X,I8)",
                  {volg, b.knp[1], b.knp[2], b.kenmerk.sv(), std::max(b.irfl[1], b.irfl[2]), b.nrket});
  });
  t.Sluit();
}

// Every frame read is listed, also one switched off; no group separators.
void echo_8() {
  Echotabel t({"Kader(s)",
               60,
               {" nummer       h o e k p u n t e n      kenmerk", "            1      2      3      4      Zondal"},
               false});
  for (std::int32_t i = 1; i <= ntalkd; ++i) {
    const auto& k = kad[i].knp;
    t.VolgendeRij("(1X,I6,4I7,2X,A)", {i, k[1], k[2], k[3], k[4], kad[i].kenmerk.sv()});
  }
  t.Sluit();
}

void echo_11() {
  Echotabel t({"Reflektie-spectra",
               74,
               {"   nr        reflektie-coefficienten   per   oktaafband   [ % ] ",
                "spectrum 31,5Hz   63Hz  125Hz  250Hz  500Hz   1Khz   2KHz   4KHz   8KHz"}});
  for (int s = 1; s <= kHoogsteSpectrum; ++s) {
    // Spectrum numbers may have gaps, so the whole range is scanned and ltrc tells which ones are
    // present. The number shown is the spectrum's own.
    if (!ltrc[s]) continue;
    const auto& p = ktrc[s];
    t.VolgendeRij("(1X,I5,2X,9I7)", {s, p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]});
  }
  t.Sluit();
}

// A page of its own with one row and no counting: the next table opens a
// new page.
void echo_ld() {
  Echotabel t({"Luchtdemping",
               74,
               {"          factoren  luchtdemping   per   oktaafband  ",
                "    31,5Hz    63Hz   125Hz   250Hz   500Hz    1Khz    2KHz    4KHz    8KHz"}});
  // The page header and column heads are written explicitly, because the single row goes out
  // through Opmaakregel and not through VolgendeRij. They must come in this order, before the row.
  hoofd();
  t.Kopregels();
  Opmaakregel("(3X,9F8.5)", {alu[1], alu[2], alu[3], alu[4], alu[5], alu[6], alu[7], alu[8], alu[9]});
  t.Sluit();
}

void echo_10() {
  Echotabel t({"Rastergegevens",
               79,
               {" nummer  nul-  kenmerk        X         Y  hoogte  stapgrootte    aantal  ",
                "         punt  Zondal                      tov mv.    X     Y    stappen  ",
                "                             [m]       [m]    [m]    [m]   [m]    X    Y  "}});
  Gewoon(ntalrs, lras, [&](std::int32_t i) {
    const Rasters& r = raster[i];
    // A grid stores only the number of its origin node, so its position comes from the node table.
    // knp must be a valid node number, as it is used here as an index without a check.
    const Coordn& c = cord[r.knp];
    t.VolgendeRij("(1X,I6,I7,1X,A,2F10.2,F7.2,1X,2F6.1,2I5,I7)",
                  {i, r.knp, Laatste8(r.kenmerk), Meter(c.ix), Meter(c.iy), r.hgt, r.dx, r.dy, r.nx, r.ny});
  });
  t.Sluit();
}

// The driver's writers in their order, each with the condition under which
// it runs.
struct Stap {
  // Plain function pointers; lambdas without captures convert to them, which lets kStappen be a
  // constant table.
  bool (*voorwaarde)();
  void (*schrijver)();
};

// This switch governs only the node table; the object tables have their own switch below.
bool Knopen() { return var.isw[4]; }
// Governs the tables from buildings up to frames. Sources, spectra, air damping, grids and
// receivers do not depend on it and appear whenever their own condition holds.
bool Objecten() { return var.isw[5]; }

// The order of the entries is the order in the listing. A new table needs a writer and an entry
// here; the conditions keep a table without objects from being opened.
constexpr Stap kStappen[] = {
    {[] { return true; }, echo_1},
    {Knopen, echo_2},
    {[] { return Objecten() && ntalg > 0; }, echo_5},
    {[] { return Objecten() && ntalt > 0; }, echo_t},
    {[] { return Objecten() && ntals > 0; }, echo_6},
    {[] { return Objecten() && ntalb > 0; }, echo_7},
    {[] { return Objecten() && ntalvg > 0; }, echo_vg},
    {[] { return Objecten() && ntaltr > 0; }, echo_ft},
    {[] { return Objecten() && ntalwk > 0; }, echo_w},
    {[] { return Objecten() && ntalag > 0; }, echo_a},
    {[] { return Objecten() && ntalbb > 0; }, echo_bb},
    {[] { return Objecten() && ntkad > 0; }, echo_8},
    {[] { return ianbr > 0; }, echo_br},
    {[] { return ntalm > 0; }, echo_13},
    {[] { return ntalbt > 0; }, echo_bt},
    {[] { return ntalf > 0; }, echo_11},
    {[] { return var.lluchtd; }, echo_ld},
    {[] { return ntalrs > 0; }, echo_10},
    {[] { return ntalw > 0; }, echo_wp},
};

}  // namespace

// Not part of kStappen, so echo() does not print it; the caller has to run it separately, before
// echo(), to have it at the top.
void echo_0() {
  hoofd();
  Opmaakregel("(1X,A)", {"Algemene gegevens"});
  // Underlines the heading; 17 is the length of "Algemene gegevens" and has to change along with
  // that text.
  Opmaakregel("(1X,A)", {std::string(17, '-')});
  Leeg();
  Tekstregel("   " + prgnam.str() + " " + version.str());
  Leeg();
  Opmaakregel("(1X,A)", {"   Datum                          : " + idat.str()});
  Opmaakregel("(1X,A)", {"   Tijd                           : " + itim.str()});
}

void echo() {
  // Conditions are evaluated one by one as the loop reaches them, so each sees the counts and
  // switches as they stand at that moment.
  for (const Stap& s : kStappen)
    if (s.voorwaarde()) s.schrijver();
}
