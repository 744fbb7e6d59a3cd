// Runs of the built industrial core on small model files: command line,
// files, exit codes, the header and the message section of the receiver
// result file, and the closing texts.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "tests/industrial/draai_hulp.h"
#include "tests/industrial/meldingen_hulp.h"

namespace {

namespace fs = std::filesystem;

// The sanitizers keep shadow memory besides the program's own, and hold
// freed blocks back for reuse up to a quarantine of their own size: the
// memory test runs the program with a small quarantine, so that its peak
// follows the program's memory and not how often it frees a block, and the
// bound there allows for the shadow. The setting goes with that run alone,
// added to what the environment gives.
#ifdef GALMKERN_SANITIZE_BUILD
constexpr long kPiekGrensMB = 450;
constexpr const char* kKleineQuarantaine = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16\" ";
#else
constexpr long kPiekGrensMB = 300;
constexpr const char* kKleineQuarantaine = "";
#endif
using testhulp::LeesBytes;
using testhulp::SchrijfBytes;
using testhulp::Tot;
using meldingtest::Meldingsregel;

struct Uitkomst {
  int code = -1;
  std::string uit;
  std::string fout;
};

std::string Fixture(const std::string& naam) { return std::string(FIXTURE_DIR) + "/industrie/" + naam; }

// The lines of a result file, each of which must end with CR LF.
std::vector<std::string> Regels(const fs::path& naam) {
  const testhulp::CrLfTekst tekst = testhulp::SplitsCrLf(LeesBytes(naam));
  EXPECT_EQ(tekst.rest, "") << naam << ": last line without CR LF";
  return tekst.regels;
}

// Free-format console lines: one blank before each text.
std::string Console(const std::vector<std::string>& teksten) {
  std::string s;
  for (const std::string& t : teksten) s += " " + t + "\n";
  return s;
}

const std::string kKolommenMeldingen =
    "\"type\",\"foutcode\",\"foutmelding\"" + std::string(94, ' ') + ",\"bloknaam\",\"nr_element\",\"ID\"";

// One line of the message section: 140 characters, padded to 160.
std::string Meldregel(const std::string& kern) { return Tot(kern, 160); }

class Programma : public ::testing::Test {
 protected:
  void SetUp() override { map_ = testhulp::TijdelijkeMap("galmkern_programma_"); }
  void TearDown() override { fs::remove_all(map_); }

  // Goes on in a new, empty directory.
  void NieuweMap() {
    fs::remove_all(map_);
    map_ = testhulp::TijdelijkeMap("galmkern_programma_");
  }

  void Kopieer(const std::string& fixture, const std::string& naam) {
    fs::create_directories((map_ / naam).parent_path());
    fs::copy_file(Fixture(fixture), map_ / naam, fs::copy_options::overwrite_existing);
  }

  // omgeving: shell assignments for this run alone, each followed by a
  // blank.
  Uitkomst Draai(const std::string& argumenten, const std::string& omgeving = "") {
    Uitkomst u;
    u.code = draaitest::DraaiKern(map_, argumenten, omgeving);
    u.uit = LeesBytes(map_ / "stdout.txt");
    u.fout = LeesBytes(map_ / "stderr.txt");
    return u;
  }

  // Runs the program on a disk that takes no byte more: every write to a
  // file fails (the file-size limit 0); standard error comes through a pipe.
  Uitkomst DraaiOpVolleSchijf(const std::string& argumenten) {
    Uitkomst u;
    u.code = draaitest::DraaiKernMetBestandsgrens(map_, argumenten, 0);
    u.fout = LeesBytes(map_ / "stderr.txt");
    return u;
  }

  bool Bestaat(const std::string& naam) const { return fs::exists(map_ / naam); }

