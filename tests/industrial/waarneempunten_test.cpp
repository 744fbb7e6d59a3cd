#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "industrial/prep/checks/c_dat2.h"
#include "prep_model.h"

namespace {

using namespace gkn_wri_mod;
using invoertest::Tot;

class Waarneempunten : public PrepModel {
 protected:
  static constexpr int kGevel = 0, kVrij = 1;
  // Receiver i of the kind at (x, y) with its heights above the ground.
  static void Wnp(int i, int soort, double x, double y, std::vector<float> hgt, float zmv = 0.0f) {
    Punt(150 + i, x, y, 0.0f, zmv);
    wnp[i] = industrie::Waarnp{};
    wnp[i].knp = 150 + i;
    wnp[i].isoort = soort;
    for (std::size_t k = 0; k < hgt.size(); ++k) wnp[i].hgt[static_cast<int>(k) + 1] = hgt[k];
    wnp[i].nhgt_act = static_cast<int>(hgt.size());
    wnp[i].kenmerk = "WNP-" + std::to_string(i);
    lwnp[i] = true;
    ntalw = std::max(ntalw, i);
  }
  // Ground line g from P to Q at ground height z.
  static void Bodem(int g, double px, double py, double qx, double qy, float z) {
    Punt(170 + 2 * g, px, py, z);
    Punt(171 + 2 * g, qx, qy, z);
    bod[g].knp = {170 + 2 * g, 171 + 2 * g};
    Richting(bod[g]);
    lbod[g] = true;
    ntalb = std::max(ntalb, g);
  }
};

// The building's south wall (side 4) lies at y = 10, its top at 6 m. A
// receiver stored at y 9.51 stands 0.49 m in front of it, one at 9.50 0.50 m.
TEST_F(Waarneempunten, FacadeReceiversInFrontOfAWall) {
  Huis(1, 1, {{0, 10}, {0, 20}, {10, 20}, {10, 10}}, 6.0f);
  Wnp(1, kGevel, 5, 9.51, {1.5f, 4.0f});
  Wnp(2, kGevel, 5, 9.50, {1.5f});
  Wnp(3, kGevel, 6, 9.8, {7.0f});    // above the top: 2914
  Wnp(4, kGevel, 7, 9.8, {-1.0f});   // below the ground: 2914
  Wnp(5, kGevel, 0.01, 9.7, {1.0f});  // foot 0.01 m from corner (0, 10), below its top: 2911
  Wnp(6, kGevel, 40, 40, {1.0f});    // nothing near: 2915
  wnp_geb();
  EXPECT_EQ(wnp[1].iobjsrt, 1);
  EXPECT_EQ(wnp[1].iobj, 1);
  EXPECT_EQ(wnp[1].izijde, 4);
  EXPECT_EQ(wnp[1].gknp[1], 4);
  EXPECT_EQ(wnp[1].gknp[2], 1);
  EXPECT_TRUE(lwnp[1]);
  EXPECT_EQ(Meldnummers(), (std::vector<int>{2915, 2914, 2914, 2911, 2915}));
  for (int i = 2; i <= 6; ++i) EXPECT_FALSE(lwnp[i]) << i;
}

// Between a wall 0.3 m away and one 0.2 m away the nearer wins; at equal
// distances the building wins over the built-up area's facade.
TEST_F(Waarneempunten, NearestFacadeWins) {
  Huis(1, 1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 6.0f);
  auto k = Knopen(60, {{10.5, 0}, {10.5, 10}, {20, 10}, {20, 0}}, 6.0f);
  auto s = Omtrek(dynar_mod::beb, dynar_mod::lbeb, 1, k, 1);
  Keten(polygon_beb, 1, s);
  ntalbb = 4;
  nt_beb = 1;
  ns_beb = 4;
  Wnp(1, kGevel, 10.3, 5, {1.5f});   // 0.3 m from the building, 0.2 m from the area
  Wnp(2, kGevel, 10.2, 5, {1.5f});   // 0.2 m and 0.3 m
  Wnp(3, kGevel, 10.25, 5, {1.5f});  // 0.25 m from both
  wnp_geb();
  EXPECT_EQ((std::vector<int>{wnp[1].iobjsrt, wnp[1].iobj, wnp[1].izijde}), (std::vector<int>{2, 1, 1}));
  EXPECT_EQ((std::vector<int>{wnp[2].iobjsrt, wnp[2].iobj, wnp[2].izijde}), (std::vector<int>{1, 1, 3}));
  EXPECT_EQ((std::vector<int>{wnp[3].iobjsrt, wnp[3].iobj, wnp[3].izijde}), (std::vector<int>{1, 1, 3}));
  EXPECT_TRUE(Meldnummers().empty());
}

TEST_F(Waarneempunten, NoFacadeAtAll) {
  Wnp(1, kGevel, 5, 5, {1.5f});
  wnp_geb();
  auto regels = Meldregels();
  ASSERT_EQ(regels.size(), 1u);
  EXPECT_EQ(regels[0].substr(0, 14), "\"2\",\"  2916\",\"");
  EXPECT_EQ(regels[0].substr(96, 44), "\"" + Tot("waarneempunt", 20) + "\",\"     1\",\"WNP-1     \"");
}

// Free receiver at (0, 10) between the ground lines y = 0 (height 0) and
// y = 40 (height 4): 10 m and 30 m away, 0 + 4 * 10 / 40 = 1 exactly. On a
// ground line it takes that line's height.
TEST_F(Waarneempunten, GroundHeightFromGroundLines) {
  Bodem(1, -50, 0, 50, 0, 0.0f);
  Bodem(2, -50, 40, 50, 40, 4.0f);
  Wnp(1, kVrij, 0, 10, {1.5f});
  Wnp(2, kVrij, 3, 40, {1.5f});
  Wnp(3, kVrij, 3, 20, {1.5f}, 7.0f);
  wnp[1].lvlag = wnp[2].lvlag = true;
  wnp_geb();
  EXPECT_EQ(wnp[1].mv, 1.0f);
  EXPECT_EQ(wnp[2].mv, 4.0f);
  EXPECT_EQ(wnp[3].mv, 7.0f);  // not asked: the node's ground level
  EXPECT_TRUE(Meldnummers().empty());
}

TEST_F(Waarneempunten, FreeReceiversInsideBuildingsAndAreas) {
  Huis(1, 1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 6.0f);
  auto k = Knopen(60, {{20, 0}, {20, 10}, {30, 10}, {30, 0}}, 5.0f);
  auto s = Omtrek(dynar_mod::beb, dynar_mod::lbeb, 1, k, 1);
  Keten(polygon_beb, 1, s);
  ntalbb = 4;
  nt_beb = 1;
  ns_beb = 4;
  Wnp(1, kVrij, 5, 5, {1.5f, 8.0f});  // inside, one height below the roof: 2929
  Wnp(2, kVrij, 5, 5, {6.0f});        // exactly at the roof: 2929
  Wnp(3, kVrij, 5, 5, {6.5f});        // above it: passes
  Wnp(4, kVrij, 25, 5, {4.0f});       // inside the area, below its lowest top: 2931
  Wnp(5, kVrij, 25, 5, {5.5f});
  wnp_geb();
  tst_vwnp_geb();
  tst_vwnp_beb();
  EXPECT_EQ(Meldnummers(), (std::vector<int>{2929, 2929, 2931}));
  EXPECT_TRUE(lwnp[3]);
  EXPECT_TRUE(lwnp[5]);
}

}  // namespace
