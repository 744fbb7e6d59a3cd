// Directions seen from a receiver: whether a half-line meets a segment and
// the share of a sector's angle that a segment fills, the same question for
// the mini sectors and the sector-source search, across 0 degrees alike.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "traffic/calc/paths/un_c_kijkhoek.h"
#include "traffic/model/geometry/un_c_gkcoord.h"

namespace {

constexpr double Graad = std::numbers::pi / 180;

struct Deelgeval {
  const char* naam;
  double a1, a2, q;  // degrees
  double deel;       // degrees
};

class Kijkhoekdeel : public ::testing::TestWithParam<Deelgeval> {};

TEST_P(Kijkhoekdeel, Gevallen) {
  const Deelgeval& g = GetParam();
  EXPECT_NEAR(Tkijkhoek::Deel(g.a1 * Graad, g.a2 * Graad, g.q * Graad), g.deel, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Kijkhoekdeel,
    ::testing::Values(
        // Both ends within 2 degrees: the segment's own width, 11.7 - 10.2.
        Deelgeval{"beideEinden", 10.2, 11.7, 11, 1.5},
        // One end 0.5 degrees past the half-line, the road running on
        // through the other side: 0.5 + 1.
        Deelgeval{"eenEindVoorbij", 40.5, 80, 40, 1.5},
        // The road runs through the whole sector.
        Deelgeval{"geenEind", 30, 50, 40, 0},
        // An end exactly 1 degree off is no end of the share.
        Deelgeval{"eindOpEenGraad", 41, 80, 40, 0},
        // Across 0 degrees: ends at 359.5 and 0.5 seen from the half-line
        // at 0 are 1 degree apart, not 359.
        Deelgeval{"beideEindenOver0", 359.5, 0.5, 0, 1},
        // The road (60, -0.4)-(60, 25) seen from the origin: its end lies at
        // -0.382 degrees (359.618), 0.382 short of the half-line at 0:
        // 0.382 + 1, not the whole sector.
        Deelgeval{"eindOver0", 360 - std::atan(0.4 / 60) / Graad, std::atan(25.0 / 60) / Graad, 0,
                  std::atan(0.4 / 60) / Graad + 1},
        // The same seen from the half-line at 358: the end at 0.5 lies 2.5
        // away, the one at 359.5 1.5: 1.5 + 1.
        Deelgeval{"halflijn358", 359.5, 300, 358, 2.5},
        Deelgeval{"eindVoorbij0", 0.5, 300, 358, 0},
        Deelgeval{"halflijn0Eind1_5", 1.5, 300, 0, 2.5}),
    [](const ::testing::TestParamInfo<Deelgeval>& info) { return info.param.naam; });

struct Raakgeval {
  const char* naam;
  double hoek;    // the half-line, degrees
  double a1, a2;  // the ends' directions, degrees
  bool raakt;
};

class Raken : public ::testing::TestWithParam<Raakgeval> {};

TEST_P(Raken, Gevallen) {
  const Raakgeval& g = GetParam();
  EXPECT_EQ(Tkijkhoek::Raakt(g.hoek, g.a1 * Graad, g.a2 * Graad), g.raakt);
  EXPECT_EQ(Tkijkhoek::Raakt(g.hoek, g.a2 * Graad, g.a1 * Graad), g.raakt);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Raken,
    ::testing::Values(Raakgeval{"ertussen", 12, 10.5, 12.1, true},
                      Raakgeval{"ernaast", 12, 10.2, 11.7, false},
                      // An end on the half-line: met, ends included.
                      Raakgeval{"eindErop", 270, 268.5, 270, true},
                      Raakgeval{"eindNetVoorbij", 270, 270.0001, 271.4, false},
                      // Across 0 degrees, the half-line at 0 or at 360.
                      Raakgeval{"over0", 0, 359.5, 0.5, true},
                      Raakgeval{"over360", 360, 359.5, 0.5, true},
                      Raakgeval{"naast0", 2, 359.5, 0.5, false},
                      Raakgeval{"achter", 90, 269, 271, false}),
    [](const ::testing::TestParamInfo<Raakgeval>& info) { return info.param.naam; });

// A point 5 mm east of the vertical through the receiver, 20 m south, lies
// at 270 + atan(0.005 / 20) degrees: not snapped to 270. A point within
// 0.01 m in x and y has no direction.
TEST(Kijkrichting, ExactOokBijDeVerticaal) {
  const Tgkcoord V(0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(Tkijkhoek::Richting(V, 0.005, -20), 1.5 * std::numbers::pi + std::atan(0.005 / 20));
  EXPECT_DOUBLE_EQ(Tkijkhoek::Richting(V, 0, -20), 1.5 * std::numbers::pi);
  EXPECT_DOUBLE_EQ(Tkijkhoek::Richting(V, -3, 0), std::numbers::pi);
  EXPECT_THROW(Tkijkhoek::Richting(V, 0.005, -0.01), std::runtime_error);
}

// The line through V meets a segment 10 m long where its crossing lies on
// the segment or within 0.01 m beyond an end along it, also when it runs
// almost along the segment; a line whose distance from the segment changes
// by no more than 0.01 m over its length runs along it and meets nothing.
// Worked with the segment from (0, 0) to (10, 0); each case also turned by
// 37 and 90 degrees about the origin, which changes no answer.
struct Kruisgeval {
  const char* naam;
  double vx, vy;  // the point of view
  double hoek;    // the line's direction, degrees
  bool kruist;
};

class LijnKruist : public ::testing::TestWithParam<Kruisgeval> {};

TEST_P(LijnKruist, Gevallen) {
  const Kruisgeval& g = GetParam();
  for (const double draai : {0.0, 37.0, 90.0}) {
    const double c = std::cos(draai * Graad);
    const double s = std::sin(draai * Graad);
    auto gedraaid = [&](double x, double y) { return Tgkcoord(c * x - s * y, s * x + c * y, 0, 0); };
    const double hoek = (g.hoek + draai) * Graad;
    EXPECT_EQ(Tkijkhoek::LijnKruist(gedraaid(g.vx, g.vy), std::cos(hoek), std::sin(hoek), gedraaid(0, 0),
                                    gedraaid(10, 0)),
              g.kruist)
        << draai;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, LijnKruist,
    ::testing::Values(
        Kruisgeval{"haaks", 5, 2, 90, true},
        // The line counts both ways from V.
        Kruisgeval{"achterV", 5, 2, 60, true},
        Kruisgeval{"voorbijEind", 10.5, 1, 90, false},
        // 9 mm beyond the end along the segment, and 11 mm.
        Kruisgeval{"binnenTolerantie", 10.009, 1, 90, true},
        Kruisgeval{"netBuiten", 10.011, 1, 90, false},
        // 8 mm beside the segment's line at 0.1 degrees to it: the crossing
        // lies 0.008 / tan 0.1 = 4.584 m along, at x = 6.584 (back from V)
        // or x = -2.584 (ahead of V, before the start).
        Kruisgeval{"bijnaLangsErop", 2, 0.008, 179.9, true},
        Kruisgeval{"bijnaLangsErnaast", 2, 0.008, 180.1, false},
        // 3 mm beside it at 0.05 degrees: over 10 m the line comes 8.7 mm
        // nearer, within the tolerance, so it runs along the segment
        // (the crossing would lie at x = 1.56); at 0.1 degrees it comes
        // 17.5 mm nearer and crosses at x = 3.28.
        Kruisgeval{"langsHetStuk", 5, 0.003, 180.05, false},
        Kruisgeval{"schuinLangs", 5, 0.003, 180.1, true},
        Kruisgeval{"evenwijdig", 5, 0.003, 0, false},
        // V on the segment, or 5 mm beyond its end on its line.
        Kruisgeval{"VErop", 3, 0, 45, true},
        Kruisgeval{"VBijEind", 10.005, 0, 45, true},
        Kruisgeval{"VVoorbijEind", 10.02, 0, 45, false}),
    [](const ::testing::TestParamInfo<Kruisgeval>& info) { return info.param.naam; });

}  // namespace
