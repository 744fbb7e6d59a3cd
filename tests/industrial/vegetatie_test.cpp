#include <gtest/gtest.h>
#include <omp.h>

#include <cstring>
#include <string>
#include <vector>

#include "industrial/engine/terms/bodemdemping.h"
#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/engine/terms/overdr.h"
#include "industrial/engine/terms/vegetatie.h"
#include "industrial/model/messages/process_err.h"
#include "pad_model.h"
#include "tests/industrial/invoer_hulp.h"

namespace {

using gkn_wri_mod::bronn;
using industrie::Spectrum9;
using indus_mod::ovd;

// Source 1 m, point 4 m above ground at height 0, 100 m apart: the bent ray
// at x is 1 + 0.03 x + x (100 - x) / 1600.
class IndVegetatie : public PadModel {
 protected:
  // A vegetation strip across the path at x: one segment from (x, -30) to
  // (x, 30) with its top at height z.
  static void Strook(int i, double x, float z, const char* kenmerk, const Spectrum9& spec) {
    auto k = Knopen(2 * i - 1, {{x, -30}, {x, 30}}, z);
    Segment(gkn_wri_mod::veg[i], k[0], k[1], i);
    gkn_wri_mod::veg[i].kenmerk = kenmerk;
    gkn_wri_mod::veg[i].spec = spec;
    gkn_wri_mod::lveg[i] = true;
    gkn_wri_mod::ntalvg = std::max(gkn_wri_mod::ntalvg, i);
  }

  // Terrain nr: its outline (clockwise) with structures of height z, damping
  // spec per metre and maximum dmax; segments from eerste, nodes from knoop.
  static void Terrein(int nr, int eerste, int knoop, std::initializer_list<std::pair<double, double>> punten, float z,
                      const Spectrum9& spec, float dmax) {
    auto segmenten = Omtrek(gkn_wri_mod::fter, gkn_wri_mod::lter, eerste, Knopen(knoop, punten, z), nr);
    for (int s : segmenten) {
      gkn_wri_mod::fter[s].spec = spec;
      gkn_wri_mod::fter[s].dmax = dmax;
    }
    gkn_wri_mod::ntaltr = std::max(gkn_wri_mod::ntaltr, segmenten.back());
  }