  fs::path map_;
};

void VerwachtSlotteksten(const std::string& uit) {
  EXPECT_TRUE(std::regex_search(uit, std::regex("\n\n Berekening geeindigd om \\d\\d-\\d\\d-\\d{4} === "
                                                "\\d\\d:\\d\\d:\\d\\d UTC\n\n ~~~ FIN ~~~\n\n$")))
      << uit;
}

TEST_F(Programma, FoutenOpDeOpdrachtregel) {
  struct Geval {
    std::string argumenten;
    std::vector<std::string> meldingen;
    std::string lijst;  // a listing file of an earlier run, left alone
  };
  const std::vector<Geval> gevallen = {
      {"", {"Geen invoerbestand opgegeven."}, ".uit"},
      {"weg.inp lijst.uit",
       {"invoerbestand niet gevonden", "Galmkern kan niet verder gaan zonder goed invoerbestand."},
       ".uit"},
      {"model.inp --snel", {"onbekend argument genegeerd"}, "model.uit"},
      {"--Calc=misschien model.inp", {"onbekende waarde voor calc=inlezen argumenten"}, "model.uit"},
      {"--calc model.inp", {"onbekend argument genegeerd"}, "model.uit"},
      {"model.inp " + std::string(257, 'x'),
       {"Command line argument is afgekapt. Gebruik kortere filename."},
       "model.uit"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.argumenten.substr(0, 40));
    NieuweMap();
    Kopieer("programma_geldig.inp", "model.inp");
    SchrijfBytes(map_ / g.lijst, "oude lijst\r\n");
    SchrijfBytes(map_ / "FOUTEN.txt", "oude meldingen\r\n");
    const Uitkomst u = Draai(g.argumenten);
    EXPECT_EQ(u.code, 2);
    EXPECT_EQ(u.fout, Console(g.meldingen));
    VerwachtSlotteksten(u.uit);
    EXPECT_EQ(u.uit.find("Inlezen rekenbestand"), std::string::npos);
    EXPECT_EQ(LeesBytes(map_ / g.lijst), "oude lijst\r\n");
    EXPECT_EQ(LeesBytes(map_ / "FOUTEN.txt"), "oude meldingen\r\n");
    EXPECT_FALSE(Bestaat("lijst.uit"));
    EXPECT_FALSE(Bestaat("model.WNH"));
    EXPECT_FALSE(Bestaat(".WNH"));
  }
}

TEST_F(Programma, LezenEnControlerenZonderRekenen) {
  Kopieer("programma_geldig.inp", "model.inp");
  const Uitkomst u = Draai("--CALC=NO model.inp");
  EXPECT_EQ(u.code, 0);
  EXPECT_EQ(u.fout, "");
  EXPECT_NE(u.uit.find(Console({"Inlezen rekenbestand", "  Rekenbestand:", Tot("    model.inp", 36)})),
            std::string::npos);
  VerwachtSlotteksten(u.uit);

  const std::vector<std::string> wnh = Regels(map_ / "model.WNH");
  ASSERT_EQ(wnh.size(), 5u);
  EXPECT_EQ(wnh[0], "Galmkern Zaruzidav  KT.1.2.0            ");
  EXPECT_TRUE(std::regex_match(wnh[1], std::regex("Datum \\d\\d-\\d\\d-\\d{4}   Tijd \\d\\d:\\d\\d:\\d\\d UTC")));
  EXPECT_EQ(wnh[2], Tot("Programma geldig model", 60));
  EXPECT_EQ(wnh[3], Tot("Twee gebouwen", 78));
  EXPECT_EQ(wnh[4], Tot("Titel drie", 78));

  // The listing opens with the page header and the block of the run; its
  // date and time are those of the receiver result file. The input echo
  // follows it.
  const std::string datum = wnh[1].substr(6, 10);
  const std::string tijd = wnh[1].substr(24, 12);
  const std::vector<std::string> lijst = Regels(map_ / "model.uit");
  const std::vector<std::string> verwacht = {
      " " + Tot("Programma geldig model", 78),
      " " + Tot("Twee gebouwen", 78),
      " " + Tot("Titel drie", 78),
      "",
      " Algemene gegevens",
      " -----------------",
      "",
      "    Galmkern Zaruzidav  KT.1.2.0            ",
      "",
      "    Datum                          : " + datum,
      "    Tijd                           : " + tijd,
  };
  ASSERT_GT(lijst.size(), verwacht.size());
  EXPECT_EQ(std::vector<std::string>(lijst.begin(), lijst.begin() + static_cast<std::ptrdiff_t>(verwacht.size())),
            verwacht);
  ASSERT_TRUE(Bestaat("FOUTEN.txt"));
  EXPECT_EQ(fs::file_size(map_ / "FOUTEN.txt"), 0u);
  EXPECT_FALSE(Bestaat("model.rst"));
  EXPECT_FALSE(Bestaat("model.rai"));
}

TEST_F(Programma, VierdeBestandsnaamGenegeerd) {
  Kopieer("programma_geldig.inp", "model.inp");
  const Uitkomst u = Draai("model.inp lijst.txt --calc=yes raster.txt extra.txt");
  EXPECT_EQ(u.code, 0);
  EXPECT_EQ(u.fout, "");
  EXPECT_GT(fs::file_size(map_ / "lijst.txt"), 0u);
  EXPECT_TRUE(Bestaat("model.WNH"));
  EXPECT_FALSE(Bestaat("model.uit"));
  EXPECT_FALSE(Bestaat("raster.txt"));
  EXPECT_FALSE(Bestaat("extra.txt"));
}

TEST_F(Programma, MeldingenInOntvangerbestand) {
  const std::string k2003 = "\",\"" + Tot("Kenmerk van object mist", 80) + "\",\"" + Tot("regel", 20);
  struct Geval {
    std::string fixture;
    int code;
    std::vector<std::string> titels;
    std::vector<std::string> meldingen;
  };
  const std::vector<Geval> gevallen = {
      {"programma_waarschuwing.inp",
       0,
       {"Programma waarschuwing", "Gebouw zonder kenmerk", "Titel drie"},
       {"\"3\",\"  2003" + k2003 + "\",\"    17\",\"          \""}},
      {"programma_fouten.inp",
       1,
       {"Programma fouten", "Gebouw zonder kenmerk en gebouw met drie hoekpunten", "Titel drie"},
       {"\"3\",\"  2003" + k2003 + "\",\"    17\",\"          \"",
        "\"2\",\"  2201\",\"" + Tot("aantal hoekpunten gebouw onjuist", 80) + "\",\"" + Tot("gebouw", 20) +
            "\",\"      \",\"GEB003    \""}},
      // Geometric warnings of the check stage: a ground line along a wall,
      // a screen through a building (west and east wall); the run goes on.
      {"geometrie_waarschuwing.inp",
       0,
       {"Geometrie waarschuwingen", "Scherm door gebouw, bodemlijn langs gevel", "Titel drie"},
       {"\"6\",\"  2374\",\"" + Tot("bodemlijn valt samen met gevel gebouw", 80) + "\",\"" + Tot("bodemlijn", 20) +
            "\",\"     1\",\"BOD001    \"",
        "\"6\",\"  2322\",\"" + Tot("scherm snijdt gebouw", 80) + "\",\"" + Tot("scherm", 20) +
            "\",\"     1\",\"SCH001    \"",
        "\"6\",\"  2322\",\"" + Tot("scherm snijdt gebouw", 80) + "\",\"" + Tot("scherm", 20) +
            "\",\"     1\",\"SCH001    \""}},
      // The version check stops the run before the input is read.
      {"versie7.inp",
       1,
       {"Titel", "Titel 2", "Titel 3"},
       {"\"1\",\"  1006\",\"" + Tot("minimaal versie 8 van inverbestand nodig", 80) + "\",\"" +
        Tot("invoerbestand", 20) + "\",\"      \",\"          \""}},
      // A file of two lines has no third title line.
      {"leeg.inp",
       1,
       {"Titel", "Titel 2", ""},
       {"\"2\",\"  1004\",\"" + Tot("invoerbestand is leeg", 80) + "\",\"" + Tot("invoerbestand", 20) +
        "\",\"      \",\"          \""}},
      // An empty file: no title line at all.
      {"nul_bytes.inp",
       1,
       {"", "", ""},
       {"\"2\",\"  1004\",\"" + Tot("invoerbestand is leeg", 80) + "\",\"" + Tot("invoerbestand", 20) +
        "\",\"      \",\"          \""}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.fixture);
    NieuweMap();
    Kopieer(g.fixture, "model.inp");
    const Uitkomst u = Draai("model.inp --calc=no");
    EXPECT_EQ(u.code, g.code);
    EXPECT_EQ(u.fout, "");
    VerwachtSlotteksten(u.uit);
    const std::vector<std::string> wnh = Regels(map_ / "model.WNH");
    ASSERT_EQ(wnh.size(), 8 + g.meldingen.size());
    EXPECT_EQ(wnh[0], "Galmkern Zaruzidav  KT.1.2.0            ");
    EXPECT_EQ(wnh[2], Tot(g.titels[0], 60));
    EXPECT_EQ(wnh[3], Tot(g.titels[1], 78));
    EXPECT_EQ(wnh[4], Tot(g.titels[2], 78));
    EXPECT_EQ(wnh[5], "[Galmkern]");
    EXPECT_EQ(wnh[6], "[KOP]   FOUTMELDINGEN");
    EXPECT_EQ(wnh[7], kKolommenMeldingen);
    EXPECT_EQ(wnh[7].size(), 154u);
    for (std::size_t i = 0; i < g.meldingen.size(); ++i) EXPECT_EQ(wnh[8 + i], Meldregel(g.meldingen[i]));
  }
}

// The check stage as a run shows it.

std::string Balk(int k) { return std::string(k, '=') + std::string(36 - k, '_'); }

const std::string kTijd = "\\d\\d:\\d\\d:\\d\\d UTC";

// Console lines as a pattern; "Gereed (%)" is the one text with characters
// that a pattern reads otherwise.
std::string Patroon(const std::vector<std::string>& teksten) {
  return std::regex_replace(Console(teksten), std::regex("\\(%\\)"), "\\(%\\)");
}

// A clean run: every stage with its line and bar, then the closing time.
TEST_F(Programma, ConsoleVanDeControle) {
  Kopieer("programma_geldig.inp", "model.inp");
  const Uitkomst u = Draai("model.inp --calc=no");
  EXPECT_EQ(u.code, 0);
  EXPECT_EQ(u.fout, "");
  const std::string verwacht =
      "\n\n" +
      Patroon({"Controle data: " + kTijd, "Gereed (%)", "   0: Controle data", Balk(0), "  Prepareren invoergegevens",
               "  10", Balk(4), "  20: Gegevens gecontroleerd", Balk(7), "  25: Blokkenstructuur aangemaakt", Balk(9),
               "  30: Lijnvergelijkingen opgesteld", Balk(12), "  40: Controle", Balk(14)}) +
      // The chains of touching objects write their own progress lines.
      "(.*\n)*" +
      Patroon({"  85: Voorbewerkingen", Balk(31), "  90: Uitvoer", Balk(33), " 100: Klaar met controle", Balk(36), kTijd}) +
      "\n Berekening geeindigd";
  EXPECT_TRUE(std::regex_search(u.uit, std::regex(verwacht))) << u.uit;
}

// An error in the first stage: after bar 4 the message on standard error,
// then the closing lines; no later stage and exit code 1.
TEST_F(Programma, FoutInEersteControle) {
  Kopieer("controle/brontypen.inp", "model.inp");
  const Uitkomst u = Draai("model.inp --calc=no");
  EXPECT_EQ(u.code, 1);
  EXPECT_EQ(u.fout, Console({"fout geconstateerd in invoer, zie uitvoerbestand"}));
  const std::size_t balk4 = u.uit.find(Console({"  10", Balk(4)}));
  const std::size_t einde = u.uit.find(Console({" 100: Klaar met controle", Balk(36)}));
  ASSERT_NE(balk4, std::string::npos) << u.uit;
  ASSERT_NE(einde, std::string::npos) << u.uit;
  EXPECT_LT(balk4, einde);
  EXPECT_EQ(u.uit.find("  20: Gegevens gecontroleerd"), std::string::npos);
  EXPECT_TRUE(std::regex_search(u.uit.substr(einde), std::regex("^" + Patroon({" 100: Klaar met controle", Balk(36), kTijd}) + "\n Berekening")))
      << u.uit.substr(einde);
}

// The message section of the receiver result file after the check stage.
TEST_F(Programma, MeldingenVanDeControle) {
  const std::string k2623 = "dak van bebouwing is niet plat";
  const std::string dak = Meldingsregel(3, 2623, k2623, "bebouwing", "     1", "BEB-01");
  struct Geval {
    std::string fixture;
    int code;
    std::vector<std::string> meldingen;
  };
  const std::vector<Geval> gevallen = {
      // nx 0, ny 4, points 1 to 25 of a grid of 5, step 0 in x: each test
      // reports, in order.
      {"raster_fout.inp",
       1,
       {Meldingsregel(2, 2885, "aantal stappen in X- of Y-richting raster nul of negatief", "raster", "     1", "RST-01"),
        Meldingsregel(2, 2888, "ongeldig start en/of stop punt", "raster", "     1", "RST-01"),
        Meldingsregel(2, 2886, "stapgrootte in X- of Y-richting raster nul of negatief", "raster", "     1", "RST-01")}},
      // No grid and the only receiver switched off: a number the message
      // table lacks, reported as unknown, about no object.
      {"geen_punten.inp", 1, {Meldingsregel(2, 9999, "onbekende fout.", "invoerbestand", "      ", "")}},
      // Screen types 3 and 4 are warnings, 6 an error.
      {"schermtypen.inp",
       1,
       {Meldingsregel(3, 2317, "type scherm onjuist, wordt als scherp scherm berekend", "scherm", "     1", "SCH-3"),
        Meldingsregel(3, 2316, "type scherm onjuist, wordt overgeslagen", "scherm", "     2", "SCH-4"),
        Meldingsregel(2, 2313, "type scherm onjuist", "scherm", "     3", "SCH-6")}},
      // Source type 4, height 0 on a node with z = zmv, ground type 2.
      {"brontypen.inp",
       1,
       {Meldingsregel(2, 2812, "type bron onjuist", "bron", "     1", "BRON-T4"),
        Meldingsregel(2, 2813, "geen hoogte voor bronpunt opgegeven", "bron", "     2", "BRON-H0"),
        Meldingsregel(2, 2814, "type bodemgesteldheid bron onjuist", "bron", "     3", "BRON-B2")}},
      // One node of a closed built-up area at 10.05 m, on its second and
      // third segment: each segment's highest node and the node itself.
      {"dak_niet_plat.inp", 0, {dak, dak, dak, dak}},
      // On the first segment it sets the reference: segment 1 node 2;
      // segments 2 and 3 their height and both nodes; segment 4 its node 1.
      {"dak_eerste_segment.inp", 0, {dak, dak, dak, dak, dak, dak, dak, dak}},
      // 1 cm higher passes.
      {"dak_plat.inp", 0, {}},
      // A mobile source: 9001 passages in the day make every part operate
      // for half of the day; without passages no part operates in any
      // period.
      {"mobiel.inp", 0, {}},
      {"mobiel_stil.inp",
       1,
       {Meldingsregel(2, 2815, "geen bronnen met positieve bedrijfsduur", "bron", "      ", "")}},
      // Its route from node 3, which no COORDINATEN record gives, would
      // start at the origin.
      {"mobiel_knoop.inp",
       1,
       {Meldingsregel(2, 2811, "voor bronpunt geen co\xF6rdinaten opgegeven", "bron", "     1", "1")}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.fixture);
    NieuweMap();
    Kopieer("controle/" + g.fixture, "model.inp");
    const Uitkomst u = Draai("model.inp --calc=no");
    EXPECT_EQ(u.code, g.code);
    const std::vector<std::string> wnh = Regels(map_ / "model.WNH");
    std::vector<std::string> meldingen;
    if (wnh.size() > 8) meldingen.assign(wnh.begin() + 8, wnh.end());
    EXPECT_EQ(meldingen, g.meldingen);
  }
}


// Values that would overflow the levels or the result files are input
// errors with their place: the line of a band power of 9999 dB in a
// sub-source and of 999 dB in a mobile source's spectrum, of an operating
// state of +999 dB, of source measures of -99999 and 999 dB and of an air
// absorption of -5 dB/m; the node at
// x = 10,000 km, which ".rst" and ".rai" cannot print; a mobile source
// of 1000 km with a blank distance, 25,000,000 parts, before any table grows;
// a receiver height of 100 m, which ".WNH" cannot print, given or taken from
// a node 100 m above its ground; a free receiver whose ground height, derived
// from ground lines at 1016 and 1008 m, is 1010 m; a grid 5 m above
// ground at 99995 m, which ".rst" cannot print; and the values that the
// listing's input echo cannot print in its fields: a source height of 99999
// and of 1E38 m (F6.2), a screen height of 99999 m (F6.2), a building corner
// 1E38 m high (a node's height, F8.2 in ".rst" and ".rai"), a grid step of
// 99999 m (F6.1), an air absorption of 100 dB/m (F8.5) and a tank 99999 m
// across (F6.2); and, refused by the checks with the source, a roof source
// on a flat roof 99999 m high, whose height the checks derive (F6.2).
std::string NietAfdrukbaar(const std::string& regel, const std::string& kenmerk) {
  return Meldingsregel(1, 2853, "waarde niet af te drukken in de invoerecho van .uit of in .rst en .rai", "regel", regel,
                       kenmerk);
}

TEST_F(Programma, WaardenBuitenBereik) {
  struct Geval {
    std::string fixture;
    std::string melding;
  };
  const std::vector<Geval> gevallen = {
      {"vermogen.inp", Meldingsregel(1, 2843, "bronvermogen hoger dan 250 dB", "regel", "    11", "BRON1")},
      {"mobiel_vermogen.inp", Meldingsregel(1, 2843, "bronvermogen hoger dan 250 dB", "regel", "    12", "1")},
      {"toeslag.inp", Meldingsregel(1, 2844, "toeslag bedrijfstoestand buiten -100 tot 100 dB", "regel", "    13", "BT1")},
      {"maatregel.inp", Meldingsregel(1, 2847, "maatregel bron buiten -100 tot 100 dB", "regel", "    10", "BRON1")},
      {"mobiel_maatregel.inp", Meldingsregel(1, 2847, "maatregel bron buiten -100 tot 100 dB", "regel", "    11", "1")},
      {"luchtdemping.inp", Meldingsregel(1, 2845, "luchtdemping negatief", "regel", "    13", "")},
      {"coordinaat.inp",
       Meldingsregel(1, 2846, "co\xF6rdinaten knooppunt niet af te drukken in .rst en .rai", "knooppunt", "     2", "")},
      {"mobiel_lang.inp",
       Meldingsregel(1, 2841, "mob. bron heeft meer dan 100000 delen; vergroot de afstand", "duizend delen", " 25000",
                     "1")},
      {"waarneemhoogte.inp",
       Meldingsregel(1, 2849, "waarneemhoogte niet af te drukken in .WNH (100 m of meer)", "regel", "    13", "WNP1")},
      {"wnp_knooppunt.inp", Meldingsregel(2, 2850, "hoogte wnp boven maaiveld niet af te drukken in .WNH (100 m of meer)",
                                          "waarneempunt", "     1", "WNP1")},
      {"wnp_maaiveld.inp",
       Meldingsregel(2, 2851, "maaiveldhoogte wnp niet af te drukken in .WNH (buiten -99,99 tot 999,99 m)",
                     "waarneempunt", "     1", "WNP1")},
      {"raster_hoogte.inp", Meldingsregel(2, 2852, "maaiveld plus hoogte raster niet af te drukken in .rst", "raster",
                                          "     1", "RST1")},
      {"bronhoogte.inp", NietAfdrukbaar("    10", "BRON1")},
      {"bronhoogte_1e38.inp", NietAfdrukbaar("    10", "BRON1")},
      {"scherm_hoogte.inp", NietAfdrukbaar("    15", "SCHERM1")},
      {"gebouw_hoogte.inp", NietAfdrukbaar("    17", "GEB1")},
      {"raster_stap.inp", NietAfdrukbaar("    13", "RST1")},
      {"luchtdemping_100.inp", NietAfdrukbaar("    13", "")},
      {"tank_diameter.inp", NietAfdrukbaar("    14", "TANK1")},
      {"dak_hoogte.inp", Meldingsregel(2, 2854, "hoogte bron niet af te drukken in .uit (buiten -99,99 tot 999,99 m)",
                                       "bron", "     1", "BRON1")},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.fixture);
    NieuweMap();
    Kopieer("waarden/" + g.fixture, "model.inp");
    const Uitkomst u = Draai("model.inp");
    EXPECT_EQ(u.code, 1);
    const std::vector<std::string> wnh = Regels(map_ / "model.WNH");
    std::vector<std::string> meldingen;
    if (wnh.size() > 8) meldingen.assign(wnh.begin() + 8, wnh.end());
    EXPECT_EQ(meldingen, std::vector<std::string>{g.melding});
  }
}

