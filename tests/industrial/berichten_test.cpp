/*
 * Checks what process_err does with a message by comparing its outputs with texts built here: the
 * listing file with its page headers, the console, and the row of quoted fields in the scratch
 * file. The fixture starts a fresh run before a test, since the message table, the flags and the
 * line count are globals that the tests share. A typical test fills the globals it needs, starts
 * capturing the console, reports, ends the capture and then reads the listing and the section
 * back. Reading the listing closes it, so the reporting has to come first.
 */
#include <gtest/gtest.h>
#include <omp.h>

#include <cstdio>
#include <string>
#include <vector>

#include "industrial/model/messages/err_mesg.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/process_err.h"
#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "tests/industrial/invoer_hulp.h"

namespace {

using namespace gkn_wri_mod;
using testhulp::Aaneen;
using testhulp::LeesBytes;
using testhulp::Tot;

std::string Blanko(std::size_t n) { return std::string(n, ' '); }

const std::string kTitel1 = "Fabriek Oost, nachtsituatie";
const std::string kTitel2 = "variant 2";
const std::string kTitel3 = "controleberekening";

// The header lines of the first page, each after one blank.
std::vector<std::string> EersteKop() {
  // The first page carries three titles, each cut or filled to 78 bytes, and an empty line; a
  // later page repeats just the first title.
  return {" " + Tot(kTitel1, 78), " " + Tot(kTitel2, 78), " " + Tot(kTitel3, 78), ""};
}

// Every test starts a run: defaults, message table, an empty listing file,
// an empty message scratch file and a single-threaded run.
class Berichten : public ::testing::Test {
 protected:
  void SetUp() override {
    invoertest::NieuweRun();
    // The page header takes its text from these titles, so they are in place before the first
    // message can start a page.
    itext[1] = kTitel1;
    itext[2] = kTitel2;
    itext[3] = kTitel3;
    listing_ = testhulp::TestBestand("berichten_") + ".uit";
    ASSERT_TRUE(lu_uit.Open(listing_, platform::SchrijfModus::Herschrijven));
  }
  void TearDown() override {
    lu_uit.Sluit();
    // A parallel run writes no listing or console lines, so a switch left on could spoil what runs
    // next in this process.
    swits.lmulticore = false;
  }

  std::string Listing() {
    // Closing comes before reading, so that lines still in the stream's buffer are in the file.
    lu_uit.Sluit();
    return LeesBytes(listing_);
  }
  static std::string Sectie() { return testhulp::LeesStroom(lu_scratch); }
  static void Start() { ::testing::internal::CaptureStdout(); }
  // Needs a Start before it. Tests that ignore the text call it too, because googletest allows one
  // capture at a time.
  static std::string Console() { return ::testing::internal::GetCapturedStdout(); }

