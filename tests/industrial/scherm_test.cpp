#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <span>
#include <vector>

#include "industrial/engine/screens/delth.h"
#include "industrial/engine/terms/ov_sch_wk.h"
#include "industrial/engine/terms/overdr.h"
#include "industrial/engine/screens/ovsch.h"
#include "industrial/engine/screens/schbst.h"
#include "industrial/engine/paths/schermpad.h"
#include "industrial/engine/screens/schwrk.h"
#include "industrial/engine/screens/vervangend_scherm.h"
#include "scherm_model.h"

namespace {

using indus_mod::ovd;
using indus_mod::snp;

void Banden(const industrie::Spectrum9& a, const std::vector<float>& verwacht, double tol, const char* wat) {
  for (int k = 1; k <= 9; ++k) EXPECT_NEAR(a[k], verwacht[static_cast<std::size_t>(k - 1)], tol) << wat << " band " << k;
}

TEST(Delth, RiseOfTheBentRay) {
  struct Geval {
    double d, x, verwacht;
  } gevallen[] = {
      {100, 50, 1.5625},    // 50 · 50 / 1600
      {200, 10, 0.59375},   // 190 · 10 / 3200
      {100, 0, 0.0},        // at the source
      {100, 100, 0.0},      // at the point
  };
  for (const auto& g : gevallen) EXPECT_DOUBLE_EQ(delth(g.d, g.x), g.verwacht) << g.d << " " << g.x;
}

// Source S (0, 0) 1 m high, receiver W (100, 0) 4 m high, ground 0.
class EenPad : public SchermModel {
 protected:
  void SetUp() override {
    SchermModel::SetUp();
    DirectPad(0, 0, 1.0f, 100, 0, 4.0f);
  }
};

// One screen (50, -50)-(50, 50), 6 m high. At x = 50: the straight ray is
// at 2.5 m, the bent ray 1.5625 higher, 4.0625; the top 1.9375 above it.
// dz = (√(5² + 50²) + √(2² + 50²)) − (√(3.0625² + 50²) + √(0.0625² + 50²));
// both ends 50 m aside: detours 2 √(50² + 50²) − 100 = 41.42136.
TEST_F(EenPad, OneScreenFromCrossingToBands) {
  Scherm(1, 50, -50, 50, 50, 6.0f);
  Rooster();
  ov_sch_wk(1);
  ASSERT_EQ(indus_mod::nps, 1);
  const auto& s = snp[1];
  EXPECT_EQ(s.isrt, 2);
  EXPECT_EQ(s.nr, 1);
  EXPECT_NEAR(s.xafst, 50.0f, 1e-4);
  EXPECT_NEAR(s.zlijn, 2.5f, 1e-5);
  EXPECT_NEAR(s.ztop, 6.0f, 1e-6);
  EXPECT_NEAR(s.dhtop, 1.9375f, 1e-5);
  EXPECT_NEAR(s.dz, 0.195622f, 1e-5);
  EXPECT_NEAR(s.dzl, 41.42136f, 1e-3);
  EXPECT_NEAR(s.dzr, 41.42136f, 1e-3);
  EXPECT_NEAR(s.lzl, 50.0f, 1e-4);
  EXPECT_NEAR(s.lzr, 50.0f, 1e-4);
  EXPECT_EQ(s.zmv, 0.0f);  // no ground lines: the point's ground height
  EXPECT_EQ(Gemeld(6006), 1);
  // 10 lg of 1/Gl + 1/Gr + 1/(3 + 20 Nt), times c = min(6 · 0.004 f, 1).
  Banden(schwrk(s), {3.1764f, 6.0414f, 7.1568f, 8.7507f, 10.8215f, 13.2703f, 15.9693f, 18.7492f, 21.6734f}, 1e-4,
         "schwrk");
  Banden(ovd.dsch, {3.18f, 6.04f, 7.16f, 8.75f, 10.82f, 13.27f, 15.97f, 18.75f, 20.00f}, 0.005, "dsch");
  // Band 9 shielded by 20 dB: hs 1 + 50 · 1.9375 / 100, hr 4 + 1.9375 · 50 / 100.
  EXPECT_NEAR(ovd.hb_bod, 1.96875f, 1e-5);
  EXPECT_NEAR(ovd.hw_bod, 4.96875f, 1e-5);
  // A second path past the same screen reports nothing more.
  Rooster();
  ov_sch_wk(1);
  EXPECT_EQ(Gemeld(6006), 1);
}

// The same crossing with one figure changed at a time.
TEST_F(EenPad, SchwrkOfAlteredCrossings) {
  Scherm(1, 50, -50, 50, 50, 6.0f);
  Rooster();
  ov_sch_wk(1);
  const auto basis = snp[1];
  struct Geval {
    const char* wat;
    void (*wijzig)(indus_mod::Schermdata&);
    std::vector<float> verwacht;
  } gevallen[] = {
      // 2 m wide: wavelengths 10.8, 5.4, 2.72 m exceed it; 1.36 m does not.
      {"width 1 + 1", [](indus_mod::Schermdata& s) { s.lzl = s.lzr = 1.0f; },
       {0, 0, 0, 8.7507f, 10.8215f, 13.2703f, 15.9693f, 18.7492f, 21.6734f}},
      // 0.5 m above the ground: c = 0.002 f, 1 from 500 Hz on.
      {"ground 5.5", [](indus_mod::Schermdata& s) { s.zmv = 5.5f; },
       {0.2647f, 0.6041f, 1.4314f, 3.5003f, 8.6572f, 13.2703f, 15.9693f, 18.7492f, 21.6734f}},
      // Type 2: 5 dB less, never below 0.
      {"type 2", [](indus_mod::Schermdata& s) { s.dcorr = 5; },
       {0, 1.0414f, 2.1568f, 3.7507f, 5.8215f, 8.2703f, 10.9693f, 13.7492f, 16.6734f}},
      // dz −0.5, dzl = dzr = −2: at 25 Hz the sum 1/1.525 − 2/2.9 is
      // negative, giving 0 and no NaN; above it Nt ≤ −0.1 gives 0.
      {"negative sum", [](indus_mod::Schermdata& s) { s.dz = -0.5f, s.dzl = s.dzr = -2.0f; },
       {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& g : gevallen) {
    auto s = basis;
    g.wijzig(s);
    Banden(schwrk(s), g.verwacht, 1e-4, g.wat);
  }
}

// A screen 1.5 m high stays below the ray: v = 2.5 > 1.5, so
// dz = A + C − 2 (√(1.5² + 50²) + √(1.5² + 50²)) with the top in A.
TEST_F(EenPad, ScreenBelowTheRay) {
  Scherm(1, 50, -50, 50, 50, 1.5f);
  Rooster();
  ov_sch_wk(1);
  ASSERT_EQ(indus_mod::nps, 1);
  EXPECT_NEAR(snp[1].dz, -0.068721f, 1e-5);
  EXPECT_NEAR(snp[1].dhtop, -2.5625f, 1e-5);
  Banden(ovd.dsch, {0.6416f, 1.2151f, 2.0185f, 1.3808f, 0, 0, 0, 0, 0}, 1e-4, "low screen");
  EXPECT_EQ(ovd.hb_bod, 1.0f);  // band 9 shielded by 0 dB
  EXPECT_EQ(ovd.hw_bod, 4.0f);
}

// Screens (x, -20)-(x, 20), 6 m high, at 10 and 90 m from the source.
TEST_F(EenPad, TwoScreensNearBothEnds) {
  Scherm(1, 10, -20, 10, 20, 6.0f);
  Scherm(2, 90, -20, 90, 20, 6.0f);
  Rooster();
  ov_sch_wk(1);
  ASSERT_EQ(indus_mod::nps, 2);
  EXPECT_NEAR(snp[1].dz, 1.140054f, 1e-5);
  EXPECT_NEAR(snp[2].dz, 0.274263f, 1e-5);
  // Effective tops 4.78911 and 5.74280; the steepest slopes 0.378911 from the
  // source over the first, 0.174280 from the point over the second; they meet
  // at (100 · 0.17428 + 3) / 0.553191.
  const Schermpad p = HuidigSchermpad();
  const auto v = vervangend_scherm(std::span<const indus_mod::Schermdata>(&snp[1], 2), p);
  EXPECT_FALSE(v.mislukt);
  EXPECT_EQ(v.i, 1);
  EXPECT_EQ(v.j, 2);
  EXPECT_NEAR(v.xm, 36.9275f, 1e-4);
  EXPECT_NEAR(v.n, 0.395760f, 1e-5);
  Banden(v.dsc, {11.1039f, 13.5771f, 16.2916f, 19.1462f, 20, 20, 22.7499f, 25.6660f, 28.6629f}, 1e-4, "replacement");
  // The first top dominates: the second is worked out again over the 90 m
  // from that top (6 m at x = 10) to the point, the source moved to (10, 0).
  const auto b = schbst(1, 2, snp, 2, indus_mod::padi[1], p);
  EXPECT_NEAR(snp[4].xafst, 80.0f, 1e-4);
  EXPECT_NEAR(snp[4].dz, 0.158502f, 1e-5);
  EXPECT_NEAR(snp[4].dhtop, 1.222222f, 1e-5);
  EXPECT_NEAR(snp[4].dzl, 14.82279f, 1e-3);  // √(80² + 20²) + √(10² + 20²) − 90
  Banden(b, {7.0644f, 14.6072f, 18.0572f, 22.1901f, 26.9588f, 32.2252f, 37.8242f, 40, 40}, 1e-4, "pair");
  Banden(ovd.dsch, {11.10f, 14.61f, 18.06f, 22.19f, 26.96f, 32.23f, 37.82f, 40.00f, 40.00f}, 0.005, "dsch");
}

// The same screens at 45 and 55 m: closer than a fifth of the path, so the
// larger single value counts, at most 20 dB, and neither end pairs up.
TEST_F(EenPad, TwoScreensCloseTogether) {
  Scherm(1, 45, -20, 45, 20, 6.0f);
  Scherm(2, 55, -20, 55, 20, 6.0f);
  Rooster();
  ov_sch_wk(1);
  Banden(ovd.dsch, {2.73f, 5.63f, 6.99f, 8.77f, 10.96f, 13.49f, 16.23f, 19.04f, 20.00f}, 0.005, "dsch");
}

// The one-screen crossing twice, at 50 and 70 m, with the straight ray put at
// 10 m: both tops count as above the bent ray (dhtop 1.9375) but lie below
// it for the replacement screen, which cannot be formed: warning 3020 with
// the point's number, the path flagged, and the larger single value.
TEST_F(EenPad, ReplacementScreenThatCannotBeFormed) {
  Scherm(1, 50, -50, 50, 50, 6.0f);
  Rooster();
  ov_sch_wk(1);
  snp[1].zlijn = 10.0f;
  snp[2] = snp[1];
  snp[2].xafst = 70.0f;
  ovsch_kruisingen(1, snp, 2);
  EXPECT_EQ(gkn_wri_mod::swits_wnp_err, 1);
  EXPECT_EQ(Gemeld(3020), 1);
  const std::string sectie = testhulp::LeesStroom(gkn_wri_mod::lu_scratch);
  EXPECT_NE(sectie.find("\"3\",\"  3020\""), std::string::npos) << sectie;
  EXPECT_NE(sectie.find("\"     7\""), std::string::npos) << sectie;
  Banden(ovd.dsch, {3.1764f, 6.0414f, 7.1568f, 8.7507f, 10.8215f, 13.2703f, 15.9693f, 18.7492f, 20}, 1e-4, "dsch");
}

// Every thread works on its own path records: the same path on four threads
// gives the terms of one thread, bit for bit.
TEST_F(EenPad, SameTermsOnEveryThread) {
  Scherm(1, 10, -20, 10, 20, 6.0f);
  Scherm(2, 90, -20, 90, 20, 6.0f);
  Rooster();
  ov_sch_wk(1);
  const auto enkel = ovd;
  constexpr int kDraden = 4;
  std::vector<indus_mod::Overdr_bp> per_draad(kDraden);
#pragma omp parallel num_threads(kDraden)
  {
    DirectPad(0, 0, 1.0f, 100, 0, 4.0f);
    for (int herhaal = 0; herhaal < 50; ++herhaal) ov_sch_wk(1);
    per_draad[static_cast<std::size_t>(omp_get_thread_num())] = indus_mod::ovd;
  }
  for (const auto& o : per_draad) {
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(o.dsch[k], enkel.dsch[k]) << k;
    EXPECT_EQ(o.hb_bod, enkel.hb_bod);
    EXPECT_EQ(o.hw_bod, enkel.hw_bod);
  }
}

// Hand-set crossings on a level path (both ends 10 m high, 100 m): tops 6 m
// with the straight ray put 1 m lower than the top's bent-ray height, so
// that o = 0 and the effective top is 6: slopes −0.2 and −0.05 from either
// end, summing to −0.1. No line meets the other: every band max(M, 4.8).
TEST(VervangendScherm, HandSetCrossings) {
  Schermpad p;
  p.d = 100.0f, p.zs = 10.0f, p.zr = 10.0f;
  auto Kruising = [](float x, float ztop, float zlijn, float dhtop) {
    indus_mod::Schermdata s;
    s.xafst = x, s.ztop = ztop, s.zlijn = zlijn, s.dhtop = dhtop, s.zmv = 0.0f;
    s.lzl = s.lzr = 1000.0f;  // dz = dzl = dzr = 0: schwrk gives 0
    return s;
  };
  const indus_mod::Schermdata dalend[] = {Kruising(20, 6, static_cast<float>(6 - delth(100, 20)), 0),
                                          Kruising(80, 6, static_cast<float>(6 - delth(100, 80)), 0)};
  auto v = vervangend_scherm(dalend, p);
  EXPECT_FALSE(v.mislukt);
  Banden(v.dsc, {4.8f, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f}, 1e-6, "e + f <= 0");
  // Level ends at 0: tops 6 m at 20 and 80 m with o = 5 give slopes 0.29752
  // and xm = 50; a bent ray put 100 m high at the first (dhtop −94) makes the
  // way along it far longer than over the top: N < 0, f N + 3 < 0 in every band.
  p.zs = p.zr = 0.0f;
  const indus_mod::Schermdata hoog[] = {Kruising(20, 6, 0, -94), Kruising(80, 6, 0, 5)};
  v = vervangend_scherm(hoog, p);
  EXPECT_LT(v.n, -3.0f / 25.0f);
  Banden(v.dsc, {4.8f, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f}, 1e-6, "f N + 3 <= 0");
  // Every top below the bent ray: no replacement screen.
  const indus_mod::Schermdata laag[] = {Kruising(20, 0, 1, -1), Kruising(80, 0, 1, -1)};
  EXPECT_TRUE(vervangend_scherm(laag, p).mislukt);
}

}  // namespace