// A source height at the edge of its echo field, 999.99 m, is accepted and
// printed whole in the listing's table of source points.
TEST_F(Programma, BronhoogteOpDeRandVanHetVeld) {
  std::string model = LeesBytes(Fixture("waarden/bronhoogte.inp"));
  model.replace(model.rfind(" 99999 "), 7, "999.99 ");
  SchrijfBytes(map_ / "model.inp", model);
  const Uitkomst u = Draai("model.inp");
  EXPECT_EQ(u.code, 0) << u.fout;
  const std::string lijst = LeesBytes(map_ / "model.uit");
  EXPECT_NE(lijst.find("  0   nvt  refl999.99\r\n"), std::string::npos) << lijst;
}

// The ground height that the checks derive for a free receiver is the one its
// levels use. Source 1 m above ground 0, receiver 10 m away and 1 m above its
// ground; no air absorption, hard ground, no meteo term; 100 dB(A) per band.
// Its record asks for the ground height from the ground lines: 16 m at 15 m
// behind it, 8 m at 5 m before it give 16 + (8 - 16) 15 / 20 = 10 m, while
// its node lies at 0. At 10 m: r = sqrt(10^2 + 10^2), divergence
// 10 lg(4 pi 200) = 34.00 dB, the two hard regions -3 - 3 (bands 1 and 2)
// and -1 - 1 (bands 3 to 9): 72.00 and 68.00 dB, 78.80 dB in all, and
// 3.01 dB less in the evening (50 %). The same model with the node itself at
// 10 m gives the same line; with the node at 0 and no derivation r = 10 m,
// 30.99 dB: 75.01, 71.01 and 81.81 dB.
TEST_F(Programma, MaaiveldVanEenVrijWaarneempunt) {
  auto regel = [](const char* mv, const char* totaal, const char* b12, const char* b39, const char* avond,
                  const char* a12, const char* a39) {
    std::string dag = std::string(",") + totaal + "," + b12 + "," + b12;
    for (int k = 3; k <= 9; ++k) dag += std::string(",") + b39;
    std::string av = std::string(",") + avond + "," + a12 + "," + a12;
    for (int k = 3; k <= 9; ++k) av += std::string(",") + a39;
    std::string nacht = ",-999.00";
    for (int k = 1; k <= 9; ++k) nacht += ",-999.00";
    auto met_maatregel = [](const std::string& p) { return p.substr(0, 8) + ",   0.00" + p.substr(8); };
    return "     1,     2,WNP1      , 1, 1.00, 1," + std::string(mv) + dag + av + nacht + met_maatregel(dag) +
           met_maatregel(av) + met_maatregel(nacht);
  };
  const std::string op10 = regel(" 10.00", "  78.80", "  72.00", "  68.00", "  75.79", "  68.99", "  64.99");
  const std::string op0 = regel("  0.00", "  81.81", "  75.01", "  71.01", "  78.80", "  72.00", "  68.00");
  struct Geval {
    std::string fixture;
    std::string regel;
  };
  const std::vector<Geval> gevallen = {{"afgeleid.inp", op10}, {"eigen.inp", op10}, {"knooppunt.inp", op0}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.fixture);
    NieuweMap();
    Kopieer("maaiveld/" + g.fixture, "model.inp");
    EXPECT_EQ(Draai("model.inp").code, 0);
    const std::vector<std::string> wnh = Regels(map_ / "model.WNH");
    ASSERT_EQ(wnh.size(), 9u);
    EXPECT_EQ(wnh[8], g.regel);
  }
}

