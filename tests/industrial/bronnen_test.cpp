#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/checks/gevels.h"
#include "industrial/prep/prepare/omtrek.h"
#include "prep_model.h"

namespace {

using namespace gkn_wri_mod;
using dynar_mod::lbrr;

class Bronnen : public PrepModel {
 protected:
  // Source s at (x, y), `hgt` above its node's ground level zmv.
  static void Bron(int s, int type, double x, double y, float hgt, float zmv = 0.0f) {
    Punt(100 + s, x, y, 0.0f, zmv);
    bronn[s] = industrie::Bron_gg1{};
    bronn[s].knp = 100 + s;
    bronn[s].itype = type;
    bronn[s].hbron = hgt;
    bronn[s].kenmerk = "BRON-" + std::to_string(s);
    lbrr[s] = true;
    ianbr = std::max(ianbr, s);
  }
  static void Deelbron(int l, int s, double ri, double hk) {
    dlbron[l].ibron = s;
    dlbron[l].ri = ri;
    dlbron[l].hk = hk;
    ntaldb = std::max(ntaldb, l);
  }
  static void Klaar() {
    dif_kd();
    brn_geb();
    brn_ri_hoek();
  }
  static std::vector<int> Band(int s) { return {bronn[s].igeb, bronn[s].izijde, bronn[s].isoort}; }
};

// Building 0..10 walked clockwise, facade tops 6 m: side 1 is the west wall
// x = 0, its outward normal points west (180 degrees).
TEST_F(Bronnen, FreeSourceInFrontOfAWall) {
  Huis(1, 1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 6.0f);
  Bron(1, 0, -0.3, 5, 1.0f);  // 0.30 m in front, below the top: drawn onto the wall
  Bron(2, 5, -0.3, 6, 1.0f);  // type 5 reaches 0.02 m only: stays
  Bron(3, 0, -0.3, 4, 7.0f);  // above the top: stays at its node
  Bron(4, 2, -0.3, 3, 7.0f);  // a facade source above the top: 2824
  Deelbron(1, 1, 30, 360);    // all round: the normal and a half plane
  Deelbron(2, 1, 45, 90);     // a narrower sector keeps its own
  Deelbron(3, 2, 30, 360);
  Klaar();
  EXPECT_EQ(Band(1), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(bronn[1].x, 0.0);
  EXPECT_EQ(bronn[1].y, 5.0);
  EXPECT_EQ(dlbron[1].ri, 180.0);
  EXPECT_EQ(dlbron[1].hk, 180.0);
  EXPECT_EQ(dlbron[2].ri, 45.0);
  EXPECT_EQ(dlbron[2].hk, 90.0);
  EXPECT_EQ(Band(2), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(bronn[2].x, -0.3);
  EXPECT_EQ(dlbron[3].ri, 30.0);
  EXPECT_EQ(dlbron[3].hk, 360.0);
  EXPECT_EQ(Band(3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Meldnummers(), std::vector<int>{2824});
  EXPECT_FALSE(lbrr[4]);
}

TEST_F(Bronnen, CornersAndTheNearestWall) {
  Huis(1, 1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 6.0f);
  Huis(2, 5, {{10.5, 0}, {10.5, 10}, {20, 10}, {20, 0}}, 6.0f);
  Bron(1, 2, -0.3, 0, 1.0f);    // at corner (0, 0), lower than its top: 2821
  Bron(2, 0, -0.3, 0, 7.0f);    // above that corner: the side is passed over
  Bron(3, 0, 10.2, 5, 1.0f);    // 0.2 m from building 1, 0.3 m from building 2
  Bron(4, 0, 10.3, 5, 1.0f);    // 0.3 m and 0.2 m
  Klaar();
  EXPECT_EQ(Meldnummers(), std::vector<int>{2821});
  EXPECT_FALSE(lbrr[1]);
  EXPECT_TRUE(lbrr[2]);
  EXPECT_EQ(Band(2), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Band(3), (std::vector<int>{1, 3, 1}));
  EXPECT_EQ(Band(4), (std::vector<int>{2, 1, 1}));
}

// A free source is drawn onto a wall within 0.45 m of it; the box test in
// front of the facade tests rules the wall out only beyond 0.45 + 0.02 +
// 0.01 m of the building's box.
TEST_F(Bronnen, WallReachAndItsBoxTest) {
  Huis(1, 1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 6.0f);
  Bron(1, 0, -0.44, 5, 1.0f);       // 0.44 m in front of the west wall: drawn onto it
  Bron(2, 0, -0.46, 5, 1.0f);       // past the reach: stays
  Bron(3, 0, 10.44, 5, 1.0f);       // in front of the east wall
  Bron(4, 2, -0.44, 10.015, 1.0f);  // foot 0.015 m past the wall's end: the corner, above the source
  Klaar();
  EXPECT_EQ(Band(1), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(bronn[1].x, 0.0);
  EXPECT_EQ(bronn[1].y, 5.0);
  EXPECT_EQ(Band(2), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(bronn[2].x, -0.46);
  EXPECT_EQ(Band(3), (std::vector<int>{1, 3, 1}));
  EXPECT_EQ(bronn[3].x, 10.0);
  EXPECT_EQ(Meldnummers(), std::vector<int>{2821});
  EXPECT_FALSE(lbrr[4]);
  const Gevel west = AlleGevels().front();
  EXPECT_FALSE(GevelBuitenBereik(west, -0.479, 5, 0.45f));
  EXPECT_TRUE(GevelBuitenBereik(west, -0.481, 5, 0.45f));
  EXPECT_FALSE(GevelBuitenBereik(west, 5, 10.479, 0.45f));
  EXPECT_TRUE(GevelBuitenBereik(west, 5, 10.481, 0.45f));
}

TEST_F(Bronnen, BuildingAndRoofSources) {
  Huis(1, 1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 6.0f);
  Huis(2, 5, {{5, 0}, {5, 10}, {15, 10}, {15, 0}}, 8.0f);
  Huis(3, 9, {{30, 0}, {30, 10}, {40, 10}, {40, 0}}, 2.01f);
  Huis(4, 13, {{50, 0}, {50, 10}, {60, 10}, {60, 0}}, 0.0f);
  Bron(1, 1, 7, 5, 1.0f);          // in both buildings: the higher roof wins
  Bron(2, 3, 35, 5, 9.0f, 2.0f);   // roof 2.01 over ground 2.00: height 0.1
  Bron(3, 3, 55, 5, 9.0f, 2.0f);   // roof below the ground: height 0
  Bron(4, 3, 30, 0, 1.0f);         // exactly on a corner: 2827
  Bron(5, 1, 80, 5, 1.0f);         // in no building: 2826
  Deelbron(1, 2, 90, 45);          // a roof source radiates all round
  Klaar();
  EXPECT_EQ(Band(1), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(bronn[2].hbron, 0.1f);
  EXPECT_EQ(Band(2), (std::vector<int>{3, 0, 1}));
  EXPECT_EQ(bronn[3].hbron, 0.0f);
  EXPECT_EQ(Meldnummers(), (std::vector<int>{2827, 2826}));
  EXPECT_EQ(dlbron[1].ri, 0.0);
  EXPECT_EQ(dlbron[1].hk, 360.0);
}

// A building source strictly inside a built-up area is tied to the area
// (kind 2, side 1) even inside a building; on the area's outline and in no
// building it finds nothing (2826).
TEST_F(Bronnen, BuildingSourceInABuiltUpArea) {
  Huis(1, 1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 6.0f);
  auto k = Knopen(60, {{-5, -5}, {-5, 20}, {20, 20}, {20, -5}}, 8.0f);
  auto s = Omtrek(dynar_mod::beb, dynar_mod::lbeb, 1, k, 1);
  Keten(polygon_beb, 1, s);
  ntalbb = 4;
  nt_beb = 1;
  ns_beb = 4;
  Bron(1, 1, 5, 5, 1.0f);
  Bron(2, 1, 5, 20, 1.0f);
  Klaar();
  EXPECT_EQ(Band(1), (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(Band(2), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Meldnummers(), std::vector<int>{2826});
}

// District 1 (0..20 square, house attenuation 5): a building source in it
// takes the value, a free source drawn onto the district's facade does not.
TEST_F(Bronnen, DistrictValueAtTheSource) {
  auto k = Knopen(60, {{0, 0}, {0, 20}, {20, 20}, {20, 0}}, 6.0f);
  for (int n : k) cord[n].ldef = true;
  auto s = Omtrek(dynar_mod::wyk, dynar_mod::lwyk, 1, k, 1);
  for (int i : s) {
    Richting(dynar_mod::wyk[i]);
    dynar_mod::wyk[i].dhuis = 5.0f;
  }
  ntalwk = 4;
  nt_wyk = 1;
  ns_wyk = 4;
  Huis(1, 1, {{5, 5}, {5, 10}, {10, 10}, {10, 5}}, 6.0f);
  Bron(1, 1, 7, 7, 1.0f);
  Bron(2, 0, 0.3, 15, 1.0f);
  Klaar();
  tstb_wk_agb();
  EXPECT_EQ(Band(2), (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(bronn[1].iwk, 1);
  EXPECT_EQ(bronn[1].wykb, 5.0f);
  EXPECT_EQ(bronn[2].iwk, 1);
  EXPECT_EQ(bronn[2].wykb, 0.0f);
}

// Directions into 0 <= r < 360, openings into 0 < h <= 360.
TEST_F(Bronnen, SectorsIntoRange) {
  struct Geval {
    double ri, hk, ri2, hk2;
  } gevallen[] = {
      {-90, 720, 270, 360}, {450, 0, 90, 360}, {360, 360, 0, 360}, {-360, -90, 0, 270}, {719.5, 450, 359.5, 90},
  };
  Bron(1, 0, 50, 50, 1.0f);
  int l = 0;
  for (const Geval& g : gevallen) Deelbron(++l, 1, g.ri, g.hk);
  Klaar();
  l = 0;
  for (const Geval& g : gevallen) {
    ++l;
    EXPECT_EQ(dlbron[l].ri, g.ri2) << g.ri;
    EXPECT_FALSE(std::signbit(dlbron[l].ri)) << g.ri;
    EXPECT_EQ(dlbron[l].hk, g.hk2) << g.hk;
  }
}

// Absorption: the source's area (35 %) or else the mean of the model.
TEST_F(Bronnen, GroundAbsorptionAtTheSource) {
  auto k = Knopen(60, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  for (int n : k) cord[n].ldef = true;
  auto s = Omtrek(dynar_mod::agb, dynar_mod::lagb, 1, k, 1);
  for (int i : s) dynar_mod::agb[i].iperc = 35;
  Keten(polygon_agb, 1, s);
  ntalag = 4;
  nt_agb = 1;
  ns_agb = 4;
  var.bodabs = 0.8f;
  Bron(1, 0, 5, 5, 1.0f);
  Bron(2, 0, 50, 5, 1.0f);
  Klaar();
  tstb_wk_agb();
  EXPECT_EQ(bronn[1].iagb, 1);
  EXPECT_EQ(bronn[1].bodabs, 0.35f);
  EXPECT_EQ(bronn[2].iagb, 0);
  EXPECT_EQ(bronn[2].bodabs, 0.8f);
}

}  // namespace
