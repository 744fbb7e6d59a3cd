#include <gtest/gtest.h>

#include <vector>

#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/engine/terms/woonwijk.h"
#include "pad_model.h"

namespace {

using industrie::Spectrum9;
using indus_mod::ovd;

// D' = -10 lg((1 - p/100) + 10^(-D/10)) for a facade row of density p and a
// diffraction attenuation D, worked by hand.
TEST(IndWoonwijk, DempingVanEenGevelrij) {
  struct Geval {
    int p;
    float d, verwacht;
  } gevallen[] = {
      {90, 20, 9.5861f},   // -10 lg(0.1 + 0.01)
      {90, 40, 9.9957f},   // -10 lg(0.1 + 0.0001)
      {50, 10, 2.2185f},   // -10 lg(0.5 + 0.1)
      {75, 6, 3.0000f},    // -10 lg(0.25 + 0.251189)
      {30, 15, 1.3571f},   // -10 lg(0.7 + 0.031623)
      {0, 10, -0.4139f},   // open row: -10 lg(1.1), never counts
      {50, 3, -0.0052f},   // -10 lg(0.5 + 0.501187)
  };
  for (const auto& g : gevallen) EXPECT_NEAR(WijkDemping(g.p, g.d), g.verwacht, 1e-4f) << g.p << " " << g.d;
}

// Screen term dsch with the district term dwyk and the minimum house
// attenuation m: max(dwyk, m) where dwyk is larger, else dsch + m.
TEST(IndWoonwijk, SchermEnWijkSamen) {
  struct Geval {
    float dsch, dwyk, m, verwacht;
  } gevallen[] = {{10, 3, 4, 14}, {10, 12, 4, 12}, {0, 0, 4, 4}, {3, 8, 10, 10}};
  for (const auto& g : gevallen) {
    Spectrum9 dsch, dwyk;
    dsch.Vul(g.dsch);
    dwyk.Vul(g.dwyk);
    CombineerSchermWijk(dsch, dwyk, g.m);
    EXPECT_EQ(dsch[5], g.verwacht) << g.dsch << " " << g.dwyk << " " << g.m;
  }
}

// Source (0, 0) 1 m, point (100, 0) 4 m, ground 0.
class IndWoonwijkPad : public PadModel {
 protected:
  // A district of one facade segment from (x, -50) to (x, 50), 6 m high,
  // of density p.
  static void Gevelrij(double x, int p) {
    Omtrek(dynar_mod::wyk, dynar_mod::lwyk, 1, Knopen(1, {{x, -50}, {x, 50}}, 6), 1);
    dynar_mod::lwyk[2] = false;
    dynar_mod::wyk[1].idicht = p;
    gkn_wri_mod::ntalwk = 1;
  }
  static void Ovwyk(int ipad) {
    percz(ipad);
    std::vector<indus_mod::Schermdata> lijst(4);
    ovwyk(ipad, lijst);
  }
};

// A row at x = 50 diffracts as the 6 m screen there (D = 3.1764 6.0414
// 7.1568 8.7507 10.8215 13.2703 15.9693 18.7492 21.6734 dB, ends 50 m on
// either side); the gaps limit it to D' of the row's density.
TEST_F(IndWoonwijkPad, GevelrijHalverwege) {
  struct Geval {
    int p;
    std::vector<float> dwyk;
  } gevallen[] = {
      {50, {0.0823f, 1.2563f, 1.5961f, 1.9837f, 2.3451f, 2.6194f, 2.7960f, 2.8960f, 2.9516f}},
      {90, {2.3565f, 4.5742f, 5.3395f, 6.3203f, 7.3811f, 8.3240f, 9.0206f, 9.4563f, 9.7142f}},
  };
  for (const auto& g : gevallen) {
    Gevelrij(50, g.p);
    Ovwyk(Direct(0, 1, 4));
    for (int k = 1; k <= 9; ++k) EXPECT_NEAR(ovd.dwyk[k], g.dwyk[static_cast<std::size_t>(k - 1)], 2e-4f) << g.p << " " << k;
  }
}

// A row at the point's end is no boundary of the path, for a free point and
// for a point on that facade alike; 0.1 m before the point it screens it.
TEST_F(IndWoonwijkPad, GevelrijBijHetPunt) {
  struct Geval {
    double x;
    int soort;
    bool dempt;
  } gevallen[] = {{100, 0, false}, {100, 3, false}, {99.9, 0, true}};
  for (const auto& g : gevallen) {
    Gevelrij(g.x, 50);
    indus_mod::wpi.isoort = g.soort;
    indus_mod::wpi.izijde = 1;
    Ovwyk(Direct(0, 1, 4));
    EXPECT_EQ(ovd.dwyk[9] > 2.0f, g.dempt) << g.x << " " << g.soort << ": " << ovd.dwyk[9];
  }
}

// The minimum house attenuation of the point's district (4 dB) counts only on
// a path that crosses a district boundary; then the ground term takes the
// point's own height again.
TEST_F(IndWoonwijkPad, MinimaleHuisdemping) {
  for (bool grens : {true, false}) {
    Gevelrij(grens ? 50 : 150, 0);
    const int ipad = Direct(0, 1, 4);
    percz(ipad);
    indus_mod::wpi.wykw = 4;
    ovd = {};
    ovd.hw_bod = 6;
    WoonwijkStap(ipad);
    EXPECT_EQ(ovd.dsch[5], grens ? 4.0f : 0.0f) << grens;
    EXPECT_EQ(ovd.hw_bod, grens ? 4.0f : 6.0f) << grens;
  }
}

}  // namespace