// The comma-separated fields of the receiver lines of a ".WNH" file (up to
// the next section), from field `van` (0 for the first) on.
std::vector<std::vector<std::string>> Ontvangervelden(const std::vector<std::string>& wnh, std::size_t van) {
  std::vector<std::vector<std::string>> rijen;
  for (std::size_t i = 8; i < wnh.size() && wnh[i].rfind('[', 0) != 0; ++i) {
    std::vector<std::string> velden;
    std::size_t b = 0;
    for (std::size_t e; (e = wnh[i].find(',', b)) != std::string::npos; b = e + 1) velden.push_back(wnh[i].substr(b, e - b));
    velden.push_back(wnh[i].substr(b));
    rijen.emplace_back(velden.begin() + static_cast<std::ptrdiff_t>(std::min(van, velden.size())), velden.end());
  }
  return rijen;
}

// The model with every node's height and ground height raised by `dz` m
// (columns 27-36 and 37-46 of the COORDINATEN records).
std::string Verhoogd(const std::string& model, double dz) {
  std::string uit;
  bool knopen = false;
  for (std::size_t b = 0, e; (e = model.find('\n', b)) != std::string::npos; b = e + 1) {
    std::string r = model.substr(b, e - b);
    if (r.rfind("COORDINATEN", 0) == 0) {
      knopen = true;
    } else if (!r.empty() && r[0] != ' ') {
      knopen = false;
    } else if (knopen && r.size() >= 46) {
      char velden[32];
      std::snprintf(velden, sizeof velden, "%10.2f%10.2f", std::stod(r.substr(26, 10)) + dz, std::stod(r.substr(36, 10)) + dz);
      r.replace(26, 20, velden);
    }
    uit += r + "\n";
  }
  return uit;
}

