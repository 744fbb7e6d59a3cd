#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "industrial/prep/prepare/a_dat.h"
#include "industrial/prep/prepare/omtrek.h"
#include "prep_model.h"

namespace {

using namespace gkn_wri_mod;
using invoertest::Tot;

class Omtrekken : public PrepModel {
 protected:
  // Building 1 with its corners at the points, nodes 11.., spectra 1..4 and,
  // when given, the ridge between nodes 21 and 22.
  static void Gebouw4(std::initializer_list<std::pair<double, double>> hoeken,
                      std::initializer_list<std::pair<double, double>> nok = {}) {
    int k = 11;
    for (auto [x, y] : hoeken) Punt(k++, x, y);
    k = 21;
    for (auto [x, y] : nok) Punt(k++, x, y);
    auto& g = geb[1];
    g = industrie::Gebouwen{};
    g.knp = {11, 12, 13, 14, nok.size() ? 21 : 0, nok.size() ? 22 : 0};
    g.irfl = {1, 2, 3, 4};
    g.kenmerk = "GEB-01";
    lgeb[1] = true;
    ntalg = 1;
  }
  static std::vector<int> Hoeken() { return {geb[1].knp[1], geb[1].knp[2], geb[1].knp[3], geb[1].knp[4]}; }
  static std::vector<int> Spectra() { return {geb[1].irfl[1], geb[1].irfl[2], geb[1].irfl[3], geb[1].irfl[4]}; }
};

TEST_F(Omtrekken, BuildingCornerOrder) {
  struct Geval {
    const char* naam;
    std::initializer_list<std::pair<double, double>> hoeken;
    std::vector<int> knp, irfl;
  } gevallen[] = {
      // Clockwise (x east, y north): kept.
      {"clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {11, 12, 13, 14}, {1, 2, 3, 4}},
      // Counter-clockwise: reversed keeping the first corner, spectra too.
      {"counter-clockwise", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {11, 14, 13, 12}, {4, 3, 2, 1}},
      // Bow-tie, sides 1 and 3 crossing: corners 2 and 3 exchanged.
      {"bow-tie", {{0, 0}, {10, 10}, {0, 10}, {10, 0}}, {11, 13, 12, 14}, {1, 2, 3, 4}},
      // Bow-tie whose untangled order runs counter-clockwise: also reversed.
      {"bow-tie reversed", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {11, 14, 12, 13}, {4, 3, 2, 1}},
  };
  for (const Geval& g : gevallen) {
    Gebouw4(g.hoeken);
    dif_gb();
    EXPECT_EQ(Hoeken(), g.knp) << g.naam;
    EXPECT_EQ(Spectra(), g.irfl) << g.naam;
    // Every side's flag names the interior: the centre lies on that side.
    for (int k = 1; k <= 4; ++k) {
      const auto& l = geb[1].zlvg[k];
      int kant = Trekenhulp::IVGLG(Trekenhulp::DLL(5, 5, l.a, l.b, l.c, ind_eps), 0, ind_eps);
      EXPECT_EQ(kant, l.dif) << g.naam << " side " << k;
    }
  }
  EXPECT_TRUE(Meldnummers().empty());
}

// Square 0..10 walked clockwise: side 1 west, 2 north, 3 east, 4 south.
TEST_F(Omtrekken, RidgeAndBuildingFindings) {
  struct Geval {
    const char* naam;
    std::initializer_list<std::pair<double, double>> hoeken, nok;
    int melding;
  } gevallen[] = {
      {"ridge middle to middle", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{0, 5}, {10, 5}}, 0},
      // Over two corners it crosses all four sides: count 1 + 1 + 2 + 2.
      {"ridge over corners", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{0, 0}, {10, 10}}, 2218},
      // West side at its first end (5), north side at its second (6).
      {"ridge over neighbours", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{0, 5}, {5, 10}}, 2219},
      {"ridge ends coincide", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{5, 5}, {5.01, 5.01}}, 2217},
      // Corners stored 1 cm apart in x and in y coincide.
      {"corners 1 cm apart", {{10, 10}, {10.01, 10.01}, {20, 20}, {20, 0}}, {}, 2215},
      // An arrowhead whose inner corner lies 0.045 m from side 1: the test
      // point 0.08 m right of side 1 falls outside, that of side 2 inside.
      {"concave", {{0, 0}, {5, 10}, {10, 0}, {2.7, 5.3}}, {}, 2220},
  };
  for (const Geval& g : gevallen) {
    std::fclose(lu_scratch);
    lu_scratch = std::tmpfile();
    Gebouw4(g.hoeken, g.nok);
    dif_gb();
    EXPECT_EQ(Meldnummers(), g.melding ? std::vector<int>{g.melding} : std::vector<int>{}) << g.naam;
  }
  Gebouw4({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{0, 5}, {10, 5}});
  dif_gb();
  EXPECT_EQ((std::vector<int>{geb[1].nokp[1], geb[1].nokp[2], geb[1].nokp[3], geb[1].nokp[4]}),
            (std::vector<int>{5, 0, 6, 0}));
  EXPECT_TRUE(geb[1].lgevel[1] && geb[1].lgevel[3] && !geb[1].lgevel[2] && !geb[1].lgevel[4]);
}

