// The echo tables of macro sources, operating states and receivers on a
// hand-built model: members across a page break, the first source of each
// mobile source, and the facade columns of the receivers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/prep/echo/echo.h"
#include "tests/bestand_hulp.h"
#include "tests/industrial/invoer_hulp.h"

namespace {

using namespace gkn_wri_mod;
using Regels = std::vector<std::string>;
using testhulp::Tot;

const std::string kTitel = " " + Tot("Echo", 78);
const std::string kRegel72 = " " + std::string(72, '-');
const std::string kRegel79 = " " + std::string(79, '-');

class EchoTabellen : public ::testing::Test {
 protected:
  void SetUp() override {
    invoertest::VrijAlleTabellen();
    invoertest::NieuweRun();
    itext[1] = "Echo";
    nb = 1;  // later pages: the first title line only
    naam_ = testhulp::TestBestand("echo_") + ".uit";
    ASSERT_TRUE(lu_uit.Open(naam_, platform::SchrijfModus::Herschrijven));
  }
  void TearDown() override {
    lu_uit.Sluit();
    invoertest::VrijAlleTabellen();
  }

  Regels Lijst() {
    lu_uit.Sluit();
    const testhulp::CrLfTekst t = testhulp::SplitsCrLf(testhulp::LeesBytes(naam_));
    EXPECT_EQ(t.rest, "");
    return t.regels;
  }

  static void Bronnen(int n) {
    ASSERT_TRUE(bronn.Maak(1, n) && dynar_mod::lbrr.Maak(1, n));
    ianbr = n;
    for (int j = 1; j <= n; ++j) {
      dynar_mod::lbrr[j] = true;
      bronn[j].naam = "Bron " + std::to_string(j);
    }
  }