// Raising a whole site changes no level: source 1 m and receiver 2 m above
// ground, 20 m apart, on hard and on soft ground, and behind a screen in five
// height variants, with every node 50 m higher. Only the printed ground
// height moves.
TEST_F(Programma, HoogtedatumVeranderdGeenNiveau) {
  for (const std::string fixture : {"hoogte/dichtbij_hard.inp", "hoogte/dichtbij_zacht.inp", "niveau/m1_scherm_zacht.inp"}) {
    SCOPED_TRACE(fixture);
    NieuweMap();
    const std::string model = LeesBytes(Fixture(fixture));
    SchrijfBytes(map_ / "laag.inp", model);
    SchrijfBytes(map_ / "hoog.inp", Verhoogd(model, 50.0));
    ASSERT_EQ(Draai("laag.inp").code, 0);
    ASSERT_EQ(Draai("hoog.inp").code, 0);
    const auto laag = Ontvangervelden(Regels(map_ / "laag.WNH"), 6);
    const auto hoog = Ontvangervelden(Regels(map_ / "hoog.WNH"), 6);
    ASSERT_FALSE(laag.empty());
    ASSERT_EQ(laag.size(), hoog.size());
    for (std::size_t i = 0; i < laag.size(); ++i) {
      ASSERT_GT(laag[i].size(), 1u);
      ASSERT_EQ(hoog[i].size(), laag[i].size());
      EXPECT_EQ(hoog[i][0], " 50.00");
      EXPECT_EQ(std::vector<std::string>(hoog[i].begin() + 1, hoog[i].end()),
                std::vector<std::string>(laag[i].begin() + 1, laag[i].end()));
    }
  }
}

