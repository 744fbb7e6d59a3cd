/*
 * Tests the industrial input reader on fixture files and on small models written by the tests. A
 * run opens the model, checks its version, reads the blocks and adds up a checksum; the tests then
 * look at the fault switch, the object counts, the tables and the exact listing lines. Reader
 * state is global, so the base class clears it around each test, and a test with several runs
 * calls TearDown and SetUp between them. Meldingen closes the listing, so it is called last in a
 * run that is still to write messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/industrial/invoer_hulp.h"

namespace {

using namespace gkn_wri_mod;
using invoertest::Fixture;
using invoertest::Knoop;
using invoertest::Tot;

class Invoer : public invoertest::Invoertest {};

// The listing puts such a line with the kind and type before the message itself. In these tests
// types 1 and 2 are faults that set swits.lfout; type 3 is a warning that lets the reading go on.
const std::string kTypeFout1 = " Foutmelding type    1";
const std::string kTypeFout2 = " Foutmelding type    2";
const std::string kTypeWaarschuwing3 = " Waarschuwing type    3";

// Four nodes after the title lines, in lines 4 to 8.
std::vector<std::string> VierKnopen() {
  return {"Titel", "Titel 2", "Titel 3", "COORDINATEN", Knoop(1, "1.0", "0.0"), Knoop(2, "2.0", "0.0"),
          Knoop(3, "3.0", "0.0"),
          Knoop(4, "4.0", "0.0")};
}

// Takes the first list by value, so it can be extended and returned without changing the caller's.
std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Invoer, Versiecontrole) {
  struct Geval {
    const char* naam;
    std::vector<std::string> regels;
    std::vector<std::string> meldingen;
  };
  const std::string k1006 =
      Tot("  1006   minimaal versie 8 van inverbestand nodig,  invoerbestand       ,  regel nr      5");
  // Lines starting with "-" are skipped as comment, and of "  8, 1996" only the number before the
  // comma counts. A number that is not whole, 8.5, is a fault and is followed by the record itself
  // and an empty line, while letters pass without a message.
  const Geval gevallen[] = {
      {"versie 8", {"T1", "T2", "T3", "VERSIE", "8"}, {}},
      {"versie 7", {"T1", "T2", "T3", "VERSIE", "7"}, {kTypeFout1, k1006}},
      {"na commentaar", {"T1", "T2", "T3", "VERSIE", "- eerst uitleg", "-", "  8, 1996"}, {}},
      {"geen versieblok", {"T1", "T2", "T3", "COORDINATEN", Knoop(1, "1.0", "1.0")}, {}},
      // A VERSIE line among the title lines is a title line: no version test.
      {"versie als titel", {"T1", "VERSIE", "7"}, {}},
      // A blank line ends the VERSIE block before its value.
      {"leeg voor waarde", {"T1", "T2", "T3", "VERSIE", "", "7"}, {}},
      // Letters make the line unreadable, which ends the VERSIE block too.
      {"letters", {"T1", "T2", "T3", "VERSIE", "acht"}, {}},
      {"geen geheel getal",
       {"T1", "T2", "T3", "VERSIE", "8.5"},
       {kTypeFout1, Tot("  1001   fout bij inlezen invoerbestand,  invoerbestand       ,  regel nr      5"),
        " " + Tot("8.5"), ""}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A fresh run for each case: the fault switch and the listing would otherwise carry over from
    // the case before.
    TearDown();
    SetUp();
    ASSERT_TRUE(industrie::invoer.Open(Bestand(g.regels)));
    // Only the version check is called and not Lees, because most of these models have no nodes
    // and the full reader would add messages of its own.
    read_text_version();
    EXPECT_EQ(swits.lfout, !g.meldingen.empty());
    EXPECT_EQ(Meldingen(), g.meldingen);
  }
}

TEST_F(Invoer, VersieBovenGrensVanFixture) {
  // The version fault makes Lees skip leesin, which is why the node table must not exist
  // afterwards.
  Lees(Fixture("versie7.inp"));
  EXPECT_TRUE(swits.lfout);
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{
                             kTypeFout1,
                             Tot("  1006   minimaal versie 8 van inverbestand nodig,  invoerbestand       ,  regel nr      5")}));
  EXPECT_FALSE(cord.Bestaat());
}

// The version check passes a file without a VERSIE block, so here it is leesin that finds the
// model empty, before it makes the node table.
TEST_F(Invoer, TweeRegelsZijnGeenModel) {
  Lees(Fixture("leeg.inp"));
  EXPECT_TRUE(swits.lfout);
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{kTypeFout2, Tot("  1004   invoerbestand is leeg,  invoerbestand       ")}));
  EXPECT_FALSE(cord.Bestaat());
}

// Each fault file gives exactly these listing lines after the page header.
TEST_F(Invoer, MeldingenVanFoutbestanden) {
  struct Geval {
    const char* bestand;
    std::vector<std::string> meldingen;
  };
  // A rejected record is repeated in the listing after one blank, at its full 160 columns; an
  // empty line follows it.
  auto record = [](const std::string& tekst) { return " " + Tot(tekst); };
  // Each file gives one message: the faults stop the reading at the first. NaN and Inf are refused
  // as format faults just like 1.2.3. In the Inf record 18 columns and 102 blanks put TANK1 at
  // column 121.
  const Geval gevallen[] = {
      {"onleesbaar.inp",
       {kTypeFout1, Tot("  1003   onbekende bloknaam gevonden,  invoerbestand       ,  regel nr     11"), record("XYZ"), ""}},
      {"getal_fout.inp",
       {kTypeFout1, Tot("  1002   leesfout invoer (format),  invoerbestand       ,  regel nr      9"),
        record("     5     1.2.3       0.0"), ""}},
      {"nan.inp",
       {kTypeFout1, Tot("  1002   leesfout invoer (format),  invoerbestand       ,  regel nr      9"),
        record("     5       1.0       NaN"), ""}},
      {"inf.inp",
       {kTypeFout1, Tot("  1002   leesfout invoer (format),  invoerbestand       ,  regel nr     10"),
        record("     1         Inf" + std::string(102, ' ') + "TANK1"), ""}},
      {"knoop_buiten_bereik.inp",
       {kTypeFout2, Tot("  2202   nr hoekpunt gebouw buiten bereik,  gebouw       ,  hoekpunt nr     30")}},
      {"kenmerk_mist.inp",
       {kTypeWaarschuwing3, Tot("  2003   Kenmerk van object mist,  regel     10"), record("     2         5.0"), ""}},
      {"capaciteit.inp",
       {kTypeFout2,
        Tot("  2001   aantal objecten ligt buiten bereik gescande waarde,  blok :      9,  regel:      1")}},
      {"srm2.inp", {kTypeFout1, Tot("  2952   Alleen mogelijk om met SRMII te rekenen.,  invoerbestand       ")}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.bestand);
    TearDown();
    SetUp();
    Lees(Fixture(g.bestand));
    EXPECT_EQ(Meldingen(), g.meldingen);
  }
}

// After the warning both tanks are stored, the first with a blank label. After the node number
// fault the switch is set and the building is not counted.
TEST_F(Invoer, FoutStoptHetLezenMaarKenmerkNiet) {
  Lees(Fixture("kenmerk_mist.inp"));
  EXPECT_FALSE(swits.lfout);
  ASSERT_EQ(ntalt, 2);
  EXPECT_TRUE(tank[1].kenmerk.IsBlanko());
  EXPECT_EQ(tank[2].kenmerk, "TANK2");

  TearDown();
  SetUp();
  Lees(Fixture("knoop_buiten_bereik.inp"));
  EXPECT_TRUE(swits.lfout);
  EXPECT_EQ(ntalg, 0);
}

TEST_F(Invoer, Titelregels) {
  // 10 + 50 + 10 = 70 characters, ten more than a title keeps. The b's must disappear, and the 60
  // kept columns are filled with blanks to 78.
  const std::string lang = "1234567890" + std::string(50, 'a') + "bbbbbbbbbb";
  ASSERT_TRUE(industrie::invoer.Open(Bestand({lang, "Tweede", "COORDINATEN", Knoop(1, "1", "1")})));
  ltext();
  EXPECT_EQ(itext[1].str(), Tot(lang.substr(0, 60), 78));
  EXPECT_EQ(itext[2].str(), Tot("Tweede", 78));
  // ltext fills the third title even when that line is a block keyword. icc then equals the number
  // of lines before the keyword, 2.
  EXPECT_EQ(itext[3].str(), Tot("COORDINATEN", 78));
  EXPECT_EQ(icc, 2);
}

// A keyword among the title lines starts its block there, and line numbers
// in messages stay those of the file.
TEST_F(Invoer, BlokwoordAlsTweedeTitelregel) {
  const std::string gebouw5 = "     1     2     3     4     5";
  Lees(Bestand({"T1", "COORDINATEN", Knoop(1, "1.0", "0.0"), Knoop(2, "2.0", "0.0"), Knoop(3, "3.0", "0.0"),
                Knoop(4, "4.0", "0.0"), Knoop(5, "5.0", "0.0"), "GEBOUWEN", gebouw5}));
  EXPECT_EQ(itext[2], "COORDINATEN");
  EXPECT_EQ(itext[3], "COORDINATEN");
  EXPECT_EQ(ntknp, 5);
  EXPECT_EQ(ntalk, 5);
  EXPECT_EQ(cord[5].ix, 501);
  EXPECT_EQ(Meldingen(),
            (std::vector<std::string>{kTypeFout2, Tot("  2201   aantal hoekpunten gebouw onjuist,  gebouw       ,  regel nr      9")}));
}

// Here the nodes follow the titles without a COORDINATEN line. The expected counts fit a count
// that rises by one for each node and is raised to the node's number if that is larger: 10 gives
// 10, then 5 gives 11, while 1, 2, 3 give 3.
TEST_F(Invoer, VoorscanTeltKnopenEnSegmenten) {
  Lees(Bestand({"T", "T", "T", Knoop(10, "1", "1"), Knoop(5, "2", "2"), "BODEMLIJNEN", "     0     2     1",
                "SCHERMEN", "     1     2     0     3", "     0     0"}));
  EXPECT_EQ(ntknp, 11);
  // A zero is no node: the line joins nodes 2 and 1, which makes one segment.
  EXPECT_EQ(ntbod, 1);
  // 2 segments, and -1 for the screen without nodes: the first record
  // already runs out of room.
  EXPECT_EQ(ntsch, 1);
  EXPECT_EQ(ntalb, 1);
  EXPECT_EQ(ntals, 1);
  EXPECT_TRUE(swits.lfout);

  TearDown();
  SetUp();
  Lees(Bestand({"T", "T", "T", Knoop(1, "1", "1"), Knoop(2, "2", "2"), Knoop(3, "3", "3")}));
  EXPECT_EQ(ntknp, 3);
  EXPECT_FALSE(swits.lfout);
}

// A blank line between blocks is a fault that ends the reading, so the tank after it is not
// counted.
TEST_F(Invoer, BlankoRegel) {
  Lees(Bestand(Plus(VierKnopen(), {"", "TANKS", "     1           5.0"})));
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{
                             kTypeFout1, Tot("  1005   blanko regel aangetroffen,  invoerbestand       ,  regel nr      9")}));
  EXPECT_EQ(ntalt, 0);

  // After END nothing is read: a blank line there is no fault.
  TearDown();
  SetUp();
  Lees(Bestand(Plus(VierKnopen(), {"END", "", "X"})));
  EXPECT_FALSE(swits.lfout);
  EXPECT_EQ(ntalk, 4);
}

// The source announces two sub-sources in columns 51 and 52, but the file ends after one. The run
// is faulty, and the one that was present is not counted either.
TEST_F(Invoer, BronEindigtVoorZijnDeelbronnen) {
  const std::string bron = invoertest::Record({{1, "     1"}, {13, "Bron"}, {33, "   100"}, {51, " 2"}, {121, "B1"}});
  Lees(Bestand(Plus(VierKnopen(), {"BRONNEN", bron, "   0 360   80.0"})));
  EXPECT_TRUE(swits.lfout);
  EXPECT_EQ(ntaldb, 0);
}

// Checksum: the byte values of the first 80 columns of every line, blanks
// filling short lines. "abc": 97 + 98 + 99 + 77 x 32 = 2758; "\xE9":
// 233 + 79 x 32 = 2761; 90 times "x": 80 x 120 = 9600.
TEST_F(Invoer, Controlegetal) {
  struct Geval {
    const char* bestand;
    std::int32_t som;
  };
  // Both files must give the same sum, so the line ends, LF or CR LF, do not count.
  for (const Geval& g : {Geval{"som_lf.inp", 2758 + 2761 + 9600}, Geval{"som_crlf.inp", 2758 + 2761 + 9600}}) {
    SCOPED_TRACE(g.bestand);
    ASSERT_TRUE(industrie::invoer.Open(Fixture(g.bestand)));
    // The checksum works on the open file alone; the lines need not form a model.
    inv_chk_sum();
    EXPECT_EQ(var.ichksum, g.som);
    industrie::invoer.Sluit();
  }
  ASSERT_TRUE(industrie::invoer.Open(Bestand({"abc", "abc", "abc"})));
  inv_chk_sum();
  // 3 * 2758 = 8274. No new run was started since the files above, so this also shows that each
  // call starts its sum at zero.
  EXPECT_EQ(var.ichksum, 8274);
}

TEST_F(Invoer, ControlegetalLooptRond) {
  // 110000 lines of 80 bytes 0xFF add up to 2244000000, past 2^31 - 1.
  std::vector<std::string> regels(110000, std::string(80, '\xFF'));
  ASSERT_TRUE(industrie::invoer.Open(Bestand(regels)));
  inv_chk_sum();
  // Worked out in 64 bits, where it does not overflow.
  const std::uint64_t som = 110000ull * 80 * 255;
  // The sum keeps its low 32 bits, read as a signed number: 2244000000 - 4294967296 = -2050967296.
  EXPECT_EQ(var.ichksum, static_cast<std::int32_t>(static_cast<std::uint32_t>(som)));
}

TEST_F(Invoer, VoorbeeldmodelZonderMeldingen) {
  // The path climbs from the fixture folder to the project's examples; Fixture keeps only the file
  // name for its copy.
  Lees(Fixture("../../../examples/industrie.inp"));
  EXPECT_FALSE(swits.lfout);
  EXPECT_FALSE(lerr[8]);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{});
  EXPECT_EQ(ntalg, 2);
  EXPECT_EQ(ianbr, 2);
  EXPECT_EQ(ntaldb, 3);
  EXPECT_EQ(ntalrs, 1);
  EXPECT_EQ(ntalw, 2);
  EXPECT_EQ(ntalmb, 1);
  EXPECT_EQ(nopt, 2);
}

}  // namespace
