// The first check stage on tables set up by the test: node use codes, top
// heights, ridges, screen types, generated screens, source data, and what
// an earlier error leaves out.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/prep/checks/c_dat1.h"
#include "tests/bestand_hulp.h"
#include "tests/industrial/invoer_hulp.h"
#include "tests/industrial/meldingen_hulp.h"

namespace {

using namespace gkn_wri_mod;
using namespace dynar_mod;

// A model of nodes 1..20 at 10 m apart, one source on node 20 operating in
// the day and one receiver on node 19, to which each test adds its objects.
class EersteControle : public ::testing::Test {
 protected:
  void SetUp() override {
    invoertest::VrijAlleTabellen();
    invoertest::NieuweRun();
    ntknp = ntalk = 20;
    ASSERT_TRUE(cord.Maak(0, ntknp));
    for (int k = 1; k <= 20; ++k) {
      cord[k].ix = 1000 * k;
      cord[k].z = static_cast<float>(k);
      cord[k].ldef = true;
    }
    ianbr = 1;
    ASSERT_TRUE(bronn.Maak(1, 4) && lbrr.Maak(1, 4));
    bronn[1].knp = 20;
    bronn[1].hbron = 1.0f;
    bronn[1].fper[1] = 1.0f;
    lbrr[1] = true;
    ntalw = 1;
    ASSERT_TRUE(wnp.Maak(1, 1) && lwnp.Maak(1, 1));
    wnp[1].knp = 19;
    wnp[1].hgt[1] = 1.5f;
    lwnp[1] = true;
    ltrc[0] = true;  // the readers mark the spectrum numbers they meet
  }
  void TearDown() override { invoertest::VrijAlleTabellen(); }

  static void Gebouw(const std::vector<int>& knopen) {
    ntalg = 1;
    ASSERT_TRUE(geb.Maak(1, 1) && lgeb.Maak(1, 1));
    lgeb[1] = true;
    for (int e = 1; e <= 6; ++e) geb[1].knp[e] = knopen[static_cast<std::size_t>(e - 1)];
  }
};

// Both ridge numbers positive: both must be defined; one of them: 2213;
// none: no ridge, both 0.
TEST_F(EersteControle, Nok) {
  struct Geval {
    int nok1, nok2;
    std::vector<int> meldingen;
    int na1, na2;
    float hmax;
  };
  const std::vector<Geval> gevallen = {
      {0, 0, {}, 0, 0, 4.0f},
      {-3, 0, {}, 0, 0, 4.0f},
      {12, 0, {2213}, 12, 0, 4.0f},
      {5, 6, {}, 5, 6, 6.0f},   // ridge nodes raise the top
      {5, 0, {2213}, 5, 0, 4.0f},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.nok1);
    SetUp();
    Gebouw({1, 2, 3, 4, g.nok1, g.nok2});
    c_dat1();
    EXPECT_EQ(meldingtest::Meldnummers(), g.meldingen);
    EXPECT_EQ(geb[1].knp[5], g.na1);
    EXPECT_EQ(geb[1].knp[6], g.na2);
    EXPECT_EQ(geb[1].hmax, g.hmax);
    EXPECT_EQ(cord[1].itype, 5);
  }
}

// Undefined nodes: a number beyond the table, 0, and a node the input did
// not give are reported, never used as an index.
TEST_F(EersteControle, OngedefinieerdeKnopen) {
  cord[3].ldef = false;
  Gebouw({1, 2, 3, 21, 0, 0});
  bronn[1].knp = 0;
  c_dat1();
  EXPECT_EQ(meldingtest::Meldnummers(), (std::vector<int>{2211, 2211, 2811}));
  EXPECT_EQ(geb[1].hmax, 2.0f);
}

