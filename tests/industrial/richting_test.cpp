// Directivity of radiating facades and roofs, the sectors of sub-sources and
// the reflection factor of a tank, on hand-set tables.
#include <gtest/gtest.h>

#include <cmath>

#include "industrial/engine/terms/richting.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/lvg_idif_r.h"
#include "scherm_model.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Facade: 3 dB up to 85 degrees beside it, 3 - 10 lg(0.4 (G - 90) + 3)
// up to 132.5, -10 beyond. Roof: the same around 93.6 from 88.6 to 136.1.
TEST(Richting, Formules) {
  struct Geval {
    double hoek;
    float gevel, dak;
  };
  const Geval gevallen[] = {
      {85.0, 3.0f, 3.0f},
      {88.6, 3 - 10 * std::log10(0.4f * -1.4f + 3), 3.0f},  // 0.8731 on a facade
      {90.0, -1.7712125f, 1.0687540f},                      // 3 - 10 lg 3; roof 3 - 10 lg 1.56
      {93.6, 3 - 10 * std::log10(0.4f * 3.6f + 3), -1.7712125f},
      {132.5, -10.0103f, 3 - 10 * std::log10(0.4f * 38.9f + 3)},  // 3 - 10 lg 20
      {133.0, -10.0f, 3 - 10 * std::log10(0.4f * 39.4f + 3)},
      {136.1, -10.0f, -10.0103f},  // roof 3 - 10 lg(0.4 * 42.5 + 3)
      {137.0, -10.0f, -10.0f},
  };
  for (const Geval& g : gevallen) {
    EXPECT_NEAR(GevelRichting(g.hoek), g.gevel, 1e-4f) << g.hoek;
    EXPECT_NEAR(DakRichting(g.hoek), g.dak, 1e-4f) << g.hoek;
  }
}

// Building (0, 0)(0, 10)(10, 10)(10, 0), clockwise, its east side 3 from
// (10, 10) to (10, 0) radiating eastward (direction 0) from (10, 5).
class Bronrichting : public SchermModel {
 protected:
  void SetUp() override {
    SchermModel::SetUp();
    Blok(1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 10.0f);
    auto& g = gkn_wri_mod::geb[1];
    for (int k = 1; k <= 4; ++k) {
      const int p = g.knp[k], q = g.knp[industrie::VolgendeHoek(k)];
      lvg_idif_r(X(p), Y(p), X(q), Y(q), g.zlvg[k].a, g.zlvg[k].b, g.zlvg[k].c, g.zlvg[k].dif);
    }
    auto& b = gkn_wri_mod::bronn[1];
    b = {};
    b.itype = 2, b.isoort = 1, b.igeb = 1, b.izijde = 3;
    auto& w = indus_mod::wpi;
    w = {};
    w.ibron = 1, w.xb = 10, w.yb = 5, w.zb = 10.5f, w.hb = 10.5f;
    gkn_wri_mod::kdr.x[1] = -100, gkn_wri_mod::kdr.x[3] = 200;
  }
  void TearDown() override {
    gkn_wri_mod::kdr = {};
    SchermModel::TearDown();
  }
  static void Doel(double x, double y, float z = 4.0f) {
    indus_mod::wpi.x = x, indus_mod::wpi.y = y, indus_mod::wpi.z = z;
  }
};

// T in front, behind, on the facade line within its length, and beside it
// beyond the corner (10, 10) at G degrees from the direction 0.
TEST_F(Bronrichting, Gevel) {
  auto opG = [](double G) { return std::pair{10 + 20 * std::cos(G * kPi / 180), 10 + 20 * std::sin(G * kPi / 180)}; };
  struct Geval {
    const char* wat;
    std::pair<double, double> t;
    float R;
  };
  const Geval gevallen[] = {
      {"in front", {30, 5}, 3.0f},
      {"behind", {-20, 5}, -10.0f},
      {"on the line", {10, 8}, 3.0f},
      {"G 85", opG(85), 3.0f},
      {"G 90", opG(90), -1.7712f},
      {"G 132.5", opG(132.5), -10.0103f},
      {"G 133", opG(133), -10.0f},
  };
  for (const Geval& g : gevallen) {
    Doel(g.t.first, g.t.second);
    float R = 99.0f;
    dlbrcn(1, R, 0.0);
    EXPECT_NEAR(R, g.R, 1e-4f) << g.wat;
  }
}

