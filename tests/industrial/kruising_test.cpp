#include <gtest/gtest.h>

#include <string>

#include "industrial/engine/terms/ov_sch_wk.h"
#include "industrial/engine/terms/overdr.h"
#include "industrial/engine/paths/schsnp.h"
#include "scherm_model.h"

namespace {

using indus_mod::snp;

// Source S (0, 0) 1 m high, receiver W (100, 0) 4 m high, ground 0.
class Kruising : public SchermModel {
 protected:
  void SetUp() override {
    SchermModel::SetUp();
    DirectPad(0, 0, 1.0f, 100, 0, 4.0f);
    indus_mod::ntpss = indus_mod::kMaxSnijpunten;
  }
  int Zoek(int ipad = 1) {
    int n = -1;
    Rooster();
    schsnp(ipad, n, snp);
    EXPECT_EQ(n, indus_mod::nps);
    return n;
  }
};

TEST_F(Kruising, NoObstacleNoCrossing) {
  Blok(1, {{40, 10}, {40, 20}, {60, 20}, {60, 10}});
  Scherm(1, 50, 1, 50, 10, 6.0f);
  Rooster();
  ov_sch_wk(1);
  EXPECT_EQ(indus_mod::nps, 0);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(indus_mod::ovd.dsch[k], 0.0f);
  EXPECT_EQ(indus_mod::ovd.hb_bod, 1.0f);
  EXPECT_EQ(indus_mod::ovd.hw_bod, 4.0f);
}

// Corners listed from (50, 5) clockwise: side 1 at x = 50 is met first and
// sorted behind side 3 at x = 40.
TEST_F(Kruising, BuildingGivesTwoFacadesSortedFromTheSource) {
  Blok(1, {{50, 5}, {50, -5}, {40, -5}, {40, 5}}, 8.0f);
  ASSERT_EQ(Zoek(), 2);
  EXPECT_EQ(snp[1].isrt, 1);
  EXPECT_EQ(snp[1].kant, 3);
  EXPECT_NEAR(snp[1].xafst, 40.0f, 1e-4);
  EXPECT_EQ(snp[2].kant, 1);
  EXPECT_NEAR(snp[2].xafst, 50.0f, 1e-4);
  EXPECT_EQ(snp[1].zknp, 8.0f);
  EXPECT_NEAR(snp[1].zlijn, 2.2f, 1e-5);  // 1 + 3 · 40 / 100
  EXPECT_EQ(snp[1].ipoot, 1);
}

// Buildings 1 (40..50) and 2 (50..60) share the wall at x = 50, and a screen
// stands on it: three crossings at the same distance keep the order they are
// found in, the buildings' before the screen's.
TEST_F(Kruising, CrossingsAtOneDistanceKeepTheirOrder) {
  Blok(1, {{50, 5}, {50, -5}, {40, -5}, {40, 5}}, 8.0f);
  Blok(2, {{60, 5}, {60, -5}, {50, -5}, {50, 5}}, 8.0f);
  Scherm(1, 50, -50, 50, 50, 6.0f);
  ASSERT_EQ(Zoek(), 5);
  const float afstand[] = {40, 50, 50, 50, 60};
  const int soort[] = {1, 1, 1, 2, 1};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(snp[i].xafst, afstand[i - 1], 1e-4) << i;
    EXPECT_EQ(snp[i].isrt, soort[i - 1]) << i;
  }
  EXPECT_NE(snp[2].nr, snp[3].nr);
}

// The receiver on the east facade (x = 100) of building 1: its west facade at
// x = 90 counts only when var.lregels is set; the east facade, through the
// receiver itself, ends the building.
TEST_F(Kruising, ReceiversOwnBuilding) {
  Blok(1, {{90, -5}, {90, 5}, {100, 5}, {100, -5}});
  indus_mod::wpi.isoort = 1;
  indus_mod::wpi.iobj = 1;
  EXPECT_EQ(Zoek(), 0);
  gkn_wri_mod::var.lregels = true;
  ASSERT_EQ(Zoek(), 1);
  EXPECT_NEAR(snp[1].xafst, 90.0f, 1e-4);
}

// Side 1 at x = 10 is crossed; side 3 runs through the source itself, which
// ends the building there: the crossing found before it stays.
TEST_F(Kruising, CrossingOnTheSourceEndsTheBuilding) {
  Blok(1, {{10, 5}, {10, -5}, {0, -5}, {0, 5}});
  ASSERT_EQ(Zoek(), 1);
  EXPECT_EQ(snp[1].kant, 1);
  EXPECT_NEAR(snp[1].xafst, 10.0f, 1e-4);
}