// A mobile source contributes for the time its traffic gives: doubling the
// passages in every period adds 10 lg 2 = 3.01 dB to the A-weighted level of
// every period at a receiver beside its route; a hundred times as many add
// 20.00 dB. The shares stay below 1 (1000 passages at 15 km/h over parts of
// 10 m: 0.056, 0.167 and 0.083).
TEST_F(Programma, PassagesVanEenMobieleBron) {
  const std::string model = LeesBytes(Fixture("niveau/mobiel_passages.inp"));
  // The three passage fields (columns 41-58) and the speed after them.
  const std::string tien = "    10    10    10    15";
  ASSERT_NE(model.find(tien), std::string::npos);
  auto niveaus = [&](int passages) {
    std::string veld = std::to_string(passages);
    veld.insert(0, 6 - veld.size(), ' ');
    std::string m = model;
    m.replace(m.find(tien), tien.size(), veld + veld + veld + "    15");
    NieuweMap();
    SchrijfBytes(map_ / "model.inp", m);
    EXPECT_EQ(Draai("model.inp").code, 0);
    const auto rijen = Ontvangervelden(Regels(map_ / "model.WNH"), 0);
    std::vector<double> l;
    // Fields 7, 17 and 27: the A-weighted level of the day, evening and night.
    if (rijen.size() == 1 && rijen[0].size() > 27)
      for (std::size_t veld_nr : {7, 17, 27}) l.push_back(std::stod(rijen[0][veld_nr]));
    return l;
  };
  const std::vector<double> l10 = niveaus(10), l20 = niveaus(20), l40 = niveaus(40), l1000 = niveaus(1000);
  ASSERT_EQ(l10.size(), 3u);
  ASSERT_EQ(l20.size(), 3u);
  ASSERT_EQ(l40.size(), 3u);
  ASSERT_EQ(l1000.size(), 3u);
  for (std::size_t p = 0; p < 3; ++p) {
    SCOPED_TRACE(p + 1);
    EXPECT_NEAR(l20[p] - l10[p], 3.01, 0.02);
    EXPECT_NEAR(l40[p] - l20[p], 3.01, 0.02);
    // Two levels printed to 0.01 dB.
    EXPECT_NEAR(l1000[p] - l10[p], 20.00, 0.0101);
  }
}

// No result file of an earlier run passes for this run's result: the
// receiver result file is written anew also when the version check stops the
// run, and grid and receiver-row files that the run does not write are gone.
TEST_F(Programma, GeenResultatenVanEenEerdereRun) {
  for (const std::string fixture : {"versie7.inp", "nul_bytes.inp", "programma_geldig.inp"}) {
    SCOPED_TRACE(fixture);
    NieuweMap();
    Kopieer(fixture, "model.inp");
    for (const char* naam : {"model.WNH", "model.rst", "model.rai", "model.uit"}) SchrijfBytes(map_ / naam, "oud\r\n");
    Draai("model.inp");
    const std::vector<std::string> wnh = Regels(map_ / "model.WNH");
    ASSERT_FALSE(wnh.empty());
    EXPECT_EQ(wnh[0], "Galmkern Zaruzidav  KT.1.2.0            ");
    EXPECT_NE(Regels(map_ / "model.uit").at(0), "oud");
    EXPECT_FALSE(Bestaat("model.rst"));
    EXPECT_FALSE(Bestaat("model.rai"));
  }
}

// Files that another run holds are neither emptied nor removed: the run goes
// on without its receiver result file, and ends as a failure.
TEST_F(Programma, ResultaatbestandenInGebruikBijEenAndereRun) {
  Kopieer("programma_geldig.inp", "model.inp");
  SchrijfBytes(map_ / "model.WNH", "andere run\r\n");
  SchrijfBytes(map_ / "model.rst", "andere run\r\n");
  platform::TekstLezer wnh;
  platform::TekstLezer rst;
  ASSERT_TRUE(wnh.Open((map_ / "model.WNH").string(), true));
  ASSERT_TRUE(rst.Open((map_ / "model.rst").string(), true));
  const Uitkomst u = Draai("model.inp");
  EXPECT_EQ(u.code, 1);  // a run without its result is no success
  EXPECT_EQ(u.fout, Console({"bestand xxx.WNH kan niet worden geopend", "model.WNH"}));
  EXPECT_EQ(LeesBytes(map_ / "model.WNH"), "andere run\r\n");
  EXPECT_EQ(LeesBytes(map_ / "model.rst"), "andere run\r\n");
  VerwachtSlotteksten(u.uit);
}

// A multi-threaded run notes in the listing that it writes no tables there.
TEST_F(Programma, MulticoreNotitieInLijst) {
  Kopieer("meerdere_threads.inp", "model.inp");
  const Uitkomst u = Draai("model.inp");
  EXPECT_EQ(u.code, 0);
  const std::vector<std::string> lijst = Regels(map_ / "model.uit");
  ASSERT_GE(lijst.size(), 2u);
  EXPECT_EQ(lijst[lijst.size() - 2], "");
  EXPECT_EQ(lijst.back(), " In geval van multicore berekening wordt geen printeruitvoer geschreven.");
}