// Every part of the model that names nodes, one object of it (number 1,
// "OBJ1") with node 21, which the model lacks: the part's message and no
// other, with the object's number and identifier; the message section holds
// the number and text written out here, not read from the table under test.
TEST_F(EersteControle, OngedefinieerdeKnoopPerSoort) {
  struct Geval {
    int melding;
    const char* tekst;
    const char* label;
    void (*maak)();
  };
  // Object 1 of a table and its flag, with the nodes given.
  static constexpr auto Een = [](auto& tabel, Tabel<bool>& vlag, std::int32_t& aantal) -> auto& {
    aantal = 1;
    EXPECT_TRUE(tabel.Maak(1, 1) && vlag.Maak(1, 1));
    vlag[1] = true;
    tabel[1].kenmerk = "OBJ1";
    return tabel[1];
  };
  const std::map<Knoopsoort, Geval> gevallen = {
      {Knoopsoort::Gebouw,
       {2211, "voor gebouw geen co\xF6rdinaten opgegeven", "gebouw",
        [] {
          Gebouw({1, 2, 3, 21, 0, 0});
          geb[1].kenmerk = "OBJ1";
        }}},
      {Knoopsoort::Nok,
       {2212, "voor nok gebouw geen co\xF6rdinaten opgegeven", "gebouw",
        [] {
          Gebouw({1, 2, 3, 4, 5, 21});
          geb[1].kenmerk = "OBJ1";
        }}},
      {Knoopsoort::Tank,
       {2261, "voor tank/silo geen co\xF6rdinaten opgegeven", "tank/silo",
        [] {
          auto& t = Een(tank, ltnk, ntalt);
          t.knp = 21;
          t.diam = 5.0f;
        }}},
      {Knoopsoort::Scherm,
       {2311, "voor scherm geen co\xF6rdinaten opgegeven", "scherm",
        [] {
          auto& t = Een(sch, lsch, ntals);
          t.knp = {1, 21};
        }}},
      {Knoopsoort::Bodemlijn,
       {2361, "voor bodemlijn geen co\xF6rdinaten opgegeven", "bodemlijn",
        [] { Een(bod, lbod, ntalb).knp = {21, 1}; }}},
      {Knoopsoort::Vegetatie,
       {2411, "voor veg. strook geen co\xF6rdinaten opgegeven", "vegetatie",
        [] { Een(veg, lveg, ntalvg).knp = {1, 21}; }}},
      {Knoopsoort::Terrein,
       {2461, "voor terrein geen co\xF6rdinaten opgegeven", "fabrieksterrein",
        [] { Een(fter, lter, ntaltr).knp = {1, 21}; }}},
      {Knoopsoort::Wijk,
       {2511, "voor gevel wijk geen co\xF6rdinaten opgegeven", "woonwijk",
        [] { Een(wyk, lwyk, ntalwk).knp = {1, 21}; }}},
      {Knoopsoort::Absorptie,
       {2561, "voor abs. gebied geen co\xF6rdinaten opgegeven", "bodemgebied",
        [] { Een(agb, lagb, ntalag).knp = {1, 21}; }}},
      {Knoopsoort::Bebouwing,
       {2611, "voor gevel beb. geen co\xF6rdinaten opgegeven", "bebouwing",
        [] { Een(beb, lbeb, ntalbb).knp = {1, 21}; }}},
      {Knoopsoort::Kader,
       {2784, "voor kader geen co\xF6rdinaten opgegeven", "kader",
        [] { Een(kad, lkad, ntalkd).knp = {1, 2, 3, 21}; }}},
      {Knoopsoort::Bron,
       {2811, "voor bronpunt geen co\xF6rdinaten opgegeven", "bron",
        [] {
          bronn[1].knp = 21;
          bronn[1].kenmerk = "OBJ1";
        }}},
      {Knoopsoort::Raster,
       {2884, "voor raster geen co\xF6rdinaten opgegeven", "raster",
        [] {
          auto& r = Een(raster, lras, ntalrs);
          r.knp = 21;
          r.nx = r.ny = 1;
          r.dx = r.dy = 1.0f;
        }}},
      {Knoopsoort::Waarneempunt,
       {2904, "voor waarneempunt geen co\xF6rdinaten opgegeven", "waarneempunt",
        [] {
          wnp[1].knp = 21;
          wnp[1].kenmerk = "OBJ1";
        }}},
  };
  for (const Knoopgebruik& gebruik : kKnoopgebruik) {
    SCOPED_TRACE(static_cast<int>(gebruik.soort));
    const auto geval = gevallen.find(gebruik.soort);
    ASSERT_NE(geval, gevallen.end()) << "a part without its case";
    const Geval& g = geval->second;
    SetUp();
    g.maak();
    c_dat1();
    EXPECT_EQ(meldingtest::Sectieregels(),
              std::vector<std::string>{meldingtest::Meldingsregel(2, g.melding, g.tekst, g.label, "     1", "OBJ1")});
  }
  EXPECT_EQ(gevallen.size(), std::size(kKnoopgebruik));
}

