#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "industrial/engine/terms/bodemdemping.h"
#include "industrial/model/tables/gkn_wri_mod.h"

namespace {

using industrie::Spectrum9;

void VerwachtBanden(const Spectrum9& a, const std::vector<float>& verwacht, float tol, const char* geval) {
  for (int k = 1; k <= 9; ++k) EXPECT_NEAR(a[k], verwacht[static_cast<std::size_t>(k - 1)], tol) << geval << " band " << k;
}

struct RegioGeval {
  const char* naam;
  float h, dp, g;
  std::vector<float> banden;
};

// Region term, worked by hand: e1 = exp(-0.02 dp), e2 = exp(-2.8e-6 dp^2);
// band 3 g a' - 1 with a' = 1 + 3 exp(-0.12 (h-5)^2)(1-e1) + 5.7 exp(-0.09 h^2)(1-e2),
// band 4 b' = 1 + 8.6 exp(-0.09 h^2)(1-e1), band 5 c' = 1 + 14 exp(-0.46 h^2)(1-e1),
// band 6 d' = 1 + 5 exp(-0.9 h^2)(1-e1); bands 1, 2 always -3, bands 7-9 g - 1.
TEST(Bodemdemping, RegioTerm) {
  const std::vector<RegioGeval> gevallen = {
      // h 1, dp 100: e1 0.135335, e2 0.972388; a' = 1 + 0.380340 + 0.143797.
      {"1,100,1", 1, 100, 1, {-3, -3, 0.5241f, 6.7961f, 7.6419f, 1.7577f, 0, 0, 0}},
      // g 0: every band above 2 is g - 1 = -1.
      {"1,100,0", 1, 100, 0, {-3, -3, -1, -1, -1, -1, -1, -1, -1}},
      // h 4: a' = 1 + 3 (0.886920)(0.864665) + 5.7 (0.236928)(0.027612).
      {"4,100,1", 4, 100, 1, {-3, -3, 2.3380f, 1.7618f, 0.0077f, 0, 0, 0, 0}},
      // Within 0.02 of 5 m: a' = 1 + 3 (1-e1) + 0.6 (1-e2), b' = 1 + 0.9 (1-e1), c' = d' = 1.
      {"5.0,100,1", 5.0f, 100, 1, {-3, -3, 2.6106f, 0.7782f, 0, 0, 0, 0, 0}},
      {"5.01,100,1", 5.01f, 100, 1, {-3, -3, 2.6106f, 0.7782f, 0, 0, 0, 0, 0}},
      // 5.5 m takes the general functions: 3 exp(-0.03)(0.864665) + 5.7 exp(-2.7225)(0.027612).
      {"5.5,100,1", 5.5f, 100, 1, {-3, -3, 2.5277f, 0.4886f, 0, 0, 0, 0, 0}},
      // dp 5000: 0.02 dp = 100 and 2.8e-6 dp^2 = 70 are capped at 80: e1 = e-80, e2 = e-70.
      {"1,5000,1", 1, 5000, 1, {-3, -3, 5.6492f, 7.8598f, 8.8380f, 2.0328f, 0, 0, 0}},
      // h 0: a' = 1 + 3 exp(-3)(0.864665) + 5.7 (0.027612), c' = 1 + 14 (0.864665).
      {"0,100,1", 0, 100, 1, {-3, -3, 0.2865f, 7.4361f, 12.1053f, 4.3233f, 0, 0, 0}},
  };
  for (const auto& g : gevallen) {
    Spectrum9 a;
    dbbr(g.h, g.dp, g.g, a);
    VerwachtBanden(a, g.banden, 1e-4f, g.naam);
  }
}

struct MiddenGeval {
  const char* naam;
  float hs, hr, dp, dm, gm;
  float laag, hoog;  // bands 1-2 and 3-9
};

// Middle term: q = 1 - 30 (hs + hr) / dp (0 when 30 (hs + hr) >= dp);
// bands 1, 2 -3q, bands 3-9 -3q (1 - gm); 0 without a middle region.
TEST(Bodemdemping, MiddenTerm) {
  const std::vector<MiddenGeval> gevallen = {
      {"q 0.5", 1, 4, 300, 150, 0.5f, -1.5f, -0.75f},
      {"dm 0", 1, 4, 300, 0, 0.5f, 0, 0},
      {"q 0.7", 1, 1, 200, 140, 0.25f, -2.1f, -1.575f},  // q = 1 - 60/200
      {"30(hs+hr) = dp", 1, 4, 150, 10, 0, 0, 0},
  };
  for (const auto& g : gevallen) {
    Spectrum9 a;
    dbmd(g.hs, g.hr, g.dp, g.dm, g.gm, a);
    VerwachtBanden(a, {g.laag, g.laag, g.hoog, g.hoog, g.hoog, g.hoog, g.hoog, g.hoog, g.hoog}, 1e-5f, g.naam);
    if (g.laag == 0) {
      EXPECT_FALSE(std::signbit(a[1]) || std::signbit(a[3])) << g.naam << ": no negative zero";
    }
  }
}

struct PadGeval {
  const char* naam;
  BodemPad pad;
  indus_mod::Bodem_abs regio;
  float verhouding;
  std::vector<float> banden;
};

// The path's ground term: source and receiver regions at the heights for the
// ground term, middle region at the heights above ground, nothing at all when
// the mirrored path is sqrt(10) times the path or longer.
TEST(Bodemdemping, PadTerm) {
  auto pad = [](float hs, float hr, float d) {
    BodemPad p;
    p.hs = p.hb_bod = hs;
    p.hr = p.hw_bod = hr;
    p.d = d;
    p.r = std::sqrt(d * d + (hr - hs) * (hr - hs));
    return p;
  };
  // Regions of hs 1, hr 4, d 100: 30, 0, 100 m.
  auto regio = [](float lbr, float lmd, float lwp, float g) {
    return indus_mod::Bodem_abs{lbr, lmd, lwp, g, lmd > 0 ? g : 0.0f, g};
  };
  BodemPad verhoogd = pad(1, 4, 100);
  verhoogd.hb_bod = 1.96875f;
  verhoogd.hw_bod = 4.96875f;
  const std::vector<PadGeval> gevallen = {
      // sqrt(5^2 + 100^2) / sqrt(3^2 + 100^2); bands: dbbr(1) + dbbr(4).
      {"g 1", pad(1, 4, 100), regio(30, 0, 100, 1), 1.000799f,
       {-6, -6, 2.8621f, 8.5579f, 7.6496f, 1.7577f, 0, 0, 0}},
      {"g 0", pad(1, 4, 100), regio(30, 0, 100, 0), 1.000799f, {-6, -6, -2, -2, -2, -2, -2, -2, -2}},
      // Screens raised both heights: dbbr(1.96875) + dbbr(4.96875), the latter
      // 0.03125 from 5 m and so by the general functions.
      {"raised", verhoogd, regio(30, 0, 100, 1), 1.000799f,
       {-6, -6, 3.5830f, 6.0523f, 2.0355f, 0.1321f, 0, 0, 0}},
      // Point 2 m, source 1 m, 20 m apart: sqrt(3^2 + 20^2) / sqrt(1 + 20^2).
      {"2 m and 1 m", pad(1, 2, 20), regio(20, 0, 20, 0), 1.009926f, {-6, -6, -2, -2, -2, -2, -2, -2, -2}},
      // Both 10 m high, 5 m apart: sqrt(20^2 + 5^2) / 5 = 4.123 > sqrt(10).
      {"high", pad(10, 10, 5), regio(5, 0, 5, 0), 4.123106f, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& g : gevallen) {
    EXPECT_NEAR(BodemVerhouding(g.pad), g.verhouding, 2e-6f) << g.naam;
    Spectrum9 a;
    BodemDemping(g.pad, g.regio, a);
    VerwachtBanden(a, g.banden, 1e-4f, g.naam);
  }
}

// Independent check with the geometry of the published test cases T01 and
// T03 for the standard ground method (source 1 m, receiver 4 m, 194.165 m
// apart, ground height 0): their published levels imply a ground term in
// bands 3-9 of 3.70 9.69 8.66 2.00 0 0 0 dB on absorbing ground (T03) and
// -0.68 dB on hard ground (T01, the middle region's -3q with q = 1 - 150/dp).
TEST(Bodemdemping, OnafhankelijkeToets) {
  const float dp = std::sqrt(37700.0f);
  BodemPad pad;
  pad.hs = pad.hb_bod = 1;
  pad.hr = pad.hw_bod = 4;
  pad.d = dp;
  pad.r = std::sqrt(dp * dp + 9.0f);
  const float lmd = dp - 150.0f;
  Spectrum9 a;
  BodemDemping(pad, {30, lmd, 120, 1, 1, 1}, a);
  const std::vector<float> gepubliceerd = {3.70f, 9.69f, 8.66f, 2.00f, 0, 0, 0};
  const std::vector<float> berekend = {3.694f, 9.694f, 8.665f, 1.991f, 0, 0, 0};
  for (int k = 3; k <= 9; ++k) {
    EXPECT_NEAR(a[k], berekend[static_cast<std::size_t>(k - 3)], 5e-4f) << "band " << k;
    EXPECT_NEAR(a[k], gepubliceerd[static_cast<std::size_t>(k - 3)], 0.02f) << "band " << k;
  }
  BodemDemping(pad, {30, lmd, 120, 0, 0, 0}, a);
  EXPECT_NEAR(a[3] - (-2.0f), -0.682f, 5e-4f);  // the hard regions give -1 each
  EXPECT_NEAR(a[3] - (-2.0f), -0.68f, 0.005f);
}

// The path of the current point mirrors in the ground, not in the height
// datum: point 2 m and source 1 m above ground, 20 m apart, give the same
// ground term (ratio 1.0099, hard ground) on ground at 0 and 50 m; both 10 m
// above ground and 5 m apart give none (ratio 4.12) on either.
TEST(Bodemdemping, HoogtedatumDoetNietMee) {
  struct Geval {
    const char* naam;
    float hb, hgt, d;
    std::vector<float> banden;
  };
  const Geval gevallen[] = {
      {"2 m and 1 m", 1, 2, 20, {-6, -6, -2, -2, -2, -2, -2, -2, -2}},
      {"10 m and 10 m", 10, 10, 5, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  auto& w = indus_mod::wpi;
  for (const Geval& g : gevallen) {
    for (const float mv : {0.0f, 50.0f}) {
      SCOPED_TRACE(std::string(g.naam) + ", ground at " + std::to_string(mv));
      w.hb = g.hb, w.hgt = g.hgt, w.zb = mv + g.hb, w.z = mv + g.hgt;
      w.dhor = g.d, w.dwerk = std::sqrt(g.d * g.d + (g.hgt - g.hb) * (g.hgt - g.hb));
      indus_mod::ovd.hb_bod = g.hb, indus_mod::ovd.hw_bod = g.hgt;
      indus_mod::bodem = {g.d, 0, g.d, 0, 0, 0};
      ovbod();
      VerwachtBanden(indus_mod::ovd.dbod, g.banden, 1e-6f, g.naam);
    }
  }
}

}  // namespace
