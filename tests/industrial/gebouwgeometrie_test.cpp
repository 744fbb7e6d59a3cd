#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "geo_model.h"
#include "industrial/model/geometry/detnrs.h"
#include "industrial/model/geometry/detnrs_beb.h"
#include "industrial/model/messages/err_mesg.h"
#include "industrial/model/geometry/hptgeb.h"
#include "platform/tekstbestand.h"

namespace {

using namespace gkn_wri_mod;

// A gabled building 10 m long and 8 m deep, corners clockwise (0,0), (0,8),
// (10,8), (10,0) with eaves at 6 m; the ridge from (0,4) to (10,4) at 9 m.
// Sides 1 and 3 are the gables.
class IndGebouwGeometrie : public GeoModel {
 protected:
  void ZadeldakGebouw(double nokBegin = 0, double nokEinde = 10) {
    auto hoeken = Knopen(1, {{0, 0}, {0, 8}, {10, 8}, {10, 0}}, 6);
    auto nok = Knopen(5, {{nokBegin, 4}, {nokEinde, 4}}, 9);
    Gebouw(1, hoeken, nok[0], nok[1]);
    auto& g = geb[1];
    g.lgevel[1] = g.lgevel[3] = true;
    g.nokp[1] = g.nokp[2] = 5;
    g.nokp[3] = g.nokp[4] = 6;
  }
  // A building without ridge, corners at (0,0), (10,0), (10,10), (0,10).
  void PlatGebouw(float z1, float z2, float z3, float z4) {
    Knoop(1, 0, 0, z1);
    Knoop(2, 10, 0, z2);
    Knoop(3, 10, 10, z3);
    Knoop(4, 0, 10, z4);
    Gebouw(1, {1, 2, 3, 4});
  }
  // Built-up area 1 whose outline runs through the nodes.
  void Bebouwing(const std::vector<int>& knopen) {
    Keten(polygon_beb, 1, Omtrek(dynar_mod::beb, dynar_mod::lbeb, 1, knopen, 1));
    ntalbb = static_cast<int>(knopen.size());
    nt_beb = 1;
    ns_beb = ntalbb;
  }
};

struct HoogteGeval {
  double x, y;
  float h;
  int iflag;
};

void ToetsHoogten(int kind, std::initializer_list<HoogteGeval> gevallen) {
  for (const auto& g : gevallen) {
    float h = -1;
    int iflag = -1;
    hptgeb(1, g.x, g.y, h, iflag, kind);
    EXPECT_NEAR(h, g.h, 1e-5) << g.x << "," << g.y;
    EXPECT_EQ(iflag, g.iflag) << g.x << "," << g.y;
  }
}

TEST_F(IndGebouwGeometrie, HptgebFlatAndSlopingRoofs) {
  PlatGebouw(10, 10, 10, 10);
  ToetsHoogten(1, {{3, 4, 10, 0}});
  // Nearest (0,0), (0,10), (10,0): the plane z = 10 + 0.2 y.
  PlatGebouw(10, 10, 12, 12);
  ToetsHoogten(1, {{3, 4, 10.8f, 0},
                   {5, 2, 10.4f, 0},     // corners at equal distances in pairs
                   {5, 5, 11.0f, 0}});   // all four at one distance
}

TEST_F(IndGebouwGeometrie, HptgebTooSteepFaceStillGivesAHeight) {
  // A roof of 0.1 x 0.1 m: the plane's normal has a vertical part of 0.01.
  Knoop(1, 0, 0, 5);
  Knoop(2, 0.1, 0, 5);
  Knoop(3, 0.1, 0.1, 5);
  Knoop(4, 0, 0.1, 5);
  Gebouw(1, {1, 2, 3, 4});
  ToetsHoogten(1, {{0.03, 0.04, 5, 1}});
}

TEST_F(IndGebouwGeometrie, HptgebGabledRoof) {
  ZadeldakGebouw();
  ToetsHoogten(1, {
      {2, 4, 9, 0},      // under the ridge, 2 m from a gable
      {3, 1, 6.75f, 0},  // 1 m in from the front eave, 3 m from a gable
      {3, 7, 6.75f, 0},  // the same behind the ridge
      {8, 6, 7.5f, 0},
  });
}

TEST_F(IndGebouwGeometrie, HptgebWithoutRoofFace) {
  ZadeldakGebouw();
  geb[1].lgevel[3] = false;  // only one gable side: no face
  float h = -1;
  int iflag = -1;
  hptgeb(1, 3, 1, h, iflag, 1);
  EXPECT_EQ(iflag, 1);
  EXPECT_EQ(h, -1);
}

TEST_F(IndGebouwGeometrie, DetnrsPicksTheFaceOverThePoint) {
  ZadeldakGebouw();
  struct Geval {
    double x, y;
    int iok;
    std::vector<double> xs, ys;
  } gevallen[] = {
      {3, 1, 1, {0, 0, 10, 10}, {0, 4, 4, 0}},
      {3, 7, 1, {10, 10, 0, 0}, {8, 4, 4, 8}},
      {2, 4, 2, {0, 0, 10, 10}, {0, 4, 4, 0}},
      {10, 8, 3, {10, 10, 0, 0}, {8, 4, 4, 8}},
      {0, 4, 3, {0, 0, 10, 10}, {0, 4, 4, 0}},
  };
  for (const auto& g : gevallen) {
    std::vector<double> x, y;
    std::vector<float> z;
    int iok = -1;
    detnrs(1, g.x, g.y, x, y, z, iok);
    EXPECT_EQ(iok, g.iok) << g.x << "," << g.y;
    EXPECT_EQ(x, g.xs) << g.x << "," << g.y;
    EXPECT_EQ(y, g.ys) << g.x << "," << g.y;
    EXPECT_EQ(z, (std::vector<float>{6, 9, 9, 6}));
  }
}

TEST_F(IndGebouwGeometrie, DetnrsMovesTheRidgeEndsOntoTheGables) {
  ZadeldakGebouw(1, 9);
  std::vector<double> x, y;
  std::vector<float> z;
  int iok = -1;
  detnrs(1, 3, 1, x, y, z, iok);
  EXPECT_EQ(iok, 1);
  EXPECT_EQ(x, (std::vector<double>{0, 0, 10, 10}));
  EXPECT_EQ(y, (std::vector<double>{0, 4, 4, 0}));
  EXPECT_EQ(z, (std::vector<float>{6, 9, 9, 6}));
  ToetsHoogten(1, {{3, 1, 6.75f, 0}});
}

TEST_F(IndGebouwGeometrie, HptgebBuiltUpAreaSkipsAThirdPointInLine) {
  // Nearest to (4,1): (5,0), (0,0), then (10,0), which is in line with them;
  // the next by distance, (0,10), makes the plane z = 10 + 0.4 y.
  Knopen(1, {{0, 0}, {5, 0}, {10, 0}}, 10);
  Knoop(4, 10, 10, 18);
  Knoop(5, 0, 10, 14);
  Bebouwing({1, 2, 3, 4, 5});
  ToetsHoogten(2, {{4, 1, 10.4f, 0}});
}

TEST_F(IndGebouwGeometrie, DetnrsBebAddsAFourthPointToATriangle) {
  Knoop(1, 0, 0, 10);
  Knoop(2, 10, 0, 12);
  Knoop(3, 0, 10, 14);
  Bebouwing({1, 2, 3});
  std::vector<double> x, y;
  std::vector<float> z;
  int iok = -1;
  detnrs_beb(1, 3, x, y, z, iok);
  EXPECT_EQ(iok, 1);
  EXPECT_EQ(x, (std::vector<double>{0, 10, 0, 0}));
  EXPECT_EQ(y, (std::vector<double>{0, 0, 10, 5}));
  EXPECT_EQ(z, (std::vector<float>{10, 12, 14, 12}));
  ToetsHoogten(2, {{2, 2, 11.2f, 0}});  // z = 10 + 0.2 x + 0.4 y
}

TEST_F(IndGebouwGeometrie, DetnrsBebReportsTooFewSegments) {
  init_err();
  Knoop(1, 0, 0, 10);
  Knoop(2, 10, 0, 12);
  Bebouwing({1, 2});
  swits.lfout = false;
  std::vector<double> x, y;
  std::vector<float> z;
  int iok = -1;
  detnrs_beb(1, 2, x, y, z, iok);
  EXPECT_EQ(iok, 0);
  EXPECT_TRUE(swits.lfout);
  float h = -1;
  int iflag = -1;
  hptgeb(1, 2, 2, h, iflag, 2);
  EXPECT_EQ(iflag, 1);
  swits.lfout = false;
}

// A roof whose points all lie on one line gives no plane: one line in
// "FOUTEN.txt" with the first three points' differences, and no height.
TEST_F(IndGebouwGeometrie, HptgebWritesFoutenWhenNoPlaneExists) {
  const std::string naam =
      (std::filesystem::temp_directory_path() / "geometrie_FOUTEN.txt").string();
  ASSERT_TRUE(lu_fouten.Open(naam, platform::SchrijfModus::Herschrijven));
  Knoop(1, 0, 0, 10);
  Knoop(2, 5, 0, 11);
  Knoop(3, 10, 0, 12);
  Knoop(4, 15, 0, 13);
  Bebouwing({1, 2, 3, 4});
  float h = -1;
  int iflag = -1;
  hptgeb(1, 4, 1, h, iflag, 2);
  lu_fouten.Sluit();
  EXPECT_EQ(iflag, 1);
  EXPECT_EQ(h, -1);
  std::vector<std::string> regels;
  ASSERT_TRUE(platform::LeesAlleRegels(naam, regels));
  ASSERT_EQ(regels.size(), 1u);
  EXPECT_EQ(regels[0],
            " hptgeb error "
            "   5.00000000000000     "
            "  0.000000000000000E+000"
            "   1.000000    "
            "   10.0000000000000     "
            "  0.000000000000000E+000"
            "   2.000000    ");
  std::filesystem::remove(naam);
}

}  // namespace
