// The terms and preparations of the check stage on tables set up by the
// test: reflection spectra and operating terms, the parts of mobile
// sources, receiver heights, grids and the run's work units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/prep/checks/chk_data.h"
#include "industrial/prep/checks/chk_rst.h"
#include "industrial/prep/checks/chk_wnp.h"
#include "industrial/prep/prepare/constr_mobbr.h"
#include "industrial/prep/prepare/x_dat.h"
#include "tests/bestand_hulp.h"
#include "tests/industrial/invoer_hulp.h"
#include "tests/industrial/meldingen_hulp.h"

namespace {

using namespace gkn_wri_mod;
using namespace dynar_mod;
using meldingtest::Meldingsregel;
using meldingtest::Sectieregels;

class Voorbereiding : public ::testing::Test {
 protected:
  void SetUp() override {
    invoertest::VrijAlleTabellen();
    invoertest::NieuweRun();
    ntknp = 20;
    ASSERT_TRUE(cord.Maak(0, ntknp + 4));
  }
  void TearDown() override { invoertest::VrijAlleTabellen(); }

  static void Knoop(int k, int ix, int iy, float z = 0.0f, float zmv = 0.0f) {
    cord[k].ix = ix;
    cord[k].iy = iy;
    cord[k].z = z;
    cord[k].zmv = zmv;
    cord[k].ldef = true;
  }
};

// 10 lg(p / 100) in single precision; 80 % exactly -1; above 99 % 0,
// below 1 % nothing.
TEST(Reflectie, ProcentNaarDb) {
  struct Geval {
    std::int32_t p;
    float db;
  };
  const Geval gevallen[] = {
      {100, 0.0f},         // above 99
      {99, -0.0436f},      // 10 lg 0.99 = -0.04365
      {80, -1.0f},         // fixed, not 10 lg 0.8 = -0.969
      {50, -3.0103f},      // 10 lg 0.5
      {37, -4.3180f},      // 10 lg 0.37 = -4.31798
      {20, -6.9897f},      // 10 lg 0.2
      {10, -10.0f},        // 10 lg 0.1
      {1, -20.0f},         // 10 lg 0.01
      {0, -999.0f},        // below 1
  };
  for (const Geval& g : gevallen) EXPECT_NEAR(ReflectieDb(g.p), g.db, 0.00005) << g.p;
  EXPECT_EQ(ReflectieDb(80), -1.0f);
}

// -10 lg of the share; a share of 1 gives +0, not -0.
TEST(Reflectie, Bedrijfsduur) {
  EXPECT_NEAR(BedrijfsduurDb(0.5f), 3.0103f, 0.00005);  // -10 lg 0.5
  EXPECT_EQ(BedrijfsduurDb(1.0f), 0.0f);
  EXPECT_FALSE(std::signbit(BedrijfsduurDb(1.0f)));
  EXPECT_EQ(BedrijfsduurDb(0.0f), -999.0f);
}

TEST_F(Voorbereiding, SpectraEnBedrijfsduur) {
  const int rij[9] = {100, 99, 80, 50, 37, 20, 10, 1, 0};
  for (int k = 1; k <= 9; ++k) {
    ktrc[201][k] = rij[k - 1];
    ktrc[202][k] = 0;
    ktrc[203][k] = k == 5 ? 1 : 0;
  }
  for (int n : {201, 202, 203}) ltrc[n] = true;
  ianbr = 1;
  ASSERT_TRUE(bronn.Maak(1, 1) && lbrr.Maak(1, 1));
  lbrr[1] = true;
  bronn[1].fper[1] = 0.5f;
  bronn[1].fper[2] = 1.0f;
  bronn[1].fper[3] = 0.0f;
  x_dat();
  const auto& c = indus_mod::ctrc[201];
  EXPECT_FLOAT_EQ(c[10], 397.0f);  // 100 + 99 + 80 + 50 + 37 + 20 + 10 + 1 + 0
  EXPECT_EQ(c[3], -1.0f);
  EXPECT_EQ(c[9], -999.0f);
  EXPECT_TRUE(ltrc[201]);
  // Nothing reflected: -999 everywhere, no longer in use.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(indus_mod::ctrc[202][k], -999.0f);
  EXPECT_FALSE(ltrc[202]);
  // One band at 1 % keeps the spectrum in use.
  EXPECT_TRUE(ltrc[203]);
  EXPECT_FLOAT_EQ(indus_mod::ctrc[203][5], -20.0f);
  EXPECT_NEAR(bronn[1].bduur[1], 3.0103f, 0.00005);
  EXPECT_EQ(bronn[1].bduur[2], 0.0f);
  EXPECT_EQ(bronn[1].bduur[3], -999.0f);
  // Number 0 is left alone.
  EXPECT_EQ(indus_mod::ctrc[0][1], 0.0f);
}

// u = L / max(0.04, s); rounded up unless less than 0.0002 above a whole
// number.
TEST(MobieleBron, AantalDelen) {
  struct Geval {
    double lengte, afstand;
    std::int64_t delen;
  };
  const Geval gevallen[] = {
      {10.0, 2.0, 5},       // u = 5 exactly
      {10.0, 3.0, 4},       // u = 3.33
      {10.0, 1.99999, 5},   // u = 5.000025, within 0.0002 of 5
      {10.0, 0.0, 250},     // distance taken as 0.04
      {0.0, 10.0, 1},       // a route of length 0: one part
      {50.0, 10.0, 5},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(AantalDelen(g.lengte, g.afstand), g.delen) << g.afstand;
}

// Share = N l g / max(0.001, v), g = 3.6 (single) / 3600 / T, limited to
// 0..1 and not rounded.
TEST(MobieleBron, Periodedeel) {
  struct Geval {
    std::int32_t n;
    double l, v;
    int periode;
    float deel;
  };
  const Geval gevallen[] = {
      {9001, 10.0, 15.0, 1, 0.50005555f},  // 9001 * 10 * 8.333333e-05 / 15
      {9000, 10.0, 15.0, 1, 0.5f},         // 0.49999999 (3.6 in single precision) as a single
      {1000, 10.0, 15.0, 1, 0.055555552f}, // 0.0556: 12.55 dB for the operating term
      {10, 10.0, 15.0, 1, 0.00055555557f},
      {3000, 10.0, 15.0, 2, 0.5f},          // evening, T = 4: 3000 * 10 * 2.5e-04 / 15 = 0.49999999
      {3001, 10.0, 15.0, 2, 0.50016665f},
      {100000, 10.0, 15.0, 3, 1.0f},  // far above 1: limited
      {-5, 10.0, 15.0, 1, 0.0f},      // below 0: limited
      {1, 10.0, 0.0, 1, 0.8333333f},  // speed taken as 0.001
  };
  for (const Geval& g : gevallen) EXPECT_FLOAT_EQ(Periodedeel(g.n, g.l, g.v, g.periode), g.deel) << g.n;
}

// A route (0,0)-(20,0)-(50,0) in two records of one mobile source, 10 m
// apart at 15 km/h: five sources at x = 5, 15, 25, 35, 45 on new nodes,
// one sub-source for all, and the tables grown for them.
TEST_F(Voorbereiding, MobieleBronInDelen) {
  Knoop(1, 0, 0, 2.0f, 1.0f);
  Knoop(2, 2000, 0, 2.0f, 1.0f);
  Knoop(3, 5000, 0, 4.0f, 1.0f);
  ntalk = 3;
  ntbrn_i = 1;
  ASSERT_TRUE(bronn.Maak(1, 1) && lbrr.Maak(1, 1));
  ntdb = 2;
  ASSERT_TRUE(dlbron.Maak(1, ntdb));
  ntalmb = 2;
  ASSERT_TRUE(mobbr_segmenten.Maak(1, 2));
  for (int i = 1; i <= 2; ++i) {
    industrie::T_mobbr_segmenten& s = mobbr_segmenten[i];
    s.knp[1] = i;
    s.knp[2] = i + 1;
    s.idnr = 7;
    s.kenmerk = "7";
    s.naam = "Heftruck";
    s.rmob1 = 10.0;
    s.rmob2 = 15.0;
    s.nmob[1] = 9001;
    s.rmob3 = 1.5f;
    s.rmob4 = -3.0f;
    s.imob = 1;
    s.kmob = "BT1";
    s.spec.Vul(90.0f);
  }
  constr_mobbr();
  EXPECT_FALSE(swits.lfout);
  EXPECT_EQ(nt_mobbr, 1);
  EXPECT_EQ(ns_mobbr, 2);
  EXPECT_EQ(polylijn_mobbr(1, 0), 2);
  EXPECT_EQ(mobbr[1].ndeel, 5);
  EXPECT_EQ(mobbr[1].ibron, 1);
  EXPECT_EQ(ianbr, 5);
  EXPECT_EQ(ntalk, 8);
  EXPECT_GE(ntknp, 8);
  for (int k = 1; k <= 5; ++k) {
    const industrie::Bron_gg1& b = bronn[k];
    EXPECT_TRUE(lbrr[k]);
    EXPECT_EQ(b.knp, 3 + k);
    EXPECT_EQ(cord[b.knp].ix, 1000 * k - 500) << k;
    EXPECT_EQ(cord[b.knp].iy, 0);
    EXPECT_TRUE(cord[b.knp].ldef);
    EXPECT_EQ(b.itype, 5);
    EXPECT_FLOAT_EQ(b.fper[1], 0.50005555f);  // 9001 * 10 * 8.333333e-05 / 15
    EXPECT_EQ(b.fper[2], 0.0f);
    EXPECT_EQ(b.hbron, 1.5f);
    EXPECT_EQ(b.r74, -3.0f);
    EXPECT_EQ(b.ibodem, 1);
    EXPECT_EQ(b.kbt, "BT1");
    EXPECT_TRUE(b.kmac.IsBlanko());
    EXPECT_TRUE(b.lmob);
    EXPECT_EQ(b.nr1, 1);
    EXPECT_EQ(b.imob, 1);
    EXPECT_EQ(b.kenmerk, "7");
  }
  // Heights interpolated: 25 m lies 5 m into the second segment (2 to 4).
  EXPECT_FLOAT_EQ(cord[6].z, 2.0f + 2.0f * 5.0f / 30.0f);
  EXPECT_FLOAT_EQ(cord[6].zmv, 1.0f);
  EXPECT_EQ(ntaldb, 1);
  EXPECT_EQ(dlbron[1].ibron, 1);
  EXPECT_EQ(dlbron[1].hk, 360.0);
  EXPECT_EQ(dlbron[1].spec[9], 90.0f);
  EXPECT_FALSE(mobbr_segmenten.Bestaat());
}

// The parts are counted before any table grows. A route of 1000 km with a
// blank distance (0.04 m) would have 25,000,000 parts; one of 4 km has
// 100,000 (allowed), one of 4.0004 km 100,001; 11 routes of 4 km have
// 1,100,000 together. The count shows in thousands, rounded up.
TEST_F(Voorbereiding, MobieleBronGrenzenDelen) {
  struct Geval {
    const char* naam;
    int routes;
    int lengte_cm;
    std::string melding;
  };
  const Geval gevallen[] = {
      {"1000 km", 1, 100000000,
       Meldingsregel(1, 2841, "mob. bron heeft meer dan 100000 delen; vergroot de afstand", "duizend delen", " 25000",
                     "1")},
      {"11 x 4 km", 11, 400000,
       Meldingsregel(1, 2842, "mob. bronnen hebben samen meer dan 1000000 delen", "duizend delen", "  1100", "11")},
      {"4 km and 4 cm", 1, 400004,
       Meldingsregel(1, 2841, "mob. bron heeft meer dan 100000 delen; vergroot de afstand", "duizend delen", "   101",
                     "1")},
      {"4 km", 1, 400000, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TearDown();
    SetUp();
    ASSERT_TRUE(bronn.Maak(1, 1) && lbrr.Maak(1, 1));
    ntdb = 11;
    ASSERT_TRUE(dlbron.Maak(1, ntdb));
    ntalmb = g.routes;
    ASSERT_TRUE(mobbr_segmenten.Maak(1, ntalmb));
    for (int i = 1; i <= g.routes; ++i) {
      Knoop(2 * i - 1, 0, 1000 * i);
      Knoop(2 * i, g.lengte_cm, 1000 * i);
      industrie::T_mobbr_segmenten& s = mobbr_segmenten[i];
      s.knp[1] = 2 * i - 1;
      s.knp[2] = 2 * i;
      s.idnr = i;
      s.kenmerk = std::to_string(i);
      s.nmob[1] = 10;
    }
    ntalk = 2 * g.routes;
    if (g.melding.empty()) {
      EXPECT_TRUE(constr_mobbr());
      EXPECT_EQ(ianbr, 100000);
      EXPECT_TRUE(Sectieregels().empty());
      continue;
    }
    EXPECT_FALSE(constr_mobbr());
    EXPECT_TRUE(swits.lfout);
    EXPECT_EQ(Sectieregels(), std::vector<std::string>{g.melding});
    // Nothing grew, nothing was made; the segments are released.
    EXPECT_EQ(bronn.Boven(), 1);
    EXPECT_EQ(ianbr, 0);
    EXPECT_EQ(ntalk, 2 * g.routes);
    EXPECT_FALSE(mobbr_segmenten.Bestaat());
  }
}

// A route whose two nodes coincide: one part, on the first node.
TEST_F(Voorbereiding, MobieleBronZonderLengte) {
  Knoop(1, 1234, -567);
  Knoop(2, 1234, -567);
  ntalk = 2;
  ASSERT_TRUE(bronn.Maak(1, 3) && lbrr.Maak(1, 3));
  ntdb = 1;
  ASSERT_TRUE(dlbron.Maak(1, ntdb));
  ntalmb = 1;
  ASSERT_TRUE(mobbr_segmenten.Maak(1, 1));
  mobbr_segmenten[1].knp[1] = 1;
  mobbr_segmenten[1].knp[2] = 2;
  mobbr_segmenten[1].idnr = 1;
  mobbr_segmenten[1].rmob1 = 5.0;
  constr_mobbr();
  EXPECT_EQ(ianbr, 1);
  EXPECT_EQ(cord[bronn[1].knp].ix, 1234);
  EXPECT_EQ(cord[bronn[1].knp].iy, -567);
}

TEST_F(Voorbereiding, Waarneempunthoogten) {
  Knoop(1, 0, 0, 12.5f, 10.0f);
  Knoop(2, 0, 0, 10.0f, 10.0f);
  ntalw = 5;
  ASSERT_TRUE(wnp.Maak(1, ntalw) && lwnp.Maak(1, ntalw));
  for (int i = 1; i <= ntalw; ++i) {
    lwnp[i] = true;
    wnp[i].knp = 1;
    wnp[i].irfl_w = 3;
  }
  const float hoogten[10] = {0.0f, 5.0f, -1.0f, 7.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  for (int k = 1; k <= 10; ++k) wnp[1].hgt[k] = hoogten[k - 1];
  wnp[1].isoort = 0;
  // 2 and 3: no height, from the node: 12.5 - 10; 10 - 10 is 0 and 2903.
  wnp[3].knp = 2;
  wnp[3].kenmerk = "WNP-3";
  // 4: a row point of three heights, 5: a facade receiver of five.
  for (int k = 1; k <= 3; ++k) wnp[4].hgt[k] = 1.5f * static_cast<float>(k);
  wnp[4].isoort = 2;
  for (int k = 1; k <= 5; ++k) wnp[5].hgt[k] = 1.0f * static_cast<float>(k);
  wnp[5].irfl_w = -1;
  var.irefl = 1;
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    chk_wnp();
    EXPECT_EQ(invoertest::Waarden(wnp[1].hgt), (std::vector<float>{5, 7, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(wnp[1].nhgt_act, 2);
    EXPECT_EQ(wnp[2].hgt[1], 2.5f);
    EXPECT_EQ(wnp[2].nhgt_act, 1);
    EXPECT_EQ(wnp[3].hgt[1], 0.0f);
    EXPECT_EQ(wnp[3].nhgt_act, 1);
    EXPECT_EQ(wnp[3].nhgt, 1);
    EXPECT_EQ(wnp[3].ipos[1], 1);
    EXPECT_EQ(ntwh_act, 5);
    EXPECT_EQ(ntwh_actr, 3);
    EXPECT_TRUE(var.lrai);
    EXPECT_EQ(wnp[5].irfl_w, 1);
    EXPECT_EQ(wnp[1].irfl_w, 3);
  }
  // 2903 at each pass: the run never makes the second one after it.
  const std::string m2903 = Meldingsregel(2, 2903, "opgegeven z-coordinaat ligt onder maaiveldhoogte", "waarneempunt",
                                      "     2", "WNP-3");
  EXPECT_EQ(Sectieregels(), (std::vector<std::string>{m2903, m2903}));
  // Without row points.
  wnp[4].isoort = 1;
  chk_wnp();
  EXPECT_EQ(ntwh_actr, 1);
  EXPECT_FALSE(var.lrai);
}

// A grid of nx by ny steps has (nx + 1)(ny + 1) points.
TEST_F(Voorbereiding, Rasters) {
  Knoop(1, 0, 0, 0.0f, 3.5f);
  struct Geval {
    std::int32_t nx, ny, istart, istop;
    float dx;
    std::vector<int> meldingen;
  };
  const std::vector<Geval> gevallen = {
      {0, 4, 1, 5, 10.0f, {2885}},
      {4, 4, 1, 25, 10.0f, {}},
      {4, 4, 1, 26, 10.0f, {2888}},
      {4, 4, 0, 25, 10.0f, {2888}},
      {4, 4, 7, 6, 10.0f, {2888}},
      {4, 4, 1, 25, -1.0f, {2886}},
      {0, 4, 1, 25, 0.0f, {2885, 2888, 2886}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.istop);
    invoertest::NieuweRun();
    raster.Vrij();
    lras.Vrij();
    ntalrs = 1;
    ASSERT_TRUE(raster.Maak(1, 1) && lras.Maak(1, 1));
    lras[1] = true;
    raster[1] = {};
    raster[1].knp = 1;
    raster[1].nx = g.nx;
    raster[1].ny = g.ny;
    raster[1].istart = g.istart;
    raster[1].istop = g.istop;
    raster[1].dx = g.dx;
    raster[1].dy = 10.0f;
    chk_rst();
    EXPECT_EQ(meldingtest::Meldnummers(), g.meldingen);
    EXPECT_EQ(lras[1], g.meldingen.empty());
    EXPECT_EQ(raster[1].mv0, 3.5f);
  }
}

// The whole check stage on a source and a receiver of two heights: the
// ground absorption not given becomes 0, and the totals are set only when
// no stage ends in an error.
TEST_F(Voorbereiding, ControleZetTotalen) {
  for (const bool fout : {false, true}) {
    SCOPED_TRACE(fout);
    SetUp();
    Knoop(1, 0, 0);
    Knoop(2, 10000, 0);
    ntalk = 2;
    ianbr = 1;
    ASSERT_TRUE(bronn.Maak(1, 1) && lbrr.Maak(1, 1));
    lbrr[1] = true;
    bronn[1].knp = 1;
    bronn[1].hbron = 1.0f;
    bronn[1].fper[1] = 1.0f;
    ntalw = 1;
    ASSERT_TRUE(wnp.Maak(1, 1) && lwnp.Maak(1, 1));
    lwnp[1] = true;
    wnp[1].knp = fout ? 3 : 2;
    wnp[1].isoort = 1;  // a free receiver: a facade receiver needs a building
    wnp[1].hgt[1] = 1.5f;
    wnp[1].hgt[2] = 4.5f;
    var.bodabs = -1.0f;
    np_act = ntp_act = -5;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    chk_data();
    const std::string uit = ::testing::internal::GetCapturedStdout();
    const std::string fouttekst = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(swits.lfout, fout);
    EXPECT_EQ(var.bodabs, 0.0f);
    EXPECT_EQ(ntp_act, fout ? -5 : 2);
    EXPECT_EQ(np_act, fout ? -5 : 0);
    EXPECT_EQ(fouttekst, fout ? " fout geconstateerd in invoer, zie uitvoerbestand\n" : "");
    EXPECT_NE(uit.find(" 100: Klaar met controle\n"), std::string::npos);
  }
}

// Three receivers of two heights, a grid of 4 by 4 steps (25 points) and
// one with ny -1, two variants: (3 * 2 + 25) * 2 = 62.
TEST_F(Voorbereiding, Werkeenheden) {
  ntalw = 4;
  ASSERT_TRUE(wnp.Maak(1, ntalw) && lwnp.Maak(1, ntalw));
  for (int i = 1; i <= 4; ++i) {
    lwnp[i] = i != 4;
    wnp[i].nhgt_act = 2;
  }
  ntalrs = 3;
  ASSERT_TRUE(raster.Maak(1, 3) && lras.Maak(1, 3));
  raster[1].nx = 4;
  raster[1].ny = 4;
  raster[2].nx = 4;
  raster[2].ny = -1;
  raster[3].nx = 100;
  raster[3].ny = 100;
  lras[1] = lras[2] = true;
  var.nvar = 2;
  EXPECT_EQ(Werkeenheden(), 62);
  // Counted in 64 bits.
  raster[3].nx = raster[3].ny = 99999;
  lras[3] = true;
  var.nvar = 1;
  EXPECT_EQ(Werkeenheden(), 6 + 25 + std::int64_t{100000} * 100000);
}

// A route of 3 x 42000 km at the least distance, 0.04 m, would have more
// parts than a 32-bit count holds: the bound on the parts stops it before
// any table grows, the count shown at its largest, and no further mobile
// source is split.
TEST_F(Voorbereiding, MobieleBronTeVeelDelen) {
  Knoop(1, -2100000000, 0);
  Knoop(2, 2100000000, 0);
  Knoop(3, 0, 0);
  Knoop(4, 100, 0);
  ntalk = 4;
  ASSERT_TRUE(bronn.Maak(1, 1) && lbrr.Maak(1, 1));
  ntdb = 2;
  ASSERT_TRUE(dlbron.Maak(1, ntdb));
  ntalmb = 4;
  ASSERT_TRUE(mobbr_segmenten.Maak(1, 4));
  const int knopen[4][2] = {{1, 2}, {2, 1}, {1, 2}, {3, 4}};
  for (int i = 1; i <= 4; ++i) {
    mobbr_segmenten[i].knp[1] = knopen[i - 1][0];
    mobbr_segmenten[i].knp[2] = knopen[i - 1][1];
    mobbr_segmenten[i].idnr = i <= 3 ? 1 : 2;
    mobbr_segmenten[i].kenmerk = i <= 3 ? "1" : "2";
  }
  EXPECT_FALSE(constr_mobbr());
  EXPECT_EQ(nt_mobbr, 2);
  EXPECT_EQ(ianbr, 0);
  EXPECT_EQ(ntalk, 4);
  EXPECT_EQ(bronn.Boven(), 1);
  EXPECT_EQ(Sectieregels(),
            (std::vector<std::string>{Meldingsregel(1, 2841, "mob. bron heeft meer dan 100000 delen; vergroot de afstand",
                                                    "duizend delen", "999999", "1")}));
}

}  // namespace