// A node that several kinds use keeps the code of the last kind examined.
TEST_F(EersteControle, Knoopcodes) {
  Gebouw({1, 2, 3, 20, 0, 0});
  c_dat1();
  EXPECT_EQ(cord[1].itype, 5);
  EXPECT_EQ(cord[20].itype, 19);
  EXPECT_EQ(cord[19].itype, 23);
  EXPECT_EQ(cord[10].itype, 0);
  EXPECT_EQ(nntw, 1);
}

// Ten screens read and three ground lines of type 1 among four: screens 11,
// 12 and 13 of type 1, zero heights, the top the higher node.
TEST_F(EersteControle, SchermenLangsBodemlijnen) {
  ntals = 10;
  ASSERT_TRUE(sch.Maak(1, 14) && lsch.Maak(1, 14));
  for (int i = 1; i <= 10; ++i) {
    lsch[i] = true;
    sch[i].knp[1] = 1;
    sch[i].knp[2] = 2;
    sch[i].hvar.Vul(-999.0f);
    sch[i].hvar[2] = 3.0f;
  }
  ntalb = 4;
  ASSERT_TRUE(bod.Maak(1, 4) && lbod.Maak(1, 4));
  const int type[4] = {1, 0, 1, 1};
  for (int i = 1; i <= 4; ++i) {
    lbod[i] = true;
    bod[i].knp[1] = 2 * i + 2;
    bod[i].knp[2] = 2 * i + 3;
    bod[i].itype = type[i - 1];
    bod[i].kenmerk = "BOD" + std::to_string(i);
  }
  c_dat1();
  EXPECT_EQ(meldingtest::Meldnummers(), std::vector<int>{});
  EXPECT_EQ(ntals, 10);
  EXPECT_EQ(ntals_b, 13);
  EXPECT_EQ(sch[1].htop, 5.0f);  // node 2 at z 2, variant 2 at 3 m
  EXPECT_EQ((std::vector<int>{bod[1].isch, bod[2].isch, bod[3].isch, bod[4].isch}), (std::vector<int>{11, 0, 12, 13}));
  const industrie::Schermen& s = sch[12];
  EXPECT_TRUE(lsch[12]);
  EXPECT_EQ(s.itype, 1);
  EXPECT_EQ(s.knp[1], 8);
  EXPECT_EQ(s.htop, 9.0f);
  EXPECT_EQ(s.kenmerk, "BOD3");
  for (int v = 1; v <= 5; ++v) EXPECT_EQ(s.hvar[v], 0.0f);
  // The generated screens are chained with the others, each a line of
  // its own.
  EXPECT_GT(sch[11].nrket, 0);
  EXPECT_NE(sch[11].nrket, sch[12].nrket);
  EXPECT_NE(sch[12].nrket, sch[13].nrket);
}