TEST_F(Omtrekken, OnlyTheFirstFaultyFrameIsReported) {
  for (int f = 1; f <= 2; ++f) {
    int k = 30 + 4 * f;
    Punt(k, 0, 0), Punt(k + 1, 0, 0), Punt(k + 2, 10, 10), Punt(k + 3, 10, 0);
    kad[f].knp = {k, k + 1, k + 2, k + 3};
    kad[f].kenmerk = f == 1 ? "KAD-01" : "KAD-02";
    lkad[f] = true;
  }
  ntalkd = ntkad = 2;
  dif_kk();
  auto regels = Meldregels();
  ASSERT_EQ(regels.size(), 1u);
  EXPECT_EQ(regels[0].substr(0, 140), "\"2\",\"  2785\",\"" + Tot("hoekpunten kader vallen samen", 80) + "\",\"" +
                                          Tot("kader", 20) + "\",\"     1\",\"KAD-01    \"");
}

// Nodes x 0..20 and a grid at (10, 10) with 5 steps of 2 m: the frame
// reaches 10 + 5 (2 + 1) + 1 = 26 east and 0 - 1 west.
TEST_F(Omtrekken, ModelFrameWithAGrid) {
  Punt(1, 0, 0);
  Punt(2, 20, 20);
  Punt(3, 10, 10);
  raster[1].knp = 3;
  raster[1].nx = 5;
  raster[1].ny = 0;
  raster[1].dx = 2.0f;
  lras[1] = true;
  ntalrs = 1;
  dif_kd();
  EXPECT_EQ(kdr.x[1], -1.0);
  EXPECT_EQ(kdr.x[3], 26.0);
  EXPECT_EQ(kdr.y[1], -1.0);
  EXPECT_EQ(kdr.y[2], 21.0);
  EXPECT_EQ(kdr.x[5], kdr.x[1]);
  // Edge 1 is the west edge x = -1: a = 1, b = 0, c = 1.
  EXPECT_EQ(kdr.a[1], 1.0);
  EXPECT_EQ(kdr.b[1], 0);
  EXPECT_EQ(kdr.c[1], 1.0);
}

TEST_F(Omtrekken, CoincidentScreenEndsAreReportedWithTheIdentifier) {
  Punt(1, 5, 5);
  Punt(2, 5.01, 5);
  Punt(3, 8, 5);
  for (int s : {1, 2}) {
    sch[s].knp = {1, s == 1 ? 2 : 1};
    sch[s].kenmerk = s == 1 ? "SCH-01" : "BOD-07";
    lsch[s] = true;
  }
  ntals = 1;
  ntals_b = 2;
  abc_ind();
  auto regels = Meldregels();
  ASSERT_EQ(regels.size(), 2u);
  EXPECT_EQ(regels[0].substr(0, 140), "\"2\",\"  2315\",\"" + Tot("hoekpunten scherm vallen samen", 80) + "\",\"" +
                                          Tot("scherm", 20) + "\",\"     1\",\"SCH-01    \"");
  // The screen made from a ground line is reported as a ground line, with
  // its own screen number.
  EXPECT_EQ(regels[1].substr(0, 140), "\"2\",\"  2365\",\"" + Tot("hoekpunten bodemlijn vallen samen", 80) +
                                          "\",\"" + Tot("bodemlijn", 20) + "\",\"     2\",\"BOD-07    \"");
}

// Area 1 entered clockwise, area 2 counter-clockwise: both end with their
// interior right of every facade and reflect on the outside only.
TEST_F(Omtrekken, BuiltUpAreasEndClockwise) {
  auto a = Knopen(41, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  auto b = Knopen(51, {{20, 0}, {30, 0}, {30, 10}, {20, 10}});
  for (int k : {41, 42, 43, 44, 51, 52, 53, 54}) cord[k].ldef = true;
  auto sa = Omtrek(dynar_mod::beb, dynar_mod::lbeb, 1, a, 1);
  auto sb = Omtrek(dynar_mod::beb, dynar_mod::lbeb, 5, b, 2);
  for (int s = 1; s <= 8; ++s) {
    Richting(dynar_mod::beb[s]);
    dynar_mod::beb[s].irfl = {7, 7};
  }
  ntalbb = 8;
  nt_beb = 2;
  ns_beb = 4;
  ext_beb();
  for (int s = 1; s <= 8; ++s) {
    const auto& f = dynar_mod::beb[s];
    double cx = s <= 4 ? 5 : 25;
    // Walking knp 1 -> 2 clockwise around the centre: the cross product of
    // (P1 - centre) and (P2 - centre) is negative.
    double kruis = (X(f.knp[1]) - cx) * (Y(f.knp[2]) - 5) - (Y(f.knp[1]) - 5) * (X(f.knp[2]) - cx);
    EXPECT_LT(kruis, 0) << s;
    int kant = Trekenhulp::IVGLG(Trekenhulp::DLL(cx, 5, f.a, f.b, f.c, ind_eps), 0, ind_eps);
    EXPECT_EQ(kant, f.dif) << s;
    EXPECT_EQ(f.irfl[1], 0) << s;
    EXPECT_EQ(f.irfl[2], 7) << s;
  }
}

}  // namespace