  std::string naam_;
};

// "(1X,I5,1X,A,2X,A,10X,I6,2X,A)" and "(T44,I6,2X,A)", names of 20.
std::string Eerste(int i, const std::string& naam, const std::string& code, int j) {
  char s[120];
  std::snprintf(s, sizeof s, " %5d %-20s  %-4s%10s%6d  %-20s", i, naam.c_str(), code.c_str(), "", j,
                ("Bron " + std::to_string(j)).c_str());
  return s;
}
std::string Verder(int j) {
  char s[120];
  std::snprintf(s, sizeof s, "%43s%6d  %-20s", "", j, ("Bron " + std::to_string(j)).c_str());
  return s;
}

// Macro 1 has sources 1 to 31: after row 30 a page header and the heading,
// and row 31 carries the macro again. Macro 2 is switched off; macro 3 has
// no member and writes nothing but its tests (no separator: the count
// stays at 1 after row 31).
TEST_F(EchoTabellen, MacrobronnenOverEenPaginagrens) {
  Bronnen(32);
  for (int j = 1; j <= 31; ++j) bronn[j].kmac = "M001";
  bronn[32].kmac = "M002";
  ASSERT_TRUE(mac.Maak(1, 3) && lmac.Maak(1, 3));
  ntalm = 3;
  const char* codes[] = {"M001", "M002", "M003"};
  for (int i = 1; i <= 3; ++i) {
    mac[i].code = codes[i - 1];
    mac[i].naam = "Macro " + std::to_string(i);
    lmac[i] = i != 2;
  }
  echo_13();
  const Regels kop = {kTitel,
                      "",
                      " Macrobronnen",
                      " ------------",
                      "",
                      kRegel72,
                      "  volg naam macrobron        ken-             bronnen behorende tot macro",
                      "   nr                        merk              nr  naam",
                      kRegel72};
  Regels v = kop;
  v.push_back(Eerste(1, "Macro 1", "M001", 1));
  for (int j = 2; j <= 30; ++j) {
    if (j % 5 == 1) v.push_back("");
    v.push_back(Verder(j));
  }
  v.insert(v.end(), kop.begin(), kop.end());
  v.push_back(Eerste(1, "Macro 1", "M001", 31));
  v.push_back(kRegel72);
  EXPECT_EQ(Lijst(), v);
  EXPECT_EQ(npreg, 1);
}

// Only the first source generated from each mobile source is listed; a
// source read from the input with the state's code is not.
TEST_F(EchoTabellen, BedrijfstoestandenAlleenEersteMobieleBron) {
  Bronnen(4);
  for (int j = 1; j <= 3; ++j) bronn[j].kbt = "B001";
  bronn[4].kbt = "B002";
  for (int j = 2; j <= 4; ++j) bronn[j].lmob = true;
  bronn[2].nr1 = bronn[3].nr1 = 2;
  bronn[4].nr1 = 4;
  ASSERT_TRUE(btst.Maak(0, 2) && lbt.Maak(0, 2));
  ntalbt = 2;
  btst[1].code = "B001", btst[1].naam = "Dag", btst[1].toeslag = -3.5f;
  btst[2].code = "B002", btst[2].naam = "Revisie", btst[2].toeslag = 2.04f;
  lbt[1] = lbt[2] = true;
  echo_bt();
  // "(1X,I5,1X,A,2X,A,2X,F6.1,2X,I6,2X,A)"
  const Regels v = {kTitel,
                    "",
                    " Bedrijfstoestanden",
                    " ------------------",
                    "",
                    kRegel72,
                    " volg  naam                  ken-   toeslag   bronnen met bedr. toestand",
                    "  nr                         merk    [dB]      nr  naam",
                    kRegel72,
                    "     1 Dag                   B001    -3.5       2  Bron 2              ",
                    "     2 Revisie               B002     2.0       4  Bron 4              ",
                    kRegel72};
  EXPECT_EQ(Lijst(), v);
}

// Facade receivers on a building (object and side), a built-up area (*)
// and a district (#), a free receiver with three heights; a row point is in
// neither table.
TEST_F(EchoTabellen, Waarneempunten) {
  ASSERT_TRUE(wnp.Maak(1, 5) && lwnp.Maak(1, 5));
  ntalw = 5;
  struct Wnp {
    int soort, objsoort, obj, zijde, refl;
    float mv;
    std::vector<float> hoogten;
  };
  const Wnp w[] = {{0, 1, 3, 2, 1, 0.5f, {1.5f}},
                   {0, 2, 7, 4, 0, 0.0f, {1.5f, 4.5f}},
                   {0, 3, 12, 9, 2, -1.25f, {2.0f}},
                   {2, 0, 0, 0, 1, 0.0f, {1.5f}},
                   {1, 0, 0, 0, 1, 10.0f, {1.5f, 4.5f, 7.5f}}};
  for (int i = 1; i <= 5; ++i) {
    const Wnp& d = w[i - 1];
    Waarnp& r = wnp[i];
    lwnp[i] = true;
    r.knp = 10 + i;
    r.naam = "Punt " + std::to_string(i);
    r.kenmerk = "WNP" + std::to_string(i);
    r.isoort = d.soort, r.iobjsrt = d.objsoort, r.iobj = d.obj, r.izijde = d.zijde, r.irfl_w = d.refl, r.mv = d.mv;
    r.nhgt_act = static_cast<int>(d.hoogten.size());
    for (std::size_t k = 0; k < d.hoogten.size(); ++k) r.hgt[static_cast<int>(k) + 1] = d.hoogten[k];
  }
  echo_wp();
  const Regels v = {
      kTitel,
      "",
      " Waarneempunten - algemene gegevens",
      " ----------------------------------",
      "",
      kRegel79,
      " nummer  punt naam                    kenmerk  type  gebouw  gevel aantal",
      "           nr                          Zondal   wnp     nr     nr   refl.",
      kRegel79,
      // "(I6,I7,1X,A,1X,A,1X,A,I4)": the kind text has the object in
      // columns 8-12, the side in 14-18, the mark in 19.
      "     1     11 Punt 1               WNP1       gevel      3     2     1",
      "     2     12 Punt 2               WNP2       gevel            7*    0",
      "     3     13 Punt 3               WNP3       gevel           12#    2",
      "     5     15 Punt 5               WNP5        vrij                  1",
      kRegel79,
      " * - gevel meervoudig gebouw",
      " # - gevel woonwijk",
      kTitel,
      "",
      " Waarneempunten - maaiveld- en waarneemhoogten",
      " ---------------------------------------------",
      "",
      kRegel79,
      " nummer  punt hoogte            waarneemhoogte(n) tov het maaiveld [m]",
      "           nr m.veld    1     2     3     4     5     6     7     8     9    10",
      kRegel79,
      // "(I6,I7,1X,F6.2,A)" and the 60-character heights text.
      "     1     11   0.50" + Tot("  1.50", 60),
      "     2     12   0.00" + Tot("  1.50  4.50", 60),
      "     3     13  -1.25" + Tot("  2.00", 60),
      "     5     15  10.00  1.50  4.50  7.50" + std::string(42, ' '),
      kRegel79,
  };
  EXPECT_EQ(Lijst(), v);
}

// The general data with the options that change it, then the air
// absorption on a page of its own that counts nothing: the next table
// opens a new page.
TEST_F(EchoTabellen, AlgemeneGegevensEnLuchtdemping) {
  var.lwinter = true;
  var.isw[0] = false;
  var.nvar = 2;
  var.bodabs = 30 * 0.01f;
  var.dmaxrfl = 99995.0f;  // not below 99990: not shown
  var.dmaxbr = 1234.0f;
  var.lluchtd = true;
  const double lucht[] = {0.00002, 0.00007, 0.00024, 0.0006, 0.0011, 0.0019, 0.0037, 0.0097, 0.0329};
  for (int b = 1; b <= 9; ++b) alu[b] = lucht[b - 1];
  echo();
  const std::string naam = " " + std::string(79, ' ');  // five blanks and a blank name of 74
  const std::string regel74 = " " + std::string(74, '-');
  const Regels v = {"",
                    "    Invoerbestand                  :",
                    naam,
                    "",
                    "    Uitvoerbestand (print)         :",
                    naam,
                    "",
                    "",
                    "    Gerekend is met de methode uit de OmgevingsWet",
                    "",
                    "    Maximaal aantal reflecties     :    1",
                    "",
                    "    Gerekend is met winteromstandigheden",
                    "",
                    "    Aantal varianten schermhoogten :      2",
                    "",
                    "    Gem. waarde bodemabsorptie     :     30%",
                    "",
                    "    Meteocorrectie niet in rekening gebracht",
                    "",
                    "",
                    "    Grenswaarde afstand bron-waarneempunt is  1234.m",
                    "",
                    kTitel,
                    "",
                    " Luchtdemping",
                    " ------------",
                    "",
                    regel74,
                    "           factoren  luchtdemping   per   oktaafband  ",
                    "     31,5Hz    63Hz   125Hz   250Hz   500Hz    1Khz    2KHz    4KHz    8KHz",
                    regel74,
                    "    0.00002 0.00007 0.00024 0.00060 0.00110 0.00190 0.00370 0.00970 0.03290",
                    regel74};
  EXPECT_EQ(Lijst(), v);
  EXPECT_EQ(npreg, 99);
}

// The mean ground absorption as the reader stores it (percentage times
// 0.01 in single precision) comes back as the whole percentage.
TEST_F(EchoTabellen, BodemabsorptieAlsPercentage) {
  for (const int p : {0, 5, 10, 20, 29, 30, 35, 40, 60, 80, 100}) {
    SCOPED_TRACE(p);
    ASSERT_TRUE(lu_uit.Open(naam_, platform::SchrijfModus::Herschrijven));
    var.bodabs = static_cast<float>(p) * 0.01f;
    echo();
    char s[64];
    std::snprintf(s, sizeof s, "    Gem. waarde bodemabsorptie     : %6d%%", p);
    const Regels l = Lijst();
    ASSERT_GT(l.size(), 14u);
    EXPECT_EQ(l[14], s);
  }
}

}  // namespace
