// Lines of the receiver result file's receiver section, of the receiver-row
// file and of the listing's receiver table, written from levels set in the
// receiver's slots; and the message lines the threads of a region collected,
// joined in thread order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "industrial/engine/run/cal_wnp.h"
#include "industrial/engine/run/draadbuffers.h"
#include "industrial/engine/listing/gnwnp1.h"
#include "industrial/engine/run/wr_rai_fil.h"
#include "industrial/engine/run/wr_wnhfil.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/messages/process_err.h"
#include "tests/bestand_hulp.h"
#include "tests/industrial/invoer_hulp.h"
#include "tests/industrial/meldingen_hulp.h"

namespace {

using namespace gkn_wri_mod;

constexpr int kA = 1, kB = 2, kC = 3, kD = 4;

// The day and evening levels of the M1 site: a source of 100 dB per band at
// 100 m, hard ground, meteo on, the evening at 50 %.
const float kDag[10] = {52.50f, 52.50f, 48.48f, 48.43f, 48.34f, 48.21f, 47.88f, 46.60f, 41.80f, 58.76f};
const float kAvond[10] = {49.49f, 49.49f, 45.47f, 45.42f, 45.33f, 45.20f, 44.87f, 43.59f, 38.79f, 55.75f};

class Uitvoerregels : public ::testing::Test {
 protected:
  void SetUp() override {
    invoertest::VrijAlleTabellen();
    invoertest::NieuweRun();
    ASSERT_TRUE(cord.Maak(0, 5));
    ASSERT_TRUE(wnp.Maak(1, 1) && lwnp.Maak(1, 1));
    ntalw = 1;
    lwnp[1] = true;
    cord[2].ix = 10001, cord[2].iy = 1;  // (100, 0) as the reader stores it
    Waarnp& w = wnp[1];
    w.knp = 2;
    w.kenmerk = "WNP1";
    w.naam = "Woning";
    w.hgt[1] = 4.0f;
    w.nhgt_act = 1;
    w.nhgt = 1;
    w.ipos[1] = 1;
    var.nvar = 1;
    isvr = 1;
    ASSERT_TRUE(w.niv.Maak(1, 2));
    for (int set = kA; set <= kD; ++set)
      for (int b = 1; b <= 10; ++b) {
        w.niv(set, b, 1, 1, 1) = kDag[b - 1];
        w.niv(set, b, 1, 1, 2) = kAvond[b - 1];
        w.niv(set, b, 1, 1, 3) = -999.0f;
      }
    naam_ = testhulp::TestBestand("uitvoer_");
  }
  void TearDown() override {
    lu_wnh.Sluit();
    lu_rai.Sluit();
    lu_uit.Sluit();
    invoertest::VrijAlleTabellen();
  }
  std::vector<std::string> Regels() { return testhulp::SplitsCrLf(testhulp::LeesBytes(naam_)).regels; }
  std::string naam_;
};

std::string Herhaal(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST_F(Uitvoerregels, WaarneempuntensectieVanDeWnh) {
  ASSERT_TRUE(lu_wnh.Open(naam_, platform::SchrijfModus::Herschrijven));
  wr_wnhfil(2);
  wr_wnhfil(4);
  wr_wnhfil(5);
  lu_wnh.Sluit();
  const std::vector<std::string> r = Regels();
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0], "[Galmkern]");
  EXPECT_EQ(r[1], "[KOP]   WAARNEEMPUNTEN BIJDRAGEN PER BRON");
  EXPECT_EQ(r[2].size(), 266u);
  EXPECT_EQ(r[2].substr(r[2].size() - 26), "\"Li2500\",\"Li4000\",\"Li8000\"");
  EXPECT_EQ(r[4], "[KOP]   WAARNEEMPUNTEN");
  EXPECT_EQ(r[5].size(), 735u);
  EXPECT_EQ(r[5].substr(0, 158),
            "\"volgnummer\",\"nummer\",\"wnp_ID\",\"schermvariant\",\"waarneemhoogte\",\"waarneemhoogtenr\","
            "\"maaiveldhoogte\",\"Laeqp1\",\"L32p1\",\"L63p1\",\"L125p1\",\"L250p1\",\"L500p1\",\"L1000");
  // Set B per period (total, then the bands), then set D with the effect of
  // the source measure (C - D = 0).
  const std::string dag = "  58.76,  52.50,  52.50,  48.48,  48.43,  48.34,  48.21,  47.88,  46.60,  41.80";
  const std::string avond = "  55.75,  49.49,  49.49,  45.47,  45.42,  45.33,  45.20,  44.87,  43.59,  38.79";
  const std::string nacht = Herhaal("-999.00,", 9) + "-999.00";
  EXPECT_EQ(r[6], "     1,     2,WNP1      , 1, 4.00, 1,  0.00," + dag + "," + avond + "," + nacht + "," +
                      "  58.76,   0.00" + dag.substr(7) + ",  55.75,   0.00" + avond.substr(7) + ",-999.00,   0.00," +
                      Herhaal("-999.00,", 8) + "-999.00");
}

