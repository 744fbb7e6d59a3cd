#include <gtest/gtest.h>

#include <vector>

#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/engine/terms/overdr.h"
#include "industrial/model/tables/dynar_mod.h"
#include "scherm_model.h"

namespace {

using indus_mod::ovd;

// Source S (0, 0) 1 m high, receiver W (100, 0) 4 m high, ground 0; the
// ground regions and then the transfer terms of the direct path, as the
// level at one point computes them.
class OverdrBodem : public SchermModel {
 protected:
  void SetUp() override {
    SchermModel::SetUp();
    ASSERT_TRUE(gkn_wri_mod::wnp.Maak(1, 10));
    dynar_mod::deallocate_geluidspad();
    ASSERT_TRUE(dynar_mod::allocate_geluidspad());
    DirectPad(0, 0, 1.0f, 100, 0, 4.0f);
  }
  void TearDown() override {
    gkn_wri_mod::wnp.Vrij();
    dynar_mod::deallocate_geluidspad();
    SchermModel::TearDown();
  }
  void Reken(float bodabs) {
    gkn_wri_mod::bronn[1].bodabs = bodabs;
    percz(1);
    overdr(1);
  }
};

void Banden(const industrie::Spectrum9& a, const std::vector<float>& verwacht, const char* wat) {
  for (int k = 1; k <= 9; ++k) EXPECT_NEAR(a[k], verwacht[static_cast<std::size_t>(k - 1)], 1e-4f) << wat << " band " << k;
}

// Regions 30, 0 and 100 m: the ground term is dbbr(1) + dbbr(4) on absorbing
// ground, -3 - 3 and -1 - 1 on hard ground.
TEST_F(OverdrBodem, ZonderScherm) {
  Reken(1);
  Banden(ovd.dbod, {-6, -6, 2.8621f, 8.5579f, 7.6496f, 1.7577f, 0, 0, 0}, "absorbing");
  Reken(0);
  Banden(ovd.dbod, {-6, -6, -2, -2, -2, -2, -2, -2, -2}, "hard");
}

// The 6 m screen at x = 50 shields band 9 by 20 dB and raises the heights of
// the ground term to 1.96875 and 4.96875 m.
TEST_F(OverdrBodem, AchterScherm) {
  Scherm(1, 50, -50, 50, 50, 6.0f);
  Rooster();
  Reken(1);
  EXPECT_NEAR(ovd.hb_bod, 1.96875f, 1e-5f);
  EXPECT_NEAR(ovd.hw_bod, 4.96875f, 1e-5f);
  Banden(ovd.dbod, {-6, -6, 3.5830f, 6.0523f, 2.0355f, 0.1321f, 0, 0, 0}, "behind the screen");
}

}  // namespace