// A grid name that is also the listing's is not removed with the grid file.
TEST_F(Programma, RasternaamGelijkAanLijstBlijft) {
  Kopieer("programma_geldig.inp", "model.inp");
  const Uitkomst u = Draai("model.inp lijst.txt lijst.txt");
  EXPECT_EQ(u.code, 0);
  ASSERT_TRUE(Bestaat("lijst.txt"));
  EXPECT_GT(fs::file_size(map_ / "lijst.txt"), 0u);
}

// A grid name that is also the name of another result file: a run that
// writes neither file leaves no file of an earlier run under that name, and
// a file that the run does write stays.
TEST_F(Programma, RasternaamGelijkAanAnderResultaatbestand) {
  struct Geval {
    std::string argumenten;
    std::string naam;
    std::string eersteRegel;  // empty: the file is gone
  };
  const std::vector<Geval> gevallen = {
      {"model.inp lijst.uit model.rai", "model.rai", ""},
      {"model.inp lijst.uit ./model.rai", "model.rai", ""},
      {"model.inp lijst.uit model.WNH", "model.WNH", "Galmkern Zaruzidav  KT.1.2.0            "},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.argumenten);
    NieuweMap();
    Kopieer("programma_geldig.inp", "model.inp");
    SchrijfBytes(map_ / g.naam, "oud\r\n");
    const Uitkomst u = Draai(g.argumenten);
    EXPECT_EQ(u.code, 0);
    if (g.eersteRegel.empty()) {
      EXPECT_FALSE(Bestaat(g.naam));
    } else {
      EXPECT_EQ(Regels(map_ / g.naam).at(0), g.eersteRegel);
    }
    EXPECT_GT(fs::file_size(map_ / "lijst.uit"), 0u);
  }
}

TEST_F(Programma, UitvoernaamIsInvoerWordtGeweigerd) {
  struct Geval {
    std::string invoer;
    std::string argumenten;
    std::string symbool = {};  // a symbolic link to the input, when named
  };
  const std::vector<Geval> gevallen = {
      {"model.inp", "model.inp ./model.inp"},
      {"model.inp", "model.inp lijst.uit model.inp"},
      {"model.inp", "model.inp koppeling.uit"},  // a hard link to the input
      {"model.WNH", "model.WNH"},
      {"model.uit", "model.uit"},
      {"FOUTEN.txt", "FOUTEN.txt"},
      {"model.inp", "model.inp symbool.uit", "symbool.uit"},
      {"model.inp", "model.inp lijst.uit symbool.rst", "symbool.rst"},
      {"model.inp", "model.inp", "model.WNH"},  // the derived name links to the input
      {"model.inp", "--calc=no model.inp", "model.rai"},
  };
  const std::string model = LeesBytes(Fixture("programma_geldig.inp"));
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.argumenten);
    NieuweMap();
    Kopieer("programma_geldig.inp", g.invoer);
    fs::create_hard_link(map_ / g.invoer, map_ / "koppeling.uit");
    if (!g.symbool.empty()) fs::create_symlink(g.invoer, map_ / g.symbool);
    const Uitkomst u = Draai(g.argumenten);
    EXPECT_EQ(u.code, 2);
    EXPECT_EQ(u.fout.find(" uitvoerbestand is gelijk aan het invoerbestand: "), 0u) << u.fout;
    EXPECT_EQ(LeesBytes(map_ / g.invoer), model);
    EXPECT_FALSE(Bestaat("lijst.uit"));
    if (g.invoer != "model.WNH" && g.symbool != "model.WNH") {
      EXPECT_FALSE(Bestaat("model.WNH"));
    }
  }
}

// The lock that a run keeps on its model, taken here as the program takes
// it: a second run is refused before it opens or makes any file.
TEST_F(Programma, InvoerInGebruikBijEenAndereRun) {
  Kopieer("programma_geldig.inp", "model.inp");
  SchrijfBytes(map_ / "model.uit", "lijst van de andere run\r\n");
  platform::TekstLezer andere;
  ASSERT_TRUE(andere.Open((map_ / "model.inp").string(), true));
  const Uitkomst u = Draai("model.inp");
  EXPECT_EQ(u.code, 1);
  EXPECT_EQ(u.fout, Console({"het model wordt door een ander proces doorgerekend: model.inp"}));
  VerwachtSlotteksten(u.uit);
  EXPECT_EQ(LeesBytes(map_ / "model.uit"), "lijst van de andere run\r\n");
  EXPECT_FALSE(Bestaat("model.WNH"));
  EXPECT_FALSE(Bestaat("FOUTEN.txt"));
  EXPECT_FALSE(Bestaat(".uit"));
}

// A directory named as the input exists but cannot be opened as one: the run
// ends before reading and leaves no result file, neither beside the
// directory nor in the working directory.
TEST_F(Programma, MapAlsInvoerKanNietWordenGeopend) {
  fs::create_directories(map_ / "model.d");
  const Uitkomst u = Draai("model.d");
  EXPECT_EQ(u.code, 2);
  EXPECT_EQ(u.fout, Console({"invoerbestand kan niet worden geopend"}));
  VerwachtSlotteksten(u.uit);
  EXPECT_EQ(u.uit.find("Inlezen rekenbestand"), std::string::npos);
  for (const char* naam : {"model.WNH", "model.uit", ".WNH", ".uit"}) EXPECT_FALSE(Bestaat(naam)) << naam;
}

// The base of the result names is the input's path without the extension of
// its file name; a "." in a directory name is no extension. An input reached
// through a symbolic link has its results beside the link.
TEST_F(Programma, ResultatenNaastDeInvoer) {
  struct Geval {
    std::string invoer;      // the file as copied
    std::string argument;    // the name on the command line
    std::string stam;        // the expected base of the result names
  };
  const std::vector<Geval> gevallen = {
      {"map.d/model", "map.d/model", "map.d/model"},
      {"a.b/c.d/m.x.inp", "a.b/c.d/m.x.inp", "a.b/c.d/m.x"},
      {"a.b/model.", "a.b/model.", "a.b/model"},
      {"echt/model.inp", "link.d/naam.inp", "link.d/naam"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.argument);
    NieuweMap();
    Kopieer("programma_geldig.inp", g.invoer);
    if (g.argument != g.invoer) {
      fs::create_directories(map_ / "link.d");
      fs::create_symlink(fs::path("..") / g.invoer, map_ / g.argument);
    }
    const Uitkomst u = Draai(g.argument);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(Regels(map_ / (g.stam + ".WNH")).at(0), "Galmkern Zaruzidav  KT.1.2.0            ");
    EXPECT_GT(fs::file_size(map_ / (g.stam + ".uit")), 0u);
    for (const char* naam : {".WNH", ".uit", "map.WNH", "map.uit", "a.WNH", "a.b/c.WNH", "echt/model.WNH"})
      EXPECT_FALSE(Bestaat(naam)) << naam;
  }
}