  void TearDown() override {
    gkn_wri_mod::ntaltr = 0;
    PadModel::TearDown();
  }
};

Spectrum9 Vlak(float w) {
  Spectrum9 s;
  s.Vul(w);
  return s;
}

// Per band a min(k * dmp(b), dmax), as the terrain adds a stretch of k metres.
Spectrum9 Gekapt(float k, const Spectrum9& dmp, float dmax) {
  Spectrum9 s;
  for (int b = 1; b <= 9; ++b) s[b] = std::min(k * dmp[b], dmax);
  return s;
}

void VerwachtSpectrum(const Spectrum9& a, const Spectrum9& verwacht, const std::string& geval) {
  for (int b = 1; b <= 9; ++b) EXPECT_NEAR(a[b], verwacht[b], 1e-4f) << geval << " band " << b;
}

// Five strips high above the ray: per band the four largest values, so in a
// band of 3, 2, 2, 1 and 0.5 dB: 8 dB, half of it in winter.
TEST_F(IndVegetatie, VierGrootsteStroken) {
  const float band5[] = {3, 2, 2, 1, 0.5f};
  const char* kenmerken[] = {"A", "B", "C", "D", "E"};
  for (int i = 1; i <= 5; ++i) {
    Spectrum9 s = Vlak(static_cast<float>(i));
    s[5] = band5[i - 1];
    Strook(i, 10.0 * i, 20, kenmerken[i - 1], s);
  }
  for (bool winter : {false, true}) {
    gkn_wri_mod::var.lwinter = winter;
    ovveg(Direct(0, 1, 4));
    const float f = winter ? 0.5f : 1.0f;
    Spectrum9 verwacht = Vlak(f * (5 + 4 + 3 + 2));
    verwacht[5] = f * 8;
    VerwachtSpectrum(ovd.dveg, verwacht, winter ? "winter" : "summer");
  }
}

// A strip whose outline the path crosses twice counts once; a blank
// identifier never counts.
TEST_F(IndVegetatie, StrookTweemaalGekruist) {
  Spectrum9 s;
  for (int b = 1; b <= 9; ++b) s[b] = 0.5f * b;
  Strook(1, 30, 20, "BOS", s);
  Strook(2, 35, 20, "BOS", Vlak(7));  // the spectrum of the first record holds
  Strook(3, 40, 20, "", Vlak(9));
  ovveg(Direct(0, 1, 4));
  VerwachtSpectrum(ovd.dveg, s, "twice");
}

// At x = 50 the ray is at 1 + 1.5 + 1.5625 = 4.0625 m: a strip 1.0 m above
// it adds nothing, one 1.01 m above it counts.
TEST_F(IndVegetatie, HoogteBovenStraal) {
  for (float boven : {1.0f, 1.01f}) {
    Strook(1, 50, 4.0625f + boven, "S", Vlak(2));
    ovveg(Direct(0, 1, 4));
    EXPECT_FLOAT_EQ(indus_mod::vgtsch[1].dhtop, boven);
    VerwachtSpectrum(ovd.dveg, Vlak(boven > 1.0f ? 2.0f : 0.0f), "dhtop");
  }
}

// Direct path of 100 m: a boundary within 0.02 m of either end, or behind
// it, is left out (99.99, 100.01, 0.01, -0.01); one 0.03 m from the source is
// kept. Reflected by (50, 20): the boundary x = 50 through the reflection
// point, which the path crosses there, is kept once, d2 = sqrt(50^2 + 20^2)
// from the source; one at x = 45 is on the source leg, 48.46648 m from the
// source (45 * sqrt(1 + 0.4^2)); one at x = 75 on the point's leg, d2 plus
// 26.92582 from (50, 20).
TEST_F(IndVegetatie, GrenzenAanDeEinden) {
  struct Geval {
    const char* naam;
    bool gereflecteerd;
    double x;
    int n;
    float xafst;
  } gevallen[] = {{"point end", false, 99.99, 0, 0},
                  {"behind the point", false, 100.01, 0, 0},
                  {"source end", false, 0.01, 0, 0},
                  {"behind the source", false, -0.01, 0, 0},
                  {"clear of the source", false, 0.03, 1, 0.03f},
                  {"reflection point", true, 50, 1, 53.85165f},
                  {"source leg", true, 45, 1, 48.46648f},
                  {"point's leg", true, 75, 1, 80.77747f}};
  for (const auto& g : gevallen) {
    Strook(1, g.x, 20, "S", Vlak(1));
    const int ipad = g.gereflecteerd ? Gereflecteerd(0, 50, 20, 1, 4) : Direct(0, 1, 4);
    int n = -1;
    vgtsnp(kKruisVegetatie, ipad, n);
    EXPECT_EQ(n, g.n) << g.naam;
    if (n == 1) {
      EXPECT_NEAR(indus_mod::vgtsch[1].xafst, g.xafst, 1e-4f) << g.naam;
    }
  }
}

// 100 crossings are used; the 101st abandons the path with message 4016
// (the point's node and 100), and no later term is computed.
TEST_F(IndVegetatie, HonderdKruisingen) {
  gkn_wri_mod::cord.Vrij(), gkn_wri_mod::veg.Vrij(), gkn_wri_mod::lveg.Vrij();
  ASSERT_TRUE(gkn_wri_mod::cord.Maak(0, 300) && gkn_wri_mod::veg.Maak(1, 101) && gkn_wri_mod::lveg.Maak(1, 101));
  invoertest::NieuweRun();
  gkn_wri_mod::swits.lmulticore = true;  // the message goes to the message section only
  gkn_wri_mod::var.lwinter = false;
  for (int aantal : {100, 101}) {
    for (int i = 1; i <= aantal; ++i) Strook(i, 0.5 * i, 20, "S", Vlak(1));
    indus_mod::wpi.knp = 7;
    indus_mod::wpi.nr = 1;
    Direct(0, 1, 4);
    overdr(1);
    EXPECT_EQ(gkn_wri_mod::swits_wnp_err, aantal == 101) << aantal;
    VerwachtSpectrum(ovd.dveg, Vlak(aantal == 100 ? 1.0f : 0.0f), "dveg");
    EXPECT_EQ(ovd.dbod[1] != 0.0f, aantal == 100) << "the ground term only when the path goes on";
  }
  const std::string sectie = testhulp::LeesStroom(gkn_wri_mod::lu_scratch);
  ASSERT_EQ(sectie.size(), kMeldregelLengte + 1);
  EXPECT_EQ(sectie.substr(0, 13), "\"4\",\"  4016\",");
  EXPECT_NE(sectie.find("\"     7\",\"W1        \""), std::string::npos) << sectie;
  gkn_wri_mod::swits.lmulticore = false;
}

struct StukGeval {
  const char* naam;
  Terreinstuk stuk;
  float k;
};

// Length over which the structures stand above the ray (hs 1, hr 4, d 100):
// ray 3.7 at 40, 3.7419 at 41, 3.7825 at 42, 3.8219 at 43, 3.86 at 44,
// 3.8969 at 45, 3.9325 at 46. From 5 m down to 2 m over 40..46 the steps
// starting at 40, 41 and 42 are above it; from 2 m up to 5 m those at 44, 45
// and 46 (the last one passing the stretch's end).
TEST(IndTerreinstuk, LengteBovenStraal) {
  auto stuk = [](float a0, float a1, float h0, float h1) {
    return Terreinstuk{a0, a1, h0, BovenStraal(h0, 1, 4, 100, a0), h1, BovenStraal(h1, 1, 4, 100, a1)};
  };
  const std::vector<StukGeval> gevallen = {
      {"5 to 2", stuk(40, 46, 5, 2), 3},
      {"2 to 5", stuk(40, 46, 2, 5), 3},
      {"both above", stuk(40, 70, 8, 8), 30},
      {"both below", stuk(40, 70, 2, 2), 0},
      {"within 0.02", stuk(40, 40.01f, 8, 8), 0},
  };
  for (const auto& g : gevallen) EXPECT_FLOAT_EQ(LengteBovenStraal(g.stuk, 1, 4, 100), g.k) << g.naam;
}

// A terrain over x 40..70: with structures 8 m high, above the ray at both
// crossings, it adds min(30 dmp, dmax); at 2 m, below it, nothing.
TEST_F(IndVegetatie, TerreinStuk) {
  Spectrum9 dmp;
  for (int b = 1; b <= 9; ++b) dmp[b] = 0.02f * b;
  for (float z : {8.0f, 2.0f}) {
    Terrein(1, 1, 1, {{40, -10}, {40, 10}, {70, 10}, {70, -10}}, z, dmp, 4);
    ovter(Direct(0, 1, 4));
    VerwachtSpectrum(ovd.dter, z > 5 ? Gekapt(30, dmp, 4) : Vlak(0), "40..70");
  }
}

// Source and point inside one terrain, no boundary crossed: the whole path,
// min(100 dmp, dmax), whatever the source's exemption.
TEST_F(IndVegetatie, HeelPadInTerrein) {
  struct Geval {
    float dmp, verwacht;
  } gevallen[] = {{0.02f, 2.0f}, {0.03f, 2.5f}};  // 100 * 0.02; 100 * 0.03 capped at 2.5
  bronn[1].iter = 1;
  for (const auto& g : gevallen) {
    Terrein(1, 1, 1, {{-10, -10}, {-10, 10}, {110, 10}, {110, -10}}, 8, Vlak(g.dmp), 2.5f);
    for (bool l81 : {false, true}) {
      bronn[1].l81 = l81;
      ovter(Direct(0, 1, 4));
      VerwachtSpectrum(ovd.dter, Vlak(g.verwacht), l81 ? "whole path, exempt" : "whole path");
    }
  }
}

// The source in terrain 1 (x up to 30), the point in terrain 2 (from x = 50):
// terrain 1 adds 30 dmp1 unless the source is exempt; terrain 2 adds
// min(50 dmp2, dmax2) from its entry, which stands above the ray, in any case.
TEST_F(IndVegetatie, EigenTerreinVrijgesteld) {
  Terrein(1, 1, 1, {{-10, -10}, {-10, 10}, {30, 10}, {30, -10}}, 8, Vlak(0.01f), 10);
  Terrein(2, 5, 5, {{50, -10}, {50, 10}, {110, 10}, {110, -10}}, 8, Vlak(0.02f), 10);
  bronn[1].iter = 1;
  for (bool l81 : {false, true}) {
    bronn[1].l81 = l81;
    ovter(Direct(0, 1, 4));
    VerwachtSpectrum(ovd.dter, Vlak((l81 ? 0.0f : 0.3f) + 1.0f), l81 ? "exempt" : "not exempt");
  }
}

// A diamond terrain entered and left through its vertices (40, 0) and (60, 0):
// one crossing at each, so the 20 m inside count, 20 * 0.1 = 2.0 dB per band.
TEST_F(IndVegetatie, RuitTerreinDoorHoekpunten) {
  Terrein(1, 1, 1, {{40, 0}, {50, 10}, {60, 0}, {50, -10}}, 8, Vlak(0.1f), 5);
  const int ipad = Direct(0, 1, 4);
  int n = 0;
  vgtsnp(kKruisTerrein, ipad, n);
  EXPECT_EQ(n, 2);
  ovter(ipad);
  VerwachtSpectrum(ovd.dter, Vlak(2.0f), "diamond");
}

}  // namespace