// Nodes spanning (0, 0)-(82, 82): the frame (-1, -1)-(83, 83) holds 42
// columns 2 m wide with edges at odd x. Both facades of the building at
// x = 41 and x = 51 lie on block edges; each counts once, in the block that
// holds the point.
TEST_F(Kruising, FacadesOnBlockEdges) {
  NieuweKnoop(0, 0);
  NieuweKnoop(82, 82);
  DirectPad(0, 15, 1.0f, 82, 15, 4.0f);
  Blok(1, {{41, 10}, {41, 20}, {51, 20}, {51, 10}});
  ASSERT_EQ(Zoek(), 2);
  EXPECT_EQ(blok.nbx, 42);
  EXPECT_DOUBLE_EQ(blok.dx, 2.0);
  EXPECT_NEAR(snp[1].xafst, 41.0f, 1e-4);
  EXPECT_EQ(snp[1].kant, 1);
  EXPECT_NEAR(snp[2].xafst, 51.0f, 1e-4);
  EXPECT_EQ(snp[2].kant, 3);
}

TEST_F(Kruising, ScreenAbsentInTheVariant) {
  Scherm(1, 50, -50, 50, 50, -999.0f);
  EXPECT_EQ(Zoek(), 0);
  gkn_wri_mod::sch[1].hvar[2] = 3.0f;
  gkn_wri_mod::isvr = 2;
  EXPECT_EQ(Zoek(), 1);
}

// A tank 6 m across: the path at distance δ from its centre crosses it at
// 50 ∓ √(9 − δ²); at 2.99 m (within 0.02 of the radius) it passes by.
TEST_F(Kruising, TankCrossings) {
  struct Geval {
    double y;
    int n;
    float x1, x2;
  } gevallen[] = {{0.5, 2, 47.04196f, 52.95804f}, {2.99, 0, 0, 0}, {2.97, 2, 49.57680f, 50.42320f}};
  for (const auto& g : gevallen) {
    Tank(1, 50, g.y, 6.0f, 12.0f);
    ASSERT_EQ(Zoek(), g.n) << g.y;
    if (g.n == 0) continue;
    EXPECT_NEAR(snp[1].xafst, g.x1, 1e-4) << g.y;
    EXPECT_NEAR(snp[2].xafst, g.x2, 1e-4) << g.y;
    EXPECT_EQ(snp[1].isrt, 3);
    EXPECT_EQ(snp[1].zknp, 12.0f);
  }
}

// A path reflected at R (50, 20) off screen 1 along y = 20: the reflector is
// no crossing on either leg; screen 2 crosses leg 1 at (75, 10), 26.92582 m
// from R plus the 53.85165 m of leg 2; screen 3 crosses leg 2 at (25, 10).
TEST_F(Kruising, ReflectedPath) {
  Scherm(1, -50, 20, 150, 20, 10.0f);
  Scherm(2, 75, 0, 75, 15, 3.0f);
  Scherm(3, 25, 0, 25, 15, 3.0f);
  auto& p = indus_mod::padi[2];
  p = indus_mod::Rflpad{};
  Trekenhulp::lijnvg(100, 0, 50, 20, p.a1, p.b1, p.c1, ind_eps);
  Trekenhulp::lijnvg(50, 20, 0, 0, p.a2, p.b2, p.c2, ind_eps);
  p.xr = 50, p.yr = 20;
  p.d1 = p.d2 = 53.85165f;
  p.isoort = 2, p.iobj = 1;
  indus_mod::wpi.dhor = p.d1 + p.d2;
  ASSERT_EQ(Zoek(2), 2);
  EXPECT_EQ(snp[1].nr, 3);
  EXPECT_EQ(snp[1].ipoot, 2);
  EXPECT_NEAR(snp[1].xafst, 26.92582f, 1e-4);
  EXPECT_EQ(snp[2].nr, 2);
  EXPECT_EQ(snp[2].ipoot, 1);
  EXPECT_NEAR(snp[2].xafst, 80.77747f, 1e-4);
}

// 501 screens across the path: the list holds 500; the path is abandoned
// with message 2526 (room 500 as its second value) and keeps no term after
// the divergence and the air.
TEST_F(Kruising, TheFiveHundredAndFirstCrossing) {
  for (int i = 1; i <= 501; ++i) Scherm(i, 0.1 + 0.19 * i, -1, 0.1 + 0.19 * i, 1, 2.0f);
  gkn_wri_mod::swits.lmulticore = false;
  Rooster();
  ::testing::internal::CaptureStdout();
  overdr(1);
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(gkn_wri_mod::swits_wnp_err, 1);
  EXPECT_EQ(Gemeld(2526), 1);
  EXPECT_NE(console.find("2526"), std::string::npos);
  EXPECT_NE(console.find("   500"), std::string::npos) << console;
  const auto& o = indus_mod::ovd;
  EXPECT_NEAR(o.dgeo, 50.9960f, 1e-4);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(o.dsch[k], 0.0f);
    EXPECT_EQ(o.dbod[k], 0.0f);
  }
  EXPECT_EQ(o.hb_bod, 1.0f);
}

