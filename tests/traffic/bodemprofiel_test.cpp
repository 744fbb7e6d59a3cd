// The ground profile of a sector's legs on small models, the whole ground
// step on one path, and the debug tables of the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/traffic/bodem_hulp.h"
#include "traffic/calc/paths/un_c_printdebug.h"

namespace {

using bodemtest::Bodem;

class Profiel : public Bodem {
 protected:
  void Maak() { MaakBodemprofiel(model, blokken, Sector(), data); }
  // The crossings of the profile (entries 2 on) as kind per entry.
  std::vector<int> Soorten() {
    std::vector<int> s;
    for (int i = 2; i < dstn.aantal(); ++i) s.push_back(dstn[i]->tiepe);
    return s;
  }
  // A leg from the receiver at (X0, 0) along +x, off the cell borders, on
  // the grid; the crossings it gives must lie at the distances given.
  static constexpr double X0 = 1.3;
  void VerwachtLangsBeen(const std::vector<float>& verwacht) {
    Rooster(-200, -200, 200, 200);
    CW.x = X0;
    Been(X0 + 100, 0, 0, 0);
    Maak();
    std::vector<float> afstanden;
    for (int i = 2; i < dstn.aantal(); ++i) afstanden.push_back(dstn[i]->afst);
    ASSERT_EQ(afstanden.size(), verwacht.size());
    for (std::size_t i = 0; i < afstanden.size(); ++i) EXPECT_NEAR(afstanden[i], verwacht[i], 1e-6);
  }
  std::vector<int> K1lijst() {
    std::vector<int> k;
    for (int i = 0; i < K1.aantal(); ++i) k.push_back(K1[i]);
    return k;
  }
  Tmvhgtdata data;
};

// A ground line through a vertex on the leg gives one entry there. One that
// only touches the leg at a vertex gives no entry of kind 0: none when its
// arms lie on one side of the leg, two dropped entries (kind 9) when they
// lie on the other.
TEST_F(Profiel, GroundLineVertexOnTheLeg) {
  Bodemlijn(0, {{40, -10, 2}, {50, 0, 2}, {60, 10, 2}});
  Rooster(-200, -200, 200, 200);
  Been(100, 0, 0, 0);
  Maak();
  EXPECT_EQ(Soorten(), std::vector<int>{0});
  EXPECT_FLOAT_EQ(dstn[2]->afst, 50);
  EXPECT_TRUE(dstn[2]->ldt[0] || dstn[2]->ldt[1]);
}

TEST_F(Profiel, GroundLineTouchingTheLeg) {
  std::vector<std::vector<int>> uitkomsten;
  for (double y : {-10.0, 10.0}) {
    TearDown();
    SetUp();
    model.Bodemlijnen.Clear();
    Bodemlijn(0, {{40, y, 2}, {50, 0, 2}, {60, y, 2}});
    Rooster(-200, -200, 200, 200);
    Been(100, 0, 0, 0);
    Maak();
    uitkomsten.push_back(Soorten());
    for (int i = 2; i < dstn.aantal(); ++i) EXPECT_FLOAT_EQ(dstn[i]->afst, 50);
  }
  std::sort(uitkomsten.begin(), uitkomsten.end());
  EXPECT_EQ(uitkomsten, (std::vector<std::vector<int>>{{}, {9, 9}}));
}

// A long diagonal segment is filed in many cells along the leg; it gives
// one entry, at x = 50 where it rises halfway from 1 to 3.
TEST_F(Profiel, SegmentInManyCellsCountsOnce) {
  Bodemlijn(0, {{20, -50, 1}, {80, 50, 3}});
  Rooster(-200, -200, 200, 200);
  Been(100, 0, 0, 0);
  Maak();
  ASSERT_EQ(dstn.aantal(), 3);
  EXPECT_FLOAT_EQ(dstn[2]->afst, 50);
  EXPECT_FLOAT_EQ(dstn[2]->hgt, 2);
  EXPECT_FLOAT_EQ(dstn[2]->hgm, 2);
  EXPECT_FALSE(dstn[2]->ldt[0] || dstn[2]->ldt[1]);
}

// Leg 1 runs from the receiver to (100, 0) where leg 2 takes over, to
// (200, 0). An area edge 0.005 m beyond or before (100, 0) lies on leg 1's
// end: leg 2 does not add it again when it has the same reflection order.
// A leg of another order takes the crossing again. The far edge at x = 150
// always counts.
TEST_F(Profiel, AreaEdgeAtTheStartOfTheNextLeg) {
  struct G {
    const char* naam;
    double xrand;
    int nrf2;
    std::vector<float> afstanden;
  };
  const std::vector<G> gevallen = {
      {"edge just past the end", 100.005, 0, {100.005F, 150}},
      {"edge just before the end", 99.995, 0, {99.995F, 150}},
      {"next leg of another order", 100.005, 1, {100.005F, 150, 100.005F}},
  };
  for (const G& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TearDown();
    SetUp();
    model.Absorptie.Clear();
    Gebied(100, {{g.xrand, -50}, {g.xrand, 50}, {150, 50}, {150, -50}, {g.xrand, -50}});
    Rooster(-200, -200, 300, 200);
    Been(100, 0, 0, 0);
    Been(200, 0, 1, g.nrf2);
    Maak();
    std::vector<float> afstanden;
    for (int i = 2; i < dstn.aantal(); ++i) {
      EXPECT_EQ(dstn[i]->tiepe, 4);
      afstanden.push_back(dstn[i]->afst);
    }
    ASSERT_EQ(afstanden.size(), g.afstanden.size());
    for (std::size_t i = 0; i < afstanden.size(); ++i) EXPECT_NEAR(afstanden[i], g.afstanden[i], 1e-4);
  }
}

// A leg from the receiver at (X0, 0) to (X0 + 100, 0) and an area from
// x = X0 + rand to x = X0 + 50. An edge within 0.02 m of the receiver, on
// the leg or behind the receiver, is no crossing: the receiver lies on the
// side the path runs. (An edge 0.005 m behind the receiver used to give an
// entry at 0.005 m, and so a profile point to a path that has none.) The
// far edge always counts.
TEST_F(Profiel, AreaEdgeAtTheReceiver) {
  struct G {
    double rand;
    std::vector<float> afstanden;
  };
  const std::vector<G> gevallen = {
      {-0.005, {50}}, {0, {50}}, {0.005, {50}}, {0.015, {50}}, {0.019, {50}},
      {0.021, {50, 0.021F}}, {0.1, {50, 0.1F}},
  };
  for (const G& g : gevallen) {
    SCOPED_TRACE(g.rand);
    TearDown();
    SetUp();
    model.Absorptie.Clear();
    const double x = X0 + g.rand;
    Gebied(100, {{x, -50}, {x, 50}, {X0 + 50, 50}, {X0 + 50, -50}, {x, -50}});
    VerwachtLangsBeen(g.afstanden);
  }
}

// A ground line across the leg from the receiver at (X0, 0): one on the
// path, or through the receiver, gives an entry; one just behind the
// receiver lies outside the path and gives none (it used to give an entry
// at 0.005 m).
TEST_F(Profiel, GroundLineBehindTheReceiver) {
  struct G {
    double lijn;
    std::vector<float> afstanden;
  };
  for (const G& g : std::vector<G>{{-0.005, {}}, {0, {0}}, {0.005, {0.005F}}}) {
    SCOPED_TRACE(g.lijn);
    TearDown();
    SetUp();
    model.Bodemlijnen.Clear();
    Bodemlijn(0, {{X0 + g.lijn, -50, 1}, {X0 + g.lijn, 50, 1}});
    VerwachtLangsBeen(g.afstanden);
  }
}

// Three legs in a chain; the middle one crosses nothing. Each leg's entries
// run from its far end to its start: leg 1 at 70 and 30 m, leg 3 (starting
// at 200 m) at 270 and 230 m.
TEST_F(Profiel, LegsInOrderAndALegWithoutCrossings) {
  for (double x : {30.0, 70.0}) {
    Bodemlijn(0, {{x, -10, 1}, {x, 10, 1}});
    Bodemlijn(0, {{x, 90, 2}, {x, 110, 2}});
  }
  Rooster(-200, -200, 200, 200);
  CW.m = 0.5F;
  Been(100, 0, 0, 0);
  Been(100, 100, 1, 0);
  Been(0, 100, 2, 0);
  Maak();
  EXPECT_EQ(K1lijst(), (std::vector<int>{0, 2, 4, 4, 6}));
  const std::vector<float> afst = {0, 70, 30, 270, 230};
  ASSERT_EQ(dstn.aantal(), 6);
  for (int i = 1; i < 6; ++i) EXPECT_FLOAT_EQ(dstn[i]->afst, afst[i - 1]) << i;
  EXPECT_FLOAT_EQ(dstn[1]->hgt, 0.5F);
  EXPECT_FLOAT_EQ(dstn[4]->hgt, 2);
}

TEST_F(Profiel, NoLegsLeaveOnlyTheSourceEntry) {
  Rooster(-200, -200, 200, 200);
  Maak();
  EXPECT_EQ(dstn.aantal(), 1);
  EXPECT_EQ(K1lijst(), (std::vector<int>{0, 2}));
}

// The whole ground step on one path: receiver (0, 0) on ground 0, a road
// source on the leg at D 100. An area (100 %) from x = 20 to 60: BB 30 / 70,
// BW 40 / 70. A ground line of type 1 at x = 80 (height 1) with a line at
// x = 83 (height 0) beside it: its mean ground (1.5 + 2 * 0) / 5 = 0.3 is
// the lower side's. Heights along the path: 0 at the receiver, 1 at 80, 0
// at 83 and 0 at the source: HMW 70 * 0.875 / 2 / 70 = 0.4375; HMB
// ((0.375 + 1) / 2 * 50 + 1.5) / 70 = 0.5125.
TEST_F(Profiel, GroundStepOnOnePath) {
  Gebied(100, {{20, -50}, {20, 50}, {60, 50}, {60, -50}, {20, -50}});
  Bodemlijn(1, {{80, -50, 1}, {80, 50, 1}});
  Bodemlijn(0, {{83, -50, 0}, {83, 50, 0}});
  Rooster(-200, -200, 200, 200);
  Been(150, 0, 0, 0);
  Tsectorbron& bron = Bron(100, 1, -1, 0, 90, 0);
  BodemprofielEnZones(model, blokken, Sector(), data);
  EXPECT_NEAR(bron.BB, 30 / 70.0, 5e-7);
  EXPECT_FLOAT_EQ(bron.BM, 1);
  EXPECT_NEAR(bron.BW, 40 / 70.0, 5e-7);
  EXPECT_NEAR(bron.HMW, 0.4375, 5e-7);
  EXPECT_NEAR(bron.HMB, 0.5125, 5e-7);
  EXPECT_EQ(bron.hardlengte, 0);
  bool gevonden = false;
  for (int i = 2; i < dstn.aantal(); ++i) {
    if (dstn[i]->tiepe != 1) continue;
    gevonden = true;
    EXPECT_FLOAT_EQ(dstn[i]->hgt, 1);
    EXPECT_NEAR(dstn[i]->hgm, 0.3F, 1e-6);
  }
  EXPECT_TRUE(gevonden);
  // Without the debug option the listing stays empty.
  EXPECT_TRUE(Listing().empty());
}

TEST_F(Profiel, DebugTablesFollowTheOption) {
  Bodemlijn(0, {{50, -50, 1}, {50, 50, 1}});
  Rooster(-200, -200, 200, 200);
  Been(150, 0, 0, 0);
  Bron(100, 1, -1, 0, 90, 0);
  Stuurvariabelen.UitvoerDebug = true;
  BodemprofielEnZones(model, blokken, Sector(), data);
  const std::vector<std::string> regels = Listing();
  // Table 5: head and three entries; table 4: head, three points, head and
  // two leg starts.
  ASSERT_EQ(regels.size(), 4u + 3 + 4 + 3 + 4 + 2);
  EXPECT_EQ(regels[0], "DSTN_GESORTEERD:");
  EXPECT_EQ(regels[5], "     1;           1;           2;   50.00;    0.00;       0;       0;");
  EXPECT_EQ(regels[7], "DSTN:");
  EXPECT_EQ(regels[11], "       7;   2;   0;  100.00;  0.00;       0;   0;  0.00;   F;   F;    0.00;    0.00;");
}

const std::string Streep(128, '-');

// Tables of one hand-built profile, byte for byte: receiver 7, source list
// 0, 2, 3, 1.
TEST_F(Profiel, DebugTablesByteExact) {
  struct E {
    float afst, hgt;
    int nr_bd, tiepe;
    float abs;
    bool l0, l1;
    double x, y;
  };
  for (const E& e : std::vector<E>{{100, 2, 0, 0, 0.5F, false, false, 0, 0},
                                   {0, 1.25F, 0, 0, 0, false, false, 12.5, -3.25},
                                   {60.25F, 0.5F, 3, 4, 1, true, false, 72.5, -3.25},
                                   {20, 1, 12, 9, 0.25F, false, true, 32.5, 1234.5}}) {
    auto p = std::make_unique<Tafst_hz>();
    *p = Tafst_hz{e.afst, e.hgt, 0, e.abs, e.nr_bd, e.x, e.y, e.tiepe, {e.l0, e.l1}};
    dstn.Nieuw(std::move(p));
  }
  for (int k : {0, 2, 4}) K1.Nieuw(k);
  TmijnArray<int> lijst;
  for (int k : {0, 2, 3, 1}) lijst.Nieuw(k);
  Tprintdebug::DEBUG_DSTN(7, dstn, K1, 3);
  Tprintdebug::DEBUG_DSTN_SORT_PER_BRON(2, dstn, 3, lijst);
  const std::vector<std::string> verwacht = {
      "DSTN:",
      Streep,
      "      wp; nsp;   i;    dwnp;  hsnp;   nrbdl;tiep;abs_bp;knp1;knp2;    Xsnp;    Ysnp;",
      Streep,
      "       7;   3;   0;  100.00;  2.00;       0;   0;  0.50;   F;   F;    0.00;    0.00;",
      "       7;   3;   1;    0.00;  1.25;       0;   0;  0.00;   F;   F;   12.50;   -3.25;",
      "       7;   3;   2;   60.25;  0.50;       3;   4;  1.00;   T;   F;   72.50;   -3.25;",
      "       7;   3;   3;   20.00;  1.00;      12;   9;  0.25;   F;   T;   32.50; 1234.50;",
      "DSTN_K1:",
      Streep,
      "           i;          K1;",
      Streep,
      "           1;           2",
      "           2;           4",
      "DSTN_GESORTEERD:",
      Streep,
      "   brn;           i;      nr_dst;    afst;     abs;   nr_bd;   tiepe;",
      Streep,
      "     2;           0;           0;  100.00;    0.50;       0;       0;",
      "     2;           1;           2;   60.25;    1.00;       3;       4;",
      "     2;           2;           3;   20.00;    0.25;      12;       9;",
      "     2;           3;           1;    0.00;    0.00;       0;       0;",
  };
  EXPECT_EQ(Listing(), verwacht);
}

}  // namespace