namespace {

struct Termen {
  indus_mod::Bodem_abs bodem;
  Spectrum9 dveg, dter, dbod;
};

// Ground regions, vegetation, terrain and ground of the thread's own path.
Termen RekenPad(int ipad) {
  percz(ipad);
  ovveg(ipad);
  ovter(ipad);
  indus_mod::ovd.hb_bod = indus_mod::wpi.hb;
  indus_mod::ovd.hw_bod = indus_mod::wpi.hgt;
  ovbod();
  return {indus_mod::bodem, ovd.dveg, ovd.dter, ovd.dbod};
}

bool Gelijk(const Termen& a, const Termen& b) { return std::memcmp(&a, &b, sizeof(Termen)) == 0; }

}  // namespace

// Every thread computes its own path with its own working data: the figures
// are the same to the bit as on the main thread.
TEST_F(IndVegetatie, ElkeDraadDezelfdeTermen) {
  Absorptiegebied(1, 70, 1, 101, {{20, -10}, {20, 10}, {60, 10}, {60, -10}});
  Strook(1, 30, 12, "A", Vlak(1.5f));
  Strook(2, 55, 12, "B", Vlak(2.5f));
  Terrein(1, 1, 111, {{40, 0}, {50, 10}, {60, 0}, {50, -10}}, 8, Vlak(0.1f), 5);
  const Termen hoofd = RekenPad(Gereflecteerd(-20, 50, 5, 1, 1));
  constexpr int kDraden = 4;
  std::vector<int> gelijk(kDraden, 0);
#pragma omp parallel num_threads(kDraden)
  {
    const int d = omp_get_thread_num();
    if (d != 0) {
      dynar_mod::deallocate_geluidspad();
      dynar_mod::allocate_geluidspad();
      indus_mod::wpi.ibron = 1;
      indus_mod::wpi.nr = 1;
      indus_mod::wpi.itype = 1;
    }
    const Termen t = RekenPad(Gereflecteerd(-20, 50, 5, 1, 1));
    gelijk[static_cast<std::size_t>(d)] = Gelijk(t, hoofd);
    if (d != 0) dynar_mod::deallocate_geluidspad();
  }
  EXPECT_EQ(gelijk, std::vector<int>(kDraden, 1));
  EXPECT_GT(hoofd.dveg[1], 0.0f);
  EXPECT_GT(hoofd.dter[1], 0.0f);
  EXPECT_GT(hoofd.bodem.amd, 0.0f);
}