// Hand-set crossings on a 100 m path, source 2 m and receiver 4 m high:
// (xafst, dz, dhtop) per crossing, band 9 of the screens → hb_bod, hw_bod.
TEST(EffectieveHoogten, BehindScreens) {
  struct Geval {
    float hs, hr, dsch9;
    std::vector<indus_mod::Schermdata> kruisingen;
    float hb, hw;
  } gevallen[] = {
      // 2 + (100 − 25) · 3 / 100; 4 + 3 · 25 / 100
      {2, 4, 5.0f, {{0, 25, 0, 0, 0, 0, 3, 0.3f}}, 4.25f, 4.75f},
      {2, 4, 4.7f, {{0, 25, 0, 0, 0, 0, 3, 0.3f}}, 2, 4},  // band 9 below 4.8 dB
      {2, 6, 5.0f, {{0, 25, 0, 0, 0, 0, 3, 0.3f}}, 4.25f, 6},  // 6 m high keeps 6
      // the first and the last with dz > 0 is the one at 60 m:
      // 2 + 40 · 1 / 100; 4 + 1 · 60 / 100
      {2, 4, 5.0f, {{0, 25, 0, 0, 0, 0, 3, -0.1f}, {0, 60, 0, 0, 0, 0, 1, 0.2f}}, 2.4f, 4.6f},
  };
  for (const auto& g : gevallen) {
    float hb = -1, hw = -1;
    effectieve_hoogten(g.hs, g.hr, 100.0f, g.dsch9, g.kruisingen, hb, hw);
    EXPECT_NEAR(hb, g.hb, 1e-5);
    EXPECT_NEAR(hw, g.hw, 1e-5);
  }
}

// Ground heights at screen 1 from (0, −10) to (0, 10), crossed at (0, 0);
// east of it is the first side. Ground lines run north-south at a distance
// from the screen (negative: west) with a height.
class Maaiveld : public SchermModel {
 protected:
  void SetUp() override {
    SchermModel::SetUp();
    DirectPad(-50, 0, 1.0f, 50, 0, 4.0f);
    indus_mod::wpi.mv = 0.7f;
    Scherm(1, 0, -10, 0, 10, 3.0f);
  }
  float Gemiddeld(std::initializer_list<std::pair<double, float>> lijnen, char mode = 's', float hdef = 0.0f) {
    int j = 0;
    for (auto [x, h] : lijnen) Bodemlijn(++j, x, -3, x, 3, h);
    float hgem = -1;
    Rooster();
    mv_hgt1(mode, 0, 0, 1, hdef, hgem);
    return hgem;
  }
};

TEST_F(Maaiveld, MeanGroundHeightOverFiveMetres) {
  struct Geval {
    std::vector<std::pair<double, float>> lijnen;
    char mode;
    float hdef;
    float verwacht;
  } gevallen[] = {
      // East 1.0 at 2 m up to 5 m: 5; west only the crossing at 1.0: 5.
      {{{2, 1.0f}}, 's', 0, 1.0f},
      // At the crossing 1.0 + (0 − 1.0) · 2 / 5 = 0.6. East ½(0.6 + 1) 2 +
      // ½(1 + 1.5) 3 = 5.35, west ½ 0.6 · 3 + ½(0 + 1/3) 2 = 1.233333.
      {{{2, 1.0f}, {8, 2.0f}, {-3, 0.0f}, {-6, 0.5f}}, 's', 0, 0.246667f},
      // West 7 m, then 6 m nearer: the nearer kept beyond 5 m; west
      // 0.9 + ½ (4/3) 2 = 2.233333, east 1.6 + 3 = 4.6.
      {{{-7, 3.0f}, {-6, 2.0f}, {-3, 0.0f}, {2, 1.0f}}, 's', 0, 0.446667f},
      // Generated screen: 0.5 at the crossing on both sides; west
      // ½ 0.5 · 3 + 1/3 = 1.083333.
      {{{2, 1.0f}, {8, 2.0f}, {-3, 0.0f}, {-6, 0.5f}}, 'b', 0.5f, 0.216667f},
  };
  for (const auto& g : gevallen) {
    gkn_wri_mod::ntalb = 0;
    int j = 0;
    for (auto [x, h] : g.lijnen) Bodemlijn(++j, x, -3, x, 3, h);
    float hgem = -1;
    Rooster();
    mv_hgt1(g.mode, 0, 0, 1, g.hdef, hgem);
    EXPECT_NEAR(hgem, g.verwacht, 1e-5) << g.lijnen.size() << g.mode;
  }
  EXPECT_EQ(Gemeld(6006), 0);
}

TEST_F(Maaiveld, NoGroundLinesTakesThePointsGround) {
  EXPECT_FLOAT_EQ(Gemiddeld({}), 0.7f);
  EXPECT_EQ(Gemeld(6006), 1);
  const std::string sectie = testhulp::LeesStroom(gkn_wri_mod::lu_scratch);
  EXPECT_NE(sectie.find("\"     1\",\"S1        \""), std::string::npos) << sectie;
  EXPECT_FLOAT_EQ(Gemiddeld({}), 0.7f);
  EXPECT_EQ(Gemeld(6006), 1);
}

}  // namespace
