// The sectors of a facade side: the regular half-lines at even whole degrees
// and the mini sectors of short driving-line segments.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

#include "platform/opmaak.h"
#include "tests/traffic/instellingen_hulp.h"
#include "tests/traffic/punten_hulp.h"
#include "tests/traffic/sectoren_hulp.h"
#include "traffic/calc/paths/un_c_bepaalsectoren.h"
#include "traffic/model/objects/un_c_gkmodel.h"

namespace {

using verkeerstest::MetPunten;
using verkeerstest::Punt;

constexpr double pi = std::numbers::pi;

// A point at distance r from the origin in direction graden.
Punt OpHoek(double graden, double r = 1000) {
  return {r * std::cos(graden * pi / 180), r * std::sin(graden * pi / 180)};
}

using verkeerstest::Reeks;
using verkeerstest::Richtingen;

class Sectoren : public ::testing::Test {
 protected:
  void SetUp() override { Stuurvariabelen.Sectorhoek = 2; }
  verkeerstest::BewaardeInstellingen bewaard;
};

struct Regulier {
  Tgkcoord CW;
  Tgkcoord CRW;
  double eerste;  // the first half-line; the others follow in steps of 2
};

// The facade direction F from CW to CRW is rounded once to an even degree R,
// and the half-lines run at R + 2, ..., R + 180.
TEST_F(Sectoren, ReguliereHalflijnen) {
  const std::vector<Regulier> gevallen = {
      {{0, 0, 0, 0}, {1, 0, 0, 0}, 2},      // F 0: 2 ... 180
      {{0, 0, 0, 0}, {0, 1, 0, 0}, 92},     // F 90: 92 ... 270
      {{0, 0, 0, 0}, {std::cos(200 * pi / 180), std::sin(200 * pi / 180), 0, 0}, 202},  // 202 ... 358, 0 ... 20
      // Facade (0,0)-(10,10) seen from (5,5): F 45, R = 2 x nearest(22.5) = 44
      // (ties to even); rounding each sector apart would give 48, 48, 52, 52.
      {{5, 5, 0, 0}, {10, 10, 0, 0}, 46},
      // F 225: R = 2 x nearest(112.5) = 224, so 226 ... 358, 0 ... 44.
      {{5, 5, 0, 0}, {0, 0, 0, 0}, 226},
  };
  for (const Regulier& g : gevallen) {
    Tsectorhoeken sh;
    Tbepaalsectoren::Start(sh, g.CW, g.CRW);
    EXPECT_EQ(sh.ianst, 90);
    EXPECT_EQ(sh.stap.size(), 91U);
    EXPECT_EQ(Richtingen(sh), Reeks(g.eerste)) << g.eerste;
    const std::vector<double> r = Richtingen(sh);
    EXPECT_EQ(std::set<double>(r.begin(), r.end()).size(), 90U);
    for (int k = 0; k < 90; ++k) {
      EXPECT_EQ(sh.stap[static_cast<std::size_t>(k)].stap, 2);
      EXPECT_EQ(sh.stap[static_cast<std::size_t>(k)].rlnid, -1);
      EXPECT_EQ(sh.stap[static_cast<std::size_t>(k)].c_num, 0);
    }
  }
}

struct Mini {
  const char* naam;
  std::vector<Punt> lijn;
  float maxBronafstand;
  Tgkcoord CRW;  // the receiver is (0, 0)
  int aantal;    // mini sectors found
};

class MiniSectoren : public Sectoren, public ::testing::WithParamInterface<Mini> {};

TEST_P(MiniSectoren, Gevallen) {
  const Mini& g = GetParam();
  Tgkmodel model;  // presets the run settings
  Stuurvariabelen.MaxBronafstand = g.maxBronafstand;
  auto lijn = std::make_unique<Trijlijn>();
  for (const Punt& p : g.lijn) lijn->VoegPuntToe(p.x, p.y, p.z, p.m);
  model.rijlijnen.Add(std::move(lijn));
  const Tgkcoord CW(0, 0, 0, 0);
  Tsectorhoeken sh;
  Tbepaalsectoren::Start(sh, CW, g.CRW);
  Tbepaalsectoren::MiniSector(model, sh, CW, g.CRW);
  EXPECT_EQ(sh.ianst, 90 + g.aantal);
  // The table grows by 100 entries when the second mini sector is added.
  EXPECT_EQ(sh.stap.size(), g.aantal >= 2 ? 191U : 91U);
}

INSTANTIATE_TEST_SUITE_P(
    Segmenten, MiniSectoren,
    ::testing::Values(
        Mini{"van10_2tot11_7", {{984.1956, 177.0847}, {979.2228, 202.7873}}, 99999, {1, 0, 0, 0}, 1},
        // 12 degrees lies between the ends: the regular half-line meets it.
        Mini{"van10_5tot12_1", {OpHoek(10.5), OpHoek(12.1)}, 99999, {1, 0, 0, 0}, 0},
        // Seen 1 degree wide across 0 degrees: the half-line at 0 (360)
        // meets it.
        Mini{"van359_5tot0_5", {OpHoek(359.5), OpHoek(0.5)}, 99999, {1, 0, 0, 0}, 0},
        // From 358.3 to 359.7 degrees the short way round, seen from a
        // facade at 270 degrees: no even degree on it.
        Mini{"van358_3tot359_7", {OpHoek(358.3), OpHoek(359.7)}, 99999, {0, -1, 0, 0}, 1},
        // An end exactly on the half-line at 270 degrees (x = 0): the
        // half-line meets the segment at that end, as the sector-source
        // search finds it, so no mini sector; 1 cm beyond the half-line
        // (270.11 degrees 5 m out, not snapped to 270) it gets one.
        Mini{"eindOpHalflijn", {{-0.5, -20}, {0, -20}}, 99999, {-1, 0, 0, 0}, 0},
        Mini{"eindEenCentimeterVoorbij", {{0.04, -5}, {0.01, -5}}, 99999, {-1, 0, 0, 0}, 1},
        Mini{"eindEenCentimeterErvoor", {{-0.04, -5}, {-0.01, -5}}, 99999, {-1, 0, 0, 0}, 1},
        // Behind the facade of side 1 (half plane 0 to 180 degrees).
        Mini{"achterDeGevel", {OpHoek(190.2), OpHoek(191.7)}, 99999, {1, 0, 0, 0}, 0},
        // Its middle lies on the facade line: G = 45 degrees, ends mirrored
        // in that line at 44.5 and 45.5 degrees (no even degree between).
        Mini{"middenOpGevellijn", {{713.2504491541816, 700.9092642998509}, {700.9092642998509, 713.2504491541816}},
             99999, {1, 1, 0, 0}, 0},
        // The same ends seen from a facade at 44 degrees: in front of it.
        Mini{"voorDeGevel", {{713.2504491541816, 700.9092642998509}, {700.9092642998509, 713.2504491541816}},
             99999, {0.7193398003386512, 0.6946583704589973, 0, 0}, 1},
        // Every point at or beyond MaxBronafstand: the line is skipped.
        Mini{"voorbijMaxBronafstand", {{984.1956, 177.0847}, {979.2228, 202.7873}}, 500, {1, 0, 0, 0}, 0},
        // Two segments, 10.2 to 11.7 and 11.7 back to 10.4 degrees.
        Mini{"tweeMiniSectoren", {{984.1956, 177.0847}, {979.2228, 202.7873}, OpHoek(10.4, 800)}, 99999,
             {1, 0, 0, 0}, 2}),
    [](const ::testing::TestParamInfo<Mini>& info) { return info.param.naam; });

// The mini sector of a segment seen from 10.2 to 11.7 degrees is aimed at its
// middle and is as wide as the segment is seen.
TEST_F(Sectoren, MiniSectorRichtingEnBreedte) {
  Tgkmodel model;
  auto lijn = std::make_unique<Trijlijn>();
  MetPunten(*lijn, {{984.1956, 177.0847}, {979.2228, 202.7873}});
  model.rijlijnen.Add(std::move(lijn));
  const Tgkcoord CW(0, 0, 0, 0);
  const Tgkcoord CRW(1, 0, 0, 0);
  Tsectorhoeken sh;
  Tbepaalsectoren::Start(sh, CW, CRW);
  Tbepaalsectoren::MiniSector(model, sh, CW, CRW);
  ASSERT_EQ(sh.ianst, 91);
  const Tsectorhoekstap& s = sh.stap[90];
  EXPECT_EQ(platform::Formatteer("%7.2F", {s.hoek}), "  10.95");
  EXPECT_EQ(platform::Formatteer("%7.2F", {s.stap}), "   1.50");
  EXPECT_EQ(s.rlnid, 0);
  EXPECT_EQ(s.c_num, 0);
}

// A driving-line point on the receiver makes the direction undefined: the
// error ends the work item.
TEST_F(Sectoren, RijlijnpuntOpHetWaarneempunt) {
  Tgkmodel model;
  auto lijn = std::make_unique<Trijlijn>();
  MetPunten(*lijn, {{50, 150}, {100, 200}, {150, 250}});
  model.rijlijnen.Add(std::move(lijn));
  const Tgkcoord CW(100, 200, 0, 0);
  const Tgkcoord CRW(101, 200, 0, 0);
  Tsectorhoeken sh;
  Tbepaalsectoren::Start(sh, CW, CRW);
  EXPECT_THROW(Tbepaalsectoren::MiniSector(model, sh, CW, CRW), std::runtime_error);
}

}  // namespace