TEST_F(Uitvoerregels, HoogtenOpPosities1En3) {
  Waarnp& w = wnp[1];
  w.hgt[2] = 7.5f;
  w.nhgt_act = 2;
  w.nhgt = 3;
  w.ipos[1] = 1, w.ipos[2] = 0, w.ipos[3] = 2;
  ASSERT_TRUE(lu_wnh.Open(naam_, platform::SchrijfModus::Herschrijven));
  wr_wnhfil(5);
  lu_wnh.Sluit();
  const std::vector<std::string> r = Regels();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].substr(0, 43), "     1,     2,WNP1      , 1, 4.00, 1,  0.00");
  EXPECT_EQ(r[1].substr(0, 43), "     1,     2,WNP1      , 1, 7.50, 3,  0.00");
}

TEST_F(Uitvoerregels, RaairegelEnKolommen) {
  // One height: the column line of the file as given, and the line of the
  // receiver with its set A levels.
  ntwh_actr = 1;
  ASSERT_TRUE(lu_rai.Open(naam_, platform::SchrijfModus::Herschrijven));
  wr_rai_fil(2);
  indus_mod::wpi.nr = 1;
  wr_rai_fil(3);
  lu_rai.Sluit();
  const std::vector<std::string> r = Regels();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], "@RAAIPUNTEN  schermvariant     1");
  EXPECT_EQ(r[1], "  volgnr   knp-nr    GK_id      X_wnp      Y_wnp  Hmv_wnp  H_wnp_1  L_p1_h1  L_p2_h1  L_p3_h1 ");
  EXPECT_EQ(r[2], "       1        2 WNP1           100.01       0.01     0.00     4.00    58.76    55.75  -999.00");
}

TEST_F(Uitvoerregels, RaairegelTweeHoogtenEnBlancoKenmerk) {
  // Two heights: all heights first, then per height its three levels; the
  // column line names them in that order.
  Waarnp& w = wnp[1];
  w.kenmerk = "";
  w.hgt[2] = 1.5f;
  w.nhgt_act = 2;
  for (int p = 1; p <= 3; ++p) w.niv(kA, 10, 1, 2, p) = 40.0f + p;
  ntwh_actr = 2;
  ASSERT_TRUE(lu_rai.Open(naam_, platform::SchrijfModus::Herschrijven));
  wr_rai_fil(2);
  lu_rai.Sluit();
  EXPECT_EQ(Regels()[1],
            "  volgnr   knp-nr    GK_id      X_wnp      Y_wnp  Hmv_wnp  H_wnp_1  H_wnp_2  L_p1_h1  L_p2_h1  L_p3_h1 "
            " L_p1_h2  L_p2_h2  L_p3_h2 ");
  EXPECT_EQ(Raairegel(1),
            "       1        2 0000000000     100.01       0.01     0.00     4.00     1.50    58.76    55.75  -999.00"
            "    41.00    42.00    43.00");
}

TEST_F(Uitvoerregels, TabelVanHetWaarneempunt) {
  var.isw[1] = true, var.isw[2] = true, var.isw[3] = false;
  ASSERT_TRUE(lu_uit.Open(naam_, platform::SchrijfModus::Herschrijven));
  indus_mod::wpi.nr = 1;
  gnwnp1(3);
  lu_uit.Sluit();
  const std::vector<std::string> r = Regels();
  // Day and evening, each on a page of its own; the night is not computed.
  std::vector<std::string> dag;
  for (const std::string& regel : r)
    if (regel.rfind("    4.00", 0) == 0) dag.push_back(regel);
  ASSERT_EQ(dag.size(), 2u);
  EXPECT_EQ(dag[0], "    4.00     52.5  52.5  48.5  48.4  48.3  48.2  47.9  46.6  41.8   58.8");
  EXPECT_EQ(dag[1], "    4.00     49.5  49.5  45.5  45.4  45.3  45.2  44.9  43.6  38.8   55.8");
  int perioden = 0;
  for (const std::string& regel : r) perioden += regel.rfind(" Toetsingsperiode    : ", 0) == 0;
  EXPECT_EQ(perioden, 2);
  EXPECT_NE(std::find(r.begin(), r.end(), " Volgnummer          :          1"), r.end());
}

