// The check stage as a run shows it: its console lines, the error end, and
// the message lines that small models give in the receiver result file.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/bestand_hulp.h"
#include "tests/industrial/programma_hulp.h"

namespace {

using programmatest::Console;
using programmatest::Meldregel;
using programmatest::Programma;
using programmatest::Regels;
using programmatest::Uitkomst;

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
  const std::string dak = Meldregel(3, 2623, k2623, "bebouwing", "     1", "BEB-01");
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
       {Meldregel(2, 2885, "aantal stappen in X- of Y-richting raster nul of negatief", "raster", "     1", "RST-01"),
        Meldregel(2, 2888, "ongeldig start en/of stop punt", "raster", "     1", "RST-01"),
        Meldregel(2, 2886, "stapgrootte in X- of Y-richting raster nul of negatief", "raster", "     1", "RST-01")}},
      // No grid and the only receiver switched off: a number the message
      // table lacks, reported as unknown, about no object.
      {"geen_punten.inp", 1, {Meldregel(2, 9999, "onbekende fout.", "invoerbestand", "      ", "")}},
      // Screen types 3 and 4 are warnings, 6 an error.
      {"schermtypen.inp",
       1,
       {Meldregel(3, 2317, "type scherm onjuist, wordt als scherp scherm berekend", "scherm", "     1", "SCH-3"),
        Meldregel(3, 2316, "type scherm onjuist, wordt overgeslagen", "scherm", "     2", "SCH-4"),
        Meldregel(2, 2313, "type scherm onjuist", "scherm", "     3", "SCH-6")}},
      // Source type 4, height 0 on a node with z = zmv, ground type 2.
      {"brontypen.inp",
       1,
       {Meldregel(2, 2812, "type bron onjuist", "bron", "     1", "BRON-T4"),
        Meldregel(2, 2813, "geen hoogte voor bronpunt opgegeven", "bron", "     2", "BRON-H0"),
        Meldregel(2, 2814, "type bodemgesteldheid bron onjuist", "bron", "     3", "BRON-B2")}},
      // One node of a closed built-up area at 10.05 m, on its second and
      // third segment: each segment's highest node and the node itself.
      {"dak_niet_plat.inp", 0, {dak, dak, dak, dak}},
      // On the first segment it sets the reference: segment 1 node 2;
      // segments 2 and 3 their height and both nodes; segment 4 its node 1.
      {"dak_eerste_segment.inp", 0, {dak, dak, dak, dak, dak, dak, dak, dak}},
      // 1 cm higher passes.
      {"dak_plat.inp", 0, {}},
      // A mobile source: 9001 passages in the day make every part operate
      // in the day; 9000 make no part operate in any period.
      {"mobiel.inp", 0, {}},
      {"mobiel_stil.inp",
       1,
       {Meldregel(2, 2815, "geen bronnen met positieve bedrijfsduur", "bron", "      ", "")}},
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

}  // namespace