// Roof source at (5, 5) on the flat roof 10 m high. T at the exit edge
// (10, 5): more than 0.02 m below the edge a = 180, else 90. T (110, 5)
// at 4 m: the normal is 90 degrees, the way from the edge (10, 10) to T
// 360 - atan(6/100) = 356.5664, so a = 93.43363 and R = -1.67379.
TEST_F(Bronrichting, Dak) {
  auto& b = gkn_wri_mod::bronn[1];
  b.itype = 3, b.isoort = 1, b.izijde = 0;
  indus_mod::wpi.xb = 5, indus_mod::wpi.yb = 5;
  struct Geval {
    double x;
    float z;
    double a;
  };
  const Geval gevallen[] = {{10, 9.97f, 180.0}, {10, 9.99f, 90.0}, {10, 12.0f, 90.0}, {110, 4.0f, 93.43363}};
  for (const Geval& g : gevallen) {
    Doel(g.x, 5, g.z);
    double a = 0.0;
    ASSERT_TRUE(dlpld1(1, a)) << g.z;
    EXPECT_NEAR(a, g.a, 1e-4) << g.x << " " << g.z;
  }
  float R = 0.0f;
  ASSERT_TRUE(dlpldk(1, R));
  EXPECT_NEAR(R, -1.67379f, 1e-4f);
}

// A source off its roof, at (15, 5) with T at (30, 5): both edges the line
// crosses lie behind the source, no exit edge: message 2222 and no angle.
TEST_F(Bronrichting, DakZonderRand) {
  auto& b = gkn_wri_mod::bronn[1];
  b.itype = 3, b.isoort = 1, b.izijde = 0;
  indus_mod::wpi.xb = 15, indus_mod::wpi.yb = 5;
  Doel(30, 5);
  double a = -1.0;
  EXPECT_FALSE(dlpld1(1, a));
  EXPECT_EQ(Gemeld(2222), 1);
}

// Sector of direction 350 and opening 40: limits 330 and 10, across 0.
TEST_F(Bronrichting, Sector) {
  struct Geval {
    double phi;
    int ok;
  };
  const Geval gevallen[] = {{355, 1}, {5, 1}, {9.9, 1}, {10.1, 0}, {180, 0}, {329.9, 0}, {330.1, 1}};
  indus_mod::wpi.xb = 0, indus_mod::wpi.yb = 0;
  for (const Geval& g : gevallen) {
    Doel(100 * std::cos(g.phi * kPi / 180), 100 * std::sin(g.phi * kPi / 180));
    int ok = -1;
    deelbr(1, ok, 350.0, 40.0);
    EXPECT_EQ(ok, g.ok) << g.phi;
  }
}

// Tank of 6 m: seen from its centre the point and the source in opposite
// directions (psi 180) reflect nothing; in one direction (psi 0, centre
// (-50, 0)) x = 6 / (2 * 50).
TEST_F(Bronrichting, Tank) {
  indus_mod::wpi.xb = 0, indus_mod::wpi.yb = 0;
  Doel(100, 0);
  for (auto [xc, verwacht] : {std::pair{50.0, 0.0f}, std::pair{-50.0, 0.06f}}) {
    Tank(1, xc, 0, 6.0f);
    float x = -1.0f;
    tank_r(1, x);
    EXPECT_NEAR(x, verwacht, 1e-7f) << xc;
  }
}

// A radiating facade without length (both ends on one node) stops the run
// with its text on standard error and exit code 1.
TEST_F(Bronrichting, GevelZonderLengte) {
  auto& g = gkn_wri_mod::geb[1];
  g.knp[4] = g.knp[3];
  Doel(30, 5);
  float R = 0.0f;
  EXPECT_EXIT(dlbrcn(1, R, 0.0), ::testing::ExitedWithCode(1), "controleer gemetrie gebouw met afstralende gevel");
}

}  // namespace