// The bar charts of the receiver: one per computed period and height, the
// scale and the band names on the canvas, the A-weighted day total of 58.76
// reaching row 13 (58.76 > 100 - 13 * 3.33, 2.09 over: " **").
TEST_F(Uitvoerregels, Staafkaarten) {
  var.isw[1] = true, var.isw[2] = true, var.isw[3] = false;
  ASSERT_TRUE(lu_uit.Open(naam_, platform::SchrijfModus::Herschrijven));
  gnwnp1(4);
  lu_uit.Sluit();
  const std::vector<std::string> r = Regels();
  const std::string leeg(7, ' ');
  const std::string rij0 = leeg + "100.[ " + std::string(57, ' ') + " ].";
  const std::string rij13 = leeg + "    [ " + std::string(54, ' ') + " ** ] ";
  const std::string rij31 = leeg + "      " + Herhaal("---", 19) + "   ";
  const std::string rij32 = leeg + "      " + " 32    63   125   250   500    1K    2K    4K    8K   tot" + "   ";
  const std::string dag = " Nummer waarneempunt       2                dagperiode   (1)";
  const std::string avond = " Nummer waarneempunt       2                avondperiode (2)";
  for (const std::string& regel : {rij0, rij13, rij31, rij32, dag, avond, std::string(" Volgnummer                1"),
                                   std::string(" Waarneemhoogte       4.00")})
    EXPECT_NE(std::find(r.begin(), r.end(), regel), r.end()) << "[" << regel << "]";
  EXPECT_EQ(std::count(r.begin(), r.end(), rij0), 2);
}

// After an error the loop takes no further receiver: a receiver it skipped
// shows no value, not what its slots held before.
TEST_F(Uitvoerregels, OvergeslagenNaEenFoutZonderWaarde) {
  swits.lfout = true;
  var.isw[12] = false;
  var.lrai = false;
  ASSERT_TRUE(lu_wnh.Open(naam_, platform::SchrijfModus::Herschrijven));
  cal_wnp();
  lu_wnh.Sluit();
  swits.lfout = false;
  const std::vector<std::string> r = Regels();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[3], "     1,     2,WNP1      , 1, 4.00, 1,  0.00," + Herhaal("-999.00,", 30) +
                      Herhaal("-999.00,   0.00," + Herhaal("-999.00,", 9), 3).substr(0, 3 * 88 - 1));
}

// Each part's message lines follow those of the parts before it, as in a
// single-threaded run, also when a later part finishes first; of a
// once-only message only the first line of the run is kept.
TEST(Draadbuffers, MeldregelsInDeelvolgorde) {
  invoertest::NieuweRun();
  {
    Draadbuffers buffers(3);
    buffers.Koppel(1);
    process_err(4, 4014, 7);
    process_err(6, 6006, 3);
    buffers.Klaar(1);
    EXPECT_TRUE(meldingtest::Meldnummers().empty());  // part 0 is not finished
    buffers.Koppel(0);
    process_err(6, 6006, 1);
    process_err(4, 4015, 2);
    buffers.Klaar(0);
    EXPECT_EQ(meldingtest::Meldnummers(), (std::vector<int>{6006, 4015, 4014}));
    buffers.Koppel(2);
    process_err(4, 4016, 5);
    buffers.Klaar(2);
    buffers.VoegSamen();
  }
  EXPECT_EQ(meldingtest::Meldnummers(), (std::vector<int>{6006, 4015, 4014, 4016}));
  EXPECT_EQ(meldingtest::Sectieregels()[0].substr(120, 6), "     1");
  process_err(6, 6006, 9);
  EXPECT_EQ(meldingtest::Meldnummers(), (std::vector<int>{6006, 4015, 4014, 4016}));
}

// A part that is not to keep its lines is passed over when its turn comes,
// by what holds then: here a part that finished before an earlier part
// found an error at an item before it.
TEST(Draadbuffers, DeelNaDeGrensVervalt) {
  invoertest::NieuweRun();
  int grens = 99;
  {
    Draadbuffers buffers(3, [&grens](int d) { return d <= grens; });
    buffers.Koppel(2);
    process_err(4, 4016, 5);
    buffers.Klaar(2);
    buffers.Koppel(0);
    process_err(4, 4015, 2);
    buffers.Klaar(0);
    buffers.Koppel(1);
    process_err(4, 4014, 3);
    grens = 1;
    buffers.Klaar(1);
    buffers.VoegSamen();
  }
  EXPECT_EQ(meldingtest::Meldnummers(), (std::vector<int>{4015, 4014}));
}

}  // namespace
