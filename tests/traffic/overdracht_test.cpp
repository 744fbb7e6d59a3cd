// The transfer terms one by one, against values worked out by hand from
// their formulas: each table line gives the inputs, the expected figures and
// where they come from.
#include <gtest/gtest.h>

#include <vector>

#include "tests/traffic/instellingen_hulp.h"
#include "traffic/calc/terms/un_c_divoverdracht.h"
#include "traffic/calc/terms/un_c_invent_mbs.h"
#include "traffic/calc/levels/un_c_nivo.h"
#include "traffic/calc/paths/un_c_sectorbron.h"
#include "traffic/model/core/un_globaal.h"

namespace {

constexpr double Marge = 1e-4;

Toktaaf Spectrum(std::vector<float> w) {
  Toktaaf t;
  for (std::size_t i = 0; i < w.size(); ++i) t[static_cast<int>(i) + 1] = w[i];
  return t;
}

void VergelijkBanden(const Toktaaf& t, const std::vector<float>& verwacht, const char* naam) {
  for (std::size_t i = 0; i < verwacht.size(); ++i) {
    EXPECT_NEAR(t[static_cast<int>(i) + 1], verwacht[i], Marge) << naam << " band " << i + 1;
  }
}

struct SchermGeval {
  const char* naam;
  float OMWG, HT, CP;
  std::vector<float> verwacht;
};

// N = 0.37·2^(i-1)·δ, L = lg|N|, Dz by the piece of N, times the height
// factor min(1, 0.25·H·2^(i-1)), less CP.
// δ 0.5: N = 0.185 at 63 Hz, Dz = 12.909 + 7.495L + 2.612L² + 0.073L³ -
// 0.184L⁴ - 0.032L⁵ = 8.7441, f = 0.75: 6.5581; from N = 1.48 (500 Hz) Dz =
// 12.909 + 10L; at 8 kHz N = 23.7 > 16.1845 gives 25.
// δ -0.1: N = -0.037 at 63 Hz, Dz = -3.682 - 9.288L - 4.482L² - 1.17L³ -
// 0.128L⁴ = 3.3244 with f = 0.25; at 1 kHz N = -0.592 < -0.314 gives 0.
// δ -999: no obstacle, every band 0.
TEST(Overdracht, Schermwerking) {
  const std::vector<SchermGeval> gevallen = {
      {"0.5 m, HT 3", 0.5F, 3, 0, {6.5581F, 10.1479F, 11.9733F, 14.6116F, 17.6219F, 20.6322F, 23.6425F, 25}},
      {"0.5 m, HT 3, CP 2", 0.5F, 3, 2, {4.5581F, 8.1479F, 9.9733F, 12.6116F, 15.6219F, 18.6322F, 21.6425F, 23}},
      {"-0.1 m, HT 1", -0.1F, 1, 0, {0.8311F, 1.2860F, 1.5466F, 0.1387F, 0, 0, 0, 0}},
      {"geen scherm", -999, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const SchermGeval& g : gevallen) {
    Toktaaf DSCH;
    TdivOverdracht::schwer(g.OMWG, g.HT, g.CP, 0, Toktaaf{}, Toktaaf{}, 1, 8, DSCH);
    VergelijkBanden(DSCH, g.verwacht, g.naam);
  }
}

// The heights every screen, ground and meteo term starts from: zb = Z +
// hbb, hs = zb - HMB and hr = zw - HMW, a height below the mean ground of
// its zone counting as 0.
TEST(Overdracht, Padhoogten) {
  struct Geval {
    const char* naam;
    float Z, hbb, HMB, HMW, zw;
    float zb, hs, hr;
  };
  const std::vector<Geval> gevallen = {
      // 2 + 0.75 = 2.75, 2.75 - 1 = 1.75, 5 - 0.5 = 4.5.
      {"boven het maaiveld", 2, 0.75F, 1, 0.5F, 5, 2.75F, 1.75F, 4.5F},
      // 0.75 - 1.5 = -0.75 and 1 - 3 = -2 both become 0.
      {"onder het gemiddelde maaiveld", 0, 0.75F, 1.5F, 3, 1, 0.75F, 0, 0},
      // A rail source at its source point, exactly on its mean ground.
      {"spoor op het maaiveld", 3, 0, 3, 0, 4.5F, 3, 0, 4.5F},
  };
  for (const Geval& g : gevallen) {
    Tsectorbron bron;
    bron.Z = g.Z;
    bron.HMB = g.HMB;
    bron.HMW = g.HMW;
    const TPadhoogten h = Padhoogten(bron, g.hbb, g.zw);
    EXPECT_EQ(h.zw, g.zw) << g.naam;
    EXPECT_EQ(h.zb, g.zb) << g.naam;
    EXPECT_EQ(h.hs, g.hs) << g.naam;
    EXPECT_EQ(h.hr, g.hr) << g.naam;
  }
}

struct OmwegGeval {
  const char* naam;
  std::uint8_t rekensoort;
  float ZT, ZW;
  float OM, SW, SB;
};

// R 100, RWAAR 10, HWG 1.5, ZB 0.75, HB 0.75, lowering allowed. Road: e =
// max(0, 0.75·(0.75 - 5.75)) = 0, the source sits at 0.10 m. ZT 6, ZW 1.5:
// h = sqrt(1.4² + 100²), a = sqrt(5.9² + 90²), b = sqrt(4.5² + 10²), zl = 1.44,
// zk = 1.44 + 900/2600; OM = a + b - c - d = 1.14258. zk0 = 0.75 + 0.675 +
// 0.34615 = 1.77115, A = 4.22885: SW = 1 - 12.6865/18.1865·0.9 = 0.37218,
// SB = 1 - 12.6865/17.1865·0.1 = 0.92039. Rail: no lowering, 1.10938. ZT 4
// with ZW 5: the top lies below the curved line of sight, OM = 2h - a - b -
// c - d = -0.02100.
TEST(Overdracht, Omweg) {
  verkeerstest::BewaardeInstellingen bewaard;
  const std::vector<OmwegGeval> gevallen = {
      {"weg", Wegverkeer, 6, 1.5F, 1.14258F, 0.37218F, 0.92039F},
      {"rail", Railverkeer, 6, 1.5F, 1.10938F, 0.37218F, 0.92039F},
      {"top onder de zichtlijn", Wegverkeer, 4, 5, -0.02100F, 1, 1},
  };
  for (const OmwegGeval& g : gevallen) {
    Rekensoort = g.rekensoort;
    float OM = 0, SW = 0, SB = 0;
    TdivOverdracht::omw(OM, g.ZT, 100, 10, 1.5F, g.ZW, 0.75F, 0.75F, SW, SB, true);
    EXPECT_NEAR(OM, g.OM, Marge) << g.naam;
    EXPECT_NEAR(SW, g.SW, Marge) << g.naam;
    EXPECT_NEAR(SB, g.SB, Marge) << g.naam;
  }
}

// f = 1 - 10·(hs + hr)/d = 0.8 for hs + hr = 2, d = 100. Day: -10·lg(0.34 -
// 0.1·sin(φ + 35°) + 0.045·sin²(φ + 35°)) - 0.67, evening and night the same
// with 0.4, 60° and 0.035. North (dx 0, dy 1): φ = 0; east (dx 1, dy 0):
// φ = π/2. Over the receiver (dx = dy = 0) φ = 0 too.
TEST(Overdracht, Meteocorrectie) {
  struct Geval {
    const char* naam;
    double dx, dy;
    float dag, avond;
  };
  const std::vector<Geval> gevallen = {
      {"noord", 0, 50, 3.6767F, 3.2158F},
      {"oost", 50, 0, 3.7855F, 3.0257F},
      {"boven de ontvanger", 0, 0, 3.6767F, 3.2158F},
  };
  for (const Geval& g : gevallen) {
    TReeks<float, 1, 3> CM{};
    TdivOverdracht::Meteocorrectie(0.5F, 1.5F, 100, g.dx, g.dy, CM);
    EXPECT_NEAR(CM[1], g.dag, Marge) << g.naam;
    EXPECT_NEAR(CM[2], g.avond, Marge) << g.naam;
    EXPECT_NEAR(CM[3], g.avond, Marge) << g.naam;
  }
}

// hs 0.75, hr 4, d 100: q = max(0, 1 - 30·4.75/100) = 0, so DBOD[1] = -6.
// With all factors 1 band 2 is the sum of the ground functions at both
// heights: 3·D50·E(0.12·(h-5)²) + 5.7·(1 - E(0.028))·E(0.09h²) with D50 =
// 1 - e^-2: 0.44653 + 2.33794 = 2.7845; bands 6 to 8: 1 + 1 - 2 = 0. With
// all factors 0 every band from 2 on is -2.
TEST(Overdracht, Bodemeffect) {
  struct Geval {
    const char* naam;
    float factor;
    std::vector<float> verwacht;
  };
  const std::vector<Geval> gevallen = {
      {"factoren 1", 1, {-6, 2.7845F, 8.8309F, 9.3532F, 2.6059F, 0, 0, 0}},
      {"factoren 0", 0, {-6, -2, -2, -2, -2, -2, -2, -2}},
  };
  Toktaaf een;
  een.waarden.fill(1);
  for (const Geval& g : gevallen) {
    Toktaaf DBOD;
    TdivOverdracht::Bodemeffect(0.75F, 4, 100, g.factor, g.factor, g.factor, een, een, DBOD);
    VergelijkBanden(DBOD, g.verwacht, g.naam);
  }
}

// Air absorption over 100 m: 0, 0, 0.1, 0.2, 0.4, 1.0, 2.3, 5.8. On a flat
// 70 dB spectrum the summary is -10·lg(mean of 10^(-T/10)) = 0.9082. With
// every emission band -999 every summary is 0. A reflection band at -999 is
// left out.
TEST(Overdracht, Samenvatting) {
  Toktaaf DLU;
  TdivOverdracht::LuchtDemping(100, DLU);
  VergelijkBanden(DLU, {0, 0, 0.1F, 0.2F, 0.4F, 1.0F, 2.3F, 5.8F}, "lucht");
  Toktaaf vlak;
  vlak.waarden.fill(70);
  vlak[9] = 70 + 9.0309F;  // 10·lg 8
  EXPECT_NEAR(TdivOverdracht::Samenvatting(vlak, DLU, false), 0.9082, Marge);
  Toktaaf leeg;
  leeg.waarden.fill(-999);
  EXPECT_EQ(TdivOverdracht::Samenvatting(leeg, DLU, false), 0);
  // Bands 1 and 2 only, band 2 without reflection: the term is subtracted
  // like the others, so 70 - (-1) = 71 is all that is counted, against
  // 73.0103 for the two: 2.0103.
  Toktaaf twee = Spectrum({70, 70, -999, -999, -999, -999, -999, -999, 73.0103F});
  Toktaaf DRFL = Spectrum({-1, -999, 0, 0, 0, 0, 0, 0});
  EXPECT_NEAR(TdivOverdracht::Samenvatting(twee, DRFL, true), 2.0103, Marge);
}

// DGEO = 10·lg(Φ·D/DS/(DS·sin HK)): Φ 2, D = DS = 50: 10·lg(0.04) =
// -13.9794 at 90°, 10·lg(0.08) = -10.9691 at 30°; Φ 2, D = DS = 10 at 90°:
// 10·lg(0.2) = -6.9897. Rail lines that are no bridge line multiply by
// sin HK: at 30° 10·lg(0.02) = -16.9897.
TEST(Overdracht, GeometrischeTerm) {
  EXPECT_NEAR(GeometrischeTermWeg(2, 50, 50, 90), -13.9794, Marge);
  EXPECT_NEAR(GeometrischeTermWeg(2, 50, 50, 30), -10.9691, Marge);
  EXPECT_NEAR(GeometrischeTermWeg(2, 10, 10, 90), -6.9897, Marge);
  EXPECT_NEAR(GeometrischeTermRail(2, 50, 50, 30), -16.9897, Marge);
}

// Δα > 0: min(5 + 5·Δα/3·k/8, 5 + 5·k/8): Δα 0.6 gives 5 + k/8; Δα 1.2
// gives 5.25 at 63 Hz and 7.0 at 8 kHz. Δα ≤ 0: max(0, 5 + 5·Δα/6): -3
// gives 2.5 everywhere.
TEST(Overdracht, MiddenbermCorrectie) {
  struct Geval {
    float dalfa;
    std::vector<float> verwacht;
  };
  const std::vector<Geval> gevallen = {
      {0.6F, {5.125F, 5.25F, 5.375F, 5.5F, 5.625F, 5.75F, 5.875F, 6.0F}},
      {1.2F, {5.25F, 5.5F, 5.75F, 6.0F, 6.25F, 6.5F, 6.75F, 7.0F}},
      {-3, {2.5F, 2.5F, 2.5F, 2.5F, 2.5F, 2.5F, 2.5F, 2.5F}},
  };
  for (const Geval& g : gevallen) {
    Toktaaf J;
    CmbsPerBand(J, g.dalfa);
    VergelijkBanden(J, g.verwacht, "cmbs");
  }
}

// ZB 0.75, ZT 4, RT 50, ZW 14, RW 40, c 1: ds = 10, u = 41, s = 3.25/9,
// h = 41·s + 4 - 41/8.3 - (41/150)² = 13.7909, Δ = 0.2091, t = 5.33:
// CT = (t - Δ)·5/(2t) = 2.4020. ZW 45 weights by (50 - 45)/10 with zw 40;
// ZT 1.9 gives 0; c 0 (a path along the screen) gives 0; a receiver 900 m
// away weights by (750 - 900)/150 = -1, with rw = 600 (CT 5 there).
TEST(Overdracht, SchermType3) {
  struct Geval {
    const char* naam;
    float ZT, RT, ZW, RW;
    double c;
    float CT;
  };
  const std::vector<Geval> gevallen = {
      {"basis", 4, 50, 14, 40, 1, 2.4020F},
      {"scherm lager dan 2 m", 1.9F, 50, 14, 40, 1, 0},
      {"langs het scherm", 4, 50, 14, 40, 0, 0},
      {"900 m achter het scherm", 4, 910, 1.5F, 900, 1, -5},
  };
  for (const Geval& g : gevallen) {
    EXPECT_NEAR(TdivOverdracht::T_TOP_CT_c(0.75F, g.ZT, g.RT, g.ZW, g.RW, g.c), g.CT, Marge) << g.naam;
  }
}

// -1 dB exactly at 80 %, else 10·lg(p/100).
TEST(Overdracht, Reflectieverlies) {
  EXPECT_EQ(ReflectieVerlies(80), -1.0F);
  EXPECT_NEAR(ReflectieVerlies(50), -3.0103, Marge);
  EXPECT_EQ(ReflectieVerlies(100), 0.0F);
}

// A diffractor 6 m from the source, width 1 m, path square to it: m = 6 -
// 1.7 - 0.5 = 3.8 m, X = 5 - 0.7·3.8 = 2.34 dB at 500 Hz; a large path
// difference makes g 1, bare ground makes B 1. Bands 1, 7 and 8 stay 0;
// all ground absorbing (0.6 + 0.6) makes B 0.
TEST(Overdracht, Diffractor) {
  Toktaaf omw;
  omw.waarden.fill(10);
  Toktaaf Adfr;
  Adfr.waarden.fill(5);
  Toktaaf CDFR;
  TdivOverdracht::dfrwerkingA(omw, 1, 0, 6, 0, 0, Adfr, 1, 8, CDFR);
  VergelijkBanden(CDFR, {0, 2.34F, 2.34F, 2.34F, 2.34F, 2.34F, 0, 0}, "kaal");
  TdivOverdracht::dfrwerkingA(omw, 1, 0, 6, 1, 1, Adfr, 1, 8, CDFR);
  VergelijkBanden(CDFR, {0, 0, 0, 0, 0, 0, 0, 0}, "absorberend");
}

}  // namespace