  std::string listing_;
};

TEST_F(Berichten, FoutMetTweeWaardenInListingConsoleEnSectie) {
  id_wnh = "GEB0000012";
  Start();
  process_err(2, 2201, 12, 345);
  const std::string console = Console();

  // Values are right-aligned in six positions: after the blank that follows the label, 12 gets
  // four more blanks and 345 gets three.
  const std::string meld = Tot("  2201   aantal hoekpunten gebouw onjuist,  gebouw     12,  regel nr    345", 160);
  std::vector<std::string> listing = EersteKop();
  listing.push_back(" Foutmelding type    2");
  listing.push_back(meld);
  EXPECT_EQ(Listing(), Aaneen(listing, "\r\n"));
  EXPECT_EQ(console, Aaneen({" Foutmelding type    2", meld}, "\n"));

  const std::string sectie = "\"2\",\"  2201\",\"" + Tot("aantal hoekpunten gebouw onjuist", 80) + "\",\"" +
                             Tot("gebouw", 20) + "\",\"    12\",\"GEB0000012\"";
  // The fields with their quotes and commas take 4 + 9 + 83 + 23 + 9 + 12 = 140 bytes; 20 blanks
  // and the newline make a row of 161.
  ASSERT_EQ(sectie.size(), 140u);
  EXPECT_EQ(Sectie(), sectie + Blanko(20) + "\n");

  EXPECT_TRUE(swits.lfout);
  EXPECT_TRUE(swits.lmeld);
  EXPECT_TRUE(lerr[2]);
  EXPECT_TRUE(lerr[8]);
  EXPECT_FALSE(lerr[1]);
  // The message uses the label up; left filled, it could turn up in the next one.
  EXPECT_TRUE(id_wnh.IsBlanko());
  // The first message opens a page, which restarts the count, and then adds 3; the four header
  // lines are not counted.
  EXPECT_EQ(npreg, 3);
  EXPECT_EQ(nb, 1);
}

TEST_F(Berichten, RecordNaInvoermeldingen) {
  record = "GEBOUWEN        12   7   3";
  icc = 57;
  Start();
  process_err(3, 2003, 17);
  process_err(1, 1002, std::nullopt, icc);
  const std::string console = Console();

  const std::string echo = " " + Tot("GEBOUWEN        12   7   3", 160);
  const std::vector<std::string> regels = {
      " Waarschuwing type    3",
      Tot("  2003   Kenmerk van object mist,  regel     17", 160),
      echo,
      "",
      " Foutmelding type    1",
      Tot("  1002   leesfout invoer (format),  invoerbestand       ,  regel nr     57", 160),
      echo,
      ""};
  std::vector<std::string> listing = EersteKop();
  listing.insert(listing.end(), regels.begin(), regels.end());
  EXPECT_EQ(Listing(), Aaneen(listing, "\r\n"));
  EXPECT_EQ(console, Aaneen(regels, "\n"));
  EXPECT_TRUE(lerr[3]);
  EXPECT_TRUE(lerr[1]);
  // Each message wrote four lines here, yet the count is 2 x 3 = 6: the echo of the record adds
  // nothing to it.
  EXPECT_EQ(npreg, 6);
}

TEST_F(Berichten, OnbekendNummerWordtFout9999) {
  // Filled so that the exact listing below proves that an unknown number brings no echo of the
  // record.
  record = "BRONNEN";
  Start();
  process_err(6, 2020);
  Console();
  std::vector<std::string> listing = EersteKop();
  listing.push_back(" Foutmelding type    2");
  listing.push_back(Tot("  9999   onbekende fout.,  invoerbestand       ,  regel nr       ", 160));
  EXPECT_EQ(Listing(), Aaneen(listing, "\r\n"));
  EXPECT_EQ(Sectie(), "\"2\",\"  9999\",\"" + Tot("onbekende fout.", 80) + "\",\"" + Tot("invoerbestand", 20) +
                          "\",\"      \",\"" + Blanko(10) + "\"" + Blanko(20) + "\n");
  EXPECT_TRUE(swits.lfout);
  EXPECT_TRUE(lerr[2]);
  EXPECT_FALSE(lerr[6]);
  // The occurrence is counted at the fallback entry, as the number asked for has no entry of its
  // own.
  EXPECT_EQ(err_mesg[210].aantal, 1);
}

TEST_F(Berichten, MeldregelsPerSoort) {
  struct Geval {
    int type, nr;
    std::optional<int> i1, i2;
    const char* typeregel;
    const char* meldregel;
    const char* waarde1;  // first value in the section line
    bool fout;
  };
  // -123456 has six digits, but its sign makes seven characters, so it becomes asterisks as well.
  // The last column shows that types 1 and 2 raise the error flag, while 4 and 6 do not, although
  // type 4 is headed Foutmelding.
  const Geval gevallen[] = {
      // a value wider than six positions becomes asterisks
      {2, 2202, 1234567, -123456, " Foutmelding type    2",
       "  2202   nr hoekpunt gebouw buiten bereik,  gebouw ******,  hoekpunt nr ******", "******", true},
      // no first label: no values, even when given
      {2, 2008, 5, 6, " Foutmelding type    2", "  2008   waarde van co\xF6rdinaat te groot voor int*4", "      ", true},
      // one label: the second value is not shown
      {6, 2322, 3, 9, " Waarschuwing type    6", "  2322   scherm snijdt gebouw,  scherm      3", "     3", false},
      // types outside 1..6 are clamped
      {0, 2322, -5, std::nullopt, " Foutmelding type    1", "  2322   scherm snijdt gebouw,  scherm     -5", "    -5", true},
      {7, 2201, std::nullopt, std::nullopt, " Waarschuwing type    6",
       "  2201   aantal hoekpunten gebouw onjuist,  gebouw       ,  regel nr       ", "      ", false},
      {4, 4015, 8, std::nullopt, " Foutmelding type    4", "  4015   waarneempunt valt samen met bron,  bronpunt      8",
       "     8", false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.meldregel);
    // Each case gets a run of its own; otherwise the rows would pile up in the section and the
    // size of 161 would fail from the second case on.
    TearDown();
    SetUp();
    Start();
    process_err(g.type, g.nr, g.i1, g.i2);
    EXPECT_EQ(Console(), Aaneen({g.typeregel, Tot(g.meldregel, 160)}, "\n"));
    const std::string sectie = Sectie();
    ASSERT_EQ(sectie.size(), 161u);
    // The first value starts at 120: 4 + 9 + 83 + 23 = 119 bytes of earlier fields, then its
    // opening quote.
    EXPECT_EQ(sectie.substr(120, 6), g.waarde1);
    EXPECT_EQ(swits.lfout, g.fout);
  }
}

TEST_F(Berichten, MeervoudigeRunAlleenInSectie) {
  swits.lmulticore = true;
  Start();
  process_err(2, 2901, 4, 99);
  EXPECT_EQ(Console(), "");
  EXPECT_EQ(Listing(), "");
  EXPECT_EQ(Sectie().substr(0, 14), "\"2\",\"  2901\",\"");
  EXPECT_TRUE(swits.lfout);
  // No page is started, so the count is not reset: 3 comes on top of the 99 that a new run begins
  // with. In an ordinary run that 99 makes the first message open a page.
  EXPECT_EQ(npreg, 102);
}

TEST_F(Berichten, GeometrischeFoutZonderKenmerk) {
  id_wnh = "SCH0000001";
  Start();
  process_err(4, 5001, 3);
  Console();
  // These 12 bytes are the label field with its quotes. It stays blank although id_wnh was filled,
  // unlike in the row of message 2201.
  EXPECT_EQ(Sectie().substr(128, 12), "\"" + Blanko(10) + "\"");
}

TEST_F(Berichten, EenmaligeMeldingEenmaalGeschreven) {
  Start();
  for (int k = 0; k < 3; ++k) process_err(6, 6006);
  Console();
  std::vector<std::string> listing = EersteKop();
  listing.push_back(" Waarschuwing type    6");
  listing.push_back(Tot("  6006   geen bodemlijnen voor bepalen van gem. maaiveldhoogte van een of meer schermen,  "
                        "scherm       ",
                        160));
  EXPECT_EQ(Listing(), Aaneen(listing, "\r\n"));
  EXPECT_EQ(Sectie().size(), 161u);
  EXPECT_TRUE(lerr[6]);
  // Repeats that are held back still count: three calls of 3 give 9.
  EXPECT_EQ(npreg, 9);
}

TEST_F(Berichten, EenmaligeMeldingenUitVeleDraden) {
  swits.lmulticore = true;
  const int n = 200;
#pragma omp parallel for num_threads(8)
  // Even k reports 6006 and odd k 6007, 100 times each, so the threads compete to be first with
  // both one-time messages, while 3011 must come through on all 200 passes.
  for (int k = 0; k < n; ++k) {
    id_wnh = "DRAAD";
    process_err(6, k % 2 == 0 ? 6006 : 6007);
    process_err(3, 3011, k);
  }
  const std::string sectie = Sectie();
  int n6006 = 0, n6007 = 0, n3011 = 0;
  for (std::size_t p = 0; p < sectie.size(); p += 161) {
    const std::string regel = sectie.substr(p, 161);
    // Rows mixed by two threads would move the newline from its place at the end of the 161 bytes.
    ASSERT_EQ(regel.back(), '\n');
    const std::string nr = regel.substr(5, 6);
    n6006 += nr == "  6006";
    n6007 += nr == "  6007";
    n3011 += nr == "  3011";
  }
  EXPECT_EQ(sectie.size() % 161, 0u);
  EXPECT_EQ(n6006, 1);
  EXPECT_EQ(n6007, 1);
  EXPECT_EQ(n3011, n);
  // 400 calls of 3 on top of 99 give 1299; an addition lost between threads would leave less.
  EXPECT_EQ(npreg, 99 + 3 * 2 * n);
  EXPECT_FALSE(swits.lfout);
}

TEST_F(Berichten, PaginakopNaDertigRegels) {
  Start();
  // Ten messages of 3 bring the count to 30, so the eleventh starts a new page and leaves the
  // count at 3.
  for (int k = 1; k <= 11; ++k) process_err(3, 2317, k, 1);
  Console();
  std::vector<std::string> listing = EersteKop();
  for (int k = 1; k <= 11; ++k) {
    if (k == 11) {
      listing.push_back(" " + Tot(kTitel1, 78));
      listing.push_back("");
    }
    listing.push_back(" Waarschuwing type    3");
    const std::string waarde = (k < 10 ? "     " : "    ") + std::to_string(k);
    listing.push_back(Tot("  2317   type scherm onjuist, wordt als scherp scherm berekend,  scherm " + waarde +
                              ",  type      1",
                          160));
  }
  EXPECT_EQ(Listing(), Aaneen(listing, "\r\n"));
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(npreg, 3);
}

TEST_F(Berichten, TabelGevuld) {
  // The fallback is the last filled entry and the entries after it are empty.
  EXPECT_EQ(err_mesg[210].nummer, 9999);
  EXPECT_EQ(err_mesg[211].nummer, 0);
  EXPECT_TRUE(err_mesg[211].tekst.IsBlanko());
  EXPECT_EQ(err_mesg[1].nummer, 1001);
  EXPECT_EQ(err_mesg[8].nummer, 2003);  // before 2002
  // An accented letter is a single byte in the table, so field widths counted in bytes are also
  // widths in characters.
  EXPECT_EQ(err_mesg[9].tekst, "knooppunt komt meer dan \xE9\xE9n keer voor");
}

TEST_F(Berichten, NummerNulIsOnbekend) {
  Start();
  // Empty table entries carry number 0, so a plain search would match one of them. Zero has to end
  // at the fallback instead, which also turns the given type 3 into 2.
  process_err(3, 0);
  Console();
  EXPECT_EQ(Sectie().substr(0, 11), "\"2\",\"  9999");
  EXPECT_TRUE(swits.lfout);
}

TEST_F(Berichten, ZonderTabelGeenMelding) {
  // This empties the 9999 fallback too, so nothing is left to report with and neither output nor
  // flags may change.
  for (int i = 1; i <= kAantalMeldingen; ++i) err_mesg[i] = Err_messages{};
  process_err(2, 2201, 1, 2);
  EXPECT_EQ(Listing(), "");
  EXPECT_EQ(Sectie(), "");
  EXPECT_FALSE(swits.lfout);
  EXPECT_FALSE(lerr[8]);
}

// A type-5 report (a program limit or fault) writes its stop line and sets
// the error flag, but ends nothing: the run stops in order at the stage's
// next test of the flag, so later reports still reach the listing.
TEST_F(Berichten, ProgrammaStopMeldtEnStoptNiets) {
  record = "KADER";
  Start();
  process_err(5, 5010);
  // Tested between the two reports, because the type 2 message that follows would raise the flag
  // by itself.
  EXPECT_TRUE(swits.lfout);
  process_err(2, 2201, 12, 345);
  const std::string console = Console();
  const std::string stop = Tot("  5010   onvoldoende RAM-geheugen (declaratie geh.),  bij initialisatie       ", 160);
  const std::string meld = Tot("  2201   aantal hoekpunten gebouw onjuist,  gebouw     12,  regel nr    345", 160);
  std::vector<std::string> listing = EersteKop();
  for (const std::string& r : {std::string(" Programma stop:"), stop, std::string(" Foutmelding type    2"), meld})
    listing.push_back(r);
  EXPECT_EQ(Listing(), Aaneen(listing, "\r\n"));
  EXPECT_EQ(console, Aaneen({" Programma stop:", stop, " Foutmelding type    2", meld}, "\n"));
  EXPECT_EQ(Sectie().substr(0, 13), "\"5\",\"  5010\",");
  EXPECT_TRUE(lerr[5]);
}

}  // namespace