// Screen types 0 to 2 stand, 3 and 5 become 0 (warning), 4 switches the
// screen off (warning), anything else is an error; -1 too, which the reader
// cannot give.
TEST_F(EersteControle, Schermtypen) {
  struct Geval {
    int type;
    std::vector<int> meldingen;
    int wordt;
    bool actief;
  };
  const std::vector<Geval> gevallen = {
      {0, {}, 0, true},     {2, {}, 2, true},     {3, {2317}, 0, true}, {4, {2316}, 4, false},
      {5, {2317}, 0, true}, {6, {2313}, 6, true}, {-1, {2313}, -1, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.type);
    SetUp();
    ntals = 1;
    ASSERT_TRUE(sch.Maak(1, 1) && lsch.Maak(1, 1));
    lsch[1] = true;
    sch[1].knp[1] = 1;
    sch[1].knp[2] = 2;
    sch[1].itype = g.type;
    c_dat1();
    EXPECT_EQ(meldingtest::Meldnummers(), g.meldingen);
    EXPECT_EQ(sch[1].itype, g.wordt);
    EXPECT_EQ(lsch[1], g.actief);
  }
}

// Spectrum numbers outside 0..2000 are tested before a flag is read; a
// number in range must be in use.
TEST_F(EersteControle, Spectrumnummers) {
  Gebouw({1, 2, 3, 4, 0, 0});
  geb[1].irfl[1] = 2001;
  geb[1].irfl[2] = -1;
  geb[1].irfl[3] = 201;
  ltrc[202] = true;
  geb[1].irfl[4] = 202;
  c_dat1();
  EXPECT_EQ(meldingtest::Meldnummers(), (std::vector<int>{2214, 2214, 2214}));
  EXPECT_EQ(ntalf, 1);
}

// A radiating roof keeps height 0; a macro code no active macro source has
// and an unknown operating state are cleared without a message.
TEST_F(EersteControle, Bronnen) {
  ianbr = 2;
  lbrr[2] = true;
  bronn[2].knp = 18;
  bronn[2].itype = 3;
  bronn[2].fper[3] = 0.5f;
  bronn[2].kmac = "M2";
  bronn[2].kbt = "B9";
  bronn[1].kmac = "M1";
  bronn[1].kbt = "B1";
  ntalm = 2;
  ASSERT_TRUE(mac.Maak(1, 2) && lmac.Maak(1, 2));
  mac[1].code = "M1";
  lmac[1] = true;
  mac[2].code = "M2";
  ntalbt = 1;
  ASSERT_TRUE(btst.Maak(0, 1) && lbt.Maak(0, 1));
  btst[1].code = "B1";
  lbt[1] = true;
  c_dat1();
  EXPECT_EQ(meldingtest::Meldnummers(), std::vector<int>{});
  EXPECT_EQ(bronn[2].hbron, 0.0f);
  EXPECT_EQ(bronn[1].kmac, "M1");
  EXPECT_TRUE(bronn[2].kmac.IsBlanko());
  EXPECT_EQ(bronn[1].ibt, 1);
  EXPECT_EQ(bronn[2].ibt, 0);
  EXPECT_TRUE(bronn[2].kbt.IsBlanko());
  EXPECT_TRUE(var.isw[1]);
  EXPECT_FALSE(var.isw[2]);
  EXPECT_TRUE(var.isw[3]);
}

// After an error in the earlier checks the grids, receivers and chains are
// not examined; the air absorption is still set.
TEST_F(EersteControle, NaFoutAlleenLuchtdemping) {
  bronn[1].itype = 7;
  wnp[1].hgt[1] = 0.0f;
  ntalrs = 1;
  ASSERT_TRUE(raster.Maak(1, 1) && lras.Maak(1, 1));
  raster[1].knp = 1;
  lras[1] = true;
  c_dat1();
  // The source left after its error operates in no period.
  EXPECT_EQ(meldingtest::Meldnummers(), (std::vector<int>{2812, 2815}));
  EXPECT_EQ(wnp[1].nhgt_act, 0);
  EXPECT_TRUE(lras[1]);
  EXPECT_EQ(alu[9], static_cast<double>(0.067f));
  EXPECT_EQ(alu[1], static_cast<double>(0.00002f));
}

}  // namespace