// A full disk: the listing and the receiver result file are opened but
// nothing reaches them. Each failure is a line naming the file and the
// system's reason, and the run is no success.
TEST_F(Programma, VolleSchijfIsGeenSucces) {
  Kopieer("programma_geldig.inp", "model.inp");
  const Uitkomst u = DraaiOpVolleSchijf("model.inp");
  EXPECT_EQ(u.code, 1) << u.fout;
  EXPECT_NE(u.fout.find(" schrijven mislukt: model.uit: File too large\n"), std::string::npos) << u.fout;
  EXPECT_NE(u.fout.find(" schrijven mislukt: model.WNH: File too large\n"), std::string::npos) << u.fout;
  // The same run with room on the disk succeeds.
  EXPECT_EQ(Draai("model.inp").code, 0);
}

// A listing file that cannot be opened: the text and the name on standard
// error, and the run is no success.
TEST_F(Programma, LijstDieNietOpentIsGeenSucces) {
  Kopieer("programma_geldig.inp", "model.inp");
  fs::create_directory(map_ / "lijst.d");
  const Uitkomst u = Draai("model.inp lijst.d");
  EXPECT_EQ(u.code, 1);
  EXPECT_EQ(u.fout, Console({"bestand kan niet worden geopend", "lijst.d"}));
  EXPECT_EQ(Regels(map_ / "model.WNH").at(0), "Galmkern Zaruzidav  KT.1.2.0            ");
}

// A device as the model, named or behind a link, cannot be opened: the run
// ends at once with code 2 and the results of an earlier run stay as they
// were.
TEST_F(Programma, ApparaatAlsInvoerWordtGeweigerd) {
  for (const std::string naam : {"/dev/zero", "model.inp"}) {
    SCOPED_TRACE(naam);
    NieuweMap();
    fs::create_symlink("/dev/zero", map_ / "model.inp");
    for (const char* oud : {"model.WNH", "model.uit", "FOUTEN.txt"}) SchrijfBytes(map_ / oud, "oud\r\n");
    const Uitkomst u = Draai(naam);
    EXPECT_EQ(u.code, 2);
    EXPECT_EQ(u.fout, Console({"invoerbestand kan niet worden geopend"}));
    for (const char* oud : {"model.WNH", "model.uit", "FOUTEN.txt"}) EXPECT_EQ(LeesBytes(map_ / oud), "oud\r\n") << oud;
  }
}

// A symbolic link named as a result file is replaced by the file; what it
// points to is never written.
TEST_F(Programma, KoppelingAlsResultaatWordtVervangen) {
  Kopieer("programma_geldig.inp", "model.inp");
  SchrijfBytes(map_ / "doel.txt", "blijft\r\n");
  for (const char* naam : {"model.WNH", "model.uit", "FOUTEN.txt"}) fs::create_symlink("doel.txt", map_ / naam);
  const Uitkomst u = Draai("model.inp");
  EXPECT_EQ(u.code, 0) << u.fout;
  EXPECT_EQ(LeesBytes(map_ / "doel.txt"), "blijft\r\n");
  for (const char* naam : {"model.WNH", "model.uit", "FOUTEN.txt"}) EXPECT_FALSE(fs::is_symlink(map_ / naam)) << naam;
  EXPECT_EQ(Regels(map_ / "model.WNH").at(0), "Galmkern Zaruzidav  KT.1.2.0            ");
  EXPECT_GT(fs::file_size(map_ / "model.uit"), 0u);
}

// The level slots of a receiver follow the heights and variants the model
// uses: 80,000 receivers with two heights are read in well under 300 MB of
// memory (a fixed 23.5 kB per receiver took 1.9 GB).
TEST_F(Programma, GeheugenVoorVeelOntvangers) {
  constexpr int kOntvangers = 80000;
  std::string model = "Veel ontvangers\r\nTwee hoogten\r\nEen variant\r\nVERSIE\r\n8\r\nCOORDINATEN\r\n";
  char regel[160];
  for (int i = 1; i <= kOntvangers; ++i) {
    std::snprintf(regel, sizeof regel, "%6d%10.2f%10.2f%10.2f%10.2f\r\n", i, 1.5 * (i % 400), 1.5 * (i / 400), 0.0, 0.0);
    model += regel;
  }
  // One source away from the receivers, as the checks ask for.
  std::snprintf(regel, sizeof regel, "%6d%10.2f%10.2f%10.2f%10.2f\r\n", kOntvangers + 1, -50.0, -50.0, 0.0, 0.0);
  model += regel;
  std::snprintf(regel, sizeof regel, "BRONNEN\r\n%6d   0  Bron                   100   100   100 1 0 0   2.0\r\n",
                kOntvangers + 1);
  model += regel;
  model += "   0 360   80.0   80.0   80.0   80.0   80.0   80.0   80.0   80.0   80.0\r\n";
  model += "WAARNEEMPUNTEN\r\n";
  for (int i = 1; i <= kOntvangers; ++i) {
    std::snprintf(regel, sizeof regel, "%6d%4d  %-20s%6.1f%6.1f\r\n", i, 1, ("wnp " + std::to_string(i)).c_str(), 1.5, 4.5);
    model += regel;
  }
  model += "END\r\n";
  SchrijfBytes(map_ / "model.inp", model);
  // Read and checked only: the memory of the receivers is what counts here,
  // not 160,000 levels (minutes in the sanitizer build).
  const Uitkomst u = Draai("model.inp --calc=no", kKleineQuarantaine);
  EXPECT_EQ(u.code, 0) << u.fout;
  struct rusage gebruik {};
  ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &gebruik), 0);
  const long piekMB = gebruik.ru_maxrss / 1024;
  RecordProperty("piek_MB", std::to_string(piekMB));
  EXPECT_LT(piekMB, kPiekGrensMB);
}

}  // namespace
