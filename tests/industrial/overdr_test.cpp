#include <gtest/gtest.h>

#include <cmath>

#include "industrial/engine/terms/overdr.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "invoer_hulp.h"

namespace {

// The built-in air absorption in dB/m, bands 31.5 Hz to 8 kHz.
constexpr double kStandaardAlu[9] = {0.00002, 0.00007, 0.00025, 0.00076, 0.0016,
                                     0.0029,  0.0062,  0.019,   0.067};

class Overdr : public ::testing::Test {
 protected:
  // No obstacles, ground sections or path of an earlier test; a path store
  // of its own.
  void SetUp() override {
    invoertest::LeegModel();
    ASSERT_TRUE(dynar_mod::allocate_geluidspad());
    for (int k = 1; k <= 9; ++k) gkn_wri_mod::alu[k] = static_cast<float>(kStandaardAlu[k - 1]);
  }
  void TearDown() override {
    invoertest::LeegModel();
    gkn_wri_mod::alu = {};
  }
};

// A path r metres long in space: no obstacle, so only divergence and air.
TEST_F(Overdr, DivergenceAndAirByPathLength) {
  struct Geval {
    float r;
    float dgeo;  // 10 lg(r² · 4π)
  } gevallen[] = {
      {0.05f, 0.0f},        // shorter than 0.1 m: every term 0
      {0.0999999f, 0.0f},   // still short
      {0.1f, -9.0079f},     // 10 lg(0.01 · 12.566371)
      {1.0f, 10.9921f},     // 10 lg(12.566371)
      {std::sqrt(10009.0f), 50.9960f},  // 10 lg(10009 · 12.566371)
  };
  for (const auto& g : gevallen) {
    indus_mod::wpi.dwerk = g.r;
    indus_mod::wpi.dhor = g.r;
    indus_mod::ovd.bduur[2] = 7.0f;
    overdr(1);
    const auto& o = indus_mod::ovd;
    EXPECT_NEAR(o.dgeo, g.dgeo, 1e-4) << g.r;
    EXPECT_EQ(o.bduur[2], 7.0f) << "the source's period terms stay";
    for (int k = 1; k <= 9; ++k) {
      const float lucht = g.r < 0.1f ? 0.0f : static_cast<float>(kStandaardAlu[k - 1] * g.r);
      EXPECT_NEAR(o.dlucht[k], lucht, 1e-6) << g.r << " band " << k;
      EXPECT_EQ(o.dsch[k], 0.0f);
    }
  }
}

// Air absorption over √10009 m (the 100 m path from a 1 m source to a 4 m
// receiver): alu · 100.045 per band, rounded to four decimals.
TEST_F(Overdr, AirAbsorptionOfTheHundredMetrePath) {
  indus_mod::wpi.dwerk = std::sqrt(10009.0f);
  indus_mod::wpi.dhor = 100.0f;
  indus_mod::wpi.hgt = 4.0f;
  indus_mod::wpi.hb = 1.0f;
  overdr(1);
  const float verwacht[9] = {0.0020f, 0.0070f, 0.0250f, 0.0760f, 0.1601f, 0.2901f, 0.6203f, 1.9009f, 6.7030f};
  for (int k = 1; k <= 9; ++k) EXPECT_NEAR(indus_mod::ovd.dlucht[k], verwacht[k - 1], 5e-5) << k;
  EXPECT_EQ(indus_mod::ovd.hb_bod, 1.0f);
  EXPECT_EQ(indus_mod::ovd.hw_bod, 4.0f);
}

}  // namespace
