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

// A model turned clockwise by a quarter turn: (x, y) becomes (y, -x) exactly,
// a direction loses 90 degrees.
Tgkcoord Kwartslag(const Tgkcoord& p) { return Tgkcoord(p.y, -p.x, p.z, p.m); }
double Kwartslag(double hoek) { return hoek >= 90 ? hoek - 90 : hoek + 270; }

// The same turned clockwise by an arbitrary angle about the origin.
Tgkcoord Gedraaid(const Tgkcoord& p, double graden) {
  const double c = std::cos(graden * Graad);
  const double s = std::sin(graden * Graad);
  return Tgkcoord(c * p.x + s * p.y, -s * p.x + c * p.y, p.z, p.m);
}

struct Zijdegeval {
  const char* naam;
  double hoek;  // the half-line, degrees
  Tgkcoord V, Q1, Q2;
  bool raakt;
};

class RakenOpZijden : public ::testing::TestWithParam<Zijdegeval> {};

// Each case in the model as drawn and turned by one, two and three quarter
// turns (the half-line with it): the same answer in every turn, the ends in
// either order.
TEST_P(RakenOpZijden, GelijkInElkeKwartslag) {
  Zijdegeval g = GetParam();
  for (int kwart = 0; kwart < 4; ++kwart) {
    EXPECT_EQ(Tkijkhoek::Raakt(g.hoek, g.V, g.Q1, g.Q2), g.raakt) << kwart << " kwartslagen";
    EXPECT_EQ(Tkijkhoek::Raakt(g.hoek, g.V, g.Q2, g.Q1), g.raakt) << kwart << " kwartslagen";
    g = {g.naam, Kwartslag(g.hoek), Kwartslag(g.V), Kwartslag(g.Q1), Kwartslag(g.Q2), g.raakt};
  }
}

// The road (50, 150)-(100, 200) seen from (100, 150): its ends lie exactly
// on the half-lines at 180 (50 m west) and 90 (50 m north), so those and
// the ones between meet it, 88 and 182 do not. A road end exactly on the
// half-line at 0 or 270, and 1 mm either side of it.
const Tgkcoord W(100, 150, 0, 0);
const Tgkcoord WestEind(50, 150, 0, 0);
const Tgkcoord NoordEind(100, 200, 0, 0);
const Tgkcoord O(0, 0, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Tabel, RakenOpZijden,
    ::testing::Values(Zijdegeval{"eindOp180", 180, W, WestEind, NoordEind, true},
                      Zijdegeval{"eindOp90", 90, W, WestEind, NoordEind, true},
                      Zijdegeval{"ertussen", 134, W, WestEind, NoordEind, true},
                      Zijdegeval{"naast90", 88, W, WestEind, NoordEind, false},
                      Zijdegeval{"naast180", 182, W, WestEind, NoordEind, false},
                      // A 1 m road 50 m east, its end on the half-line at 0.
                      Zijdegeval{"eindOp0", 0, O, Tgkcoord(50, 0, 0, 0), Tgkcoord(50, 1, 0, 0), true},
                      Zijdegeval{"eind1mmErnaast", 0, O, Tgkcoord(50, 0.001, 0, 0), Tgkcoord(50, 1, 0, 0), false},
                      Zijdegeval{"eind1mmErover", 0, O, Tgkcoord(50, -0.001, 0, 0), Tgkcoord(50, 1, 0, 0), true},
                      // 50 m south, on the half-line at 270 from the west.
                      Zijdegeval{"eindOp270", 270, O, Tgkcoord(0, -50, 0, 0), Tgkcoord(-1, -50, 0, 0), true},
                      Zijdegeval{"achter", 90, O, Tgkcoord(0, -50, 0, 0), Tgkcoord(-1, -50, 0, 0), false}),
    [](const ::testing::TestParamInfo<Zijdegeval>& info) { return info.param.naam; });

// The share of each sector, the whole sector (0) counted as its 2 degrees;
// the share is measured from the direction of the crossing, as the
// sector-source search does.
double Hoekdeel(double hoek, const Tgkcoord& V, const Tgkcoord& Q1, const Tgkcoord& Q2) {
  if (!Tkijkhoek::Raakt(hoek, V, Q1, Q2)) return 0;
  double x = 0;
  double y = 0;
  if (!Tkijkhoek::Snijpunt(hoek, V, Q1, Q2, x, y)) return 0;
  const double deel = Tkijkhoek::Deel(hoek, V, Q1, Q2, Tkijkhoek::Richting(V, x, y));
  return deel == 0 ? 2 : deel;
}

// The road (50, 150)-(100, 200) seen from (100, 150) fills the 90 degrees
// from its end on the half-line at 90 to its end on the one at 180: 1
// degree at each of these, 2 in each of the 44 sectors between, none at 88
// or 182. The same in every quarter turn.
TEST(HoekpuntOpHalflijn, EindenOpTweeHalflijnen) {
  Tgkcoord V = W;
  Tgkcoord Q1 = WestEind;
  Tgkcoord Q2 = NoordEind;
  double eerste = 88;
  for (int kwart = 0; kwart < 4; ++kwart) {
    double som = 0;
    for (double hoek = eerste; hoek <= eerste + 94; hoek += 2) som += Hoekdeel(std::fmod(hoek, 360), V, Q1, Q2);
    EXPECT_NEAR(som, 90, 1e-9) << kwart << " kwartslagen";
    V = Kwartslag(V);
    Q1 = Kwartslag(Q1);
    Q2 = Kwartslag(Q2);
    eerste = Kwartslag(eerste);
  }
}

struct Hoekpuntgeval {
  const char* naam;
  double hoek;      // the half-line through (or beside) the vertex, degrees
  double naast;     // how far the vertex lies counterclockwise of it, m
};

class HoekpuntOpHalflijn : public ::testing::TestWithParam<Hoekpuntgeval> {};

// A straight road across the half-line 50 m out, at right angles to it,
// drawn as two segments that meet at a vertex on the half-line (or 1 mm
// beside it); it runs through the sectors of hoek - 2, hoek and hoek + 2
// (from hoek - 3 to hoek + 3) and on. Whichever sectors meet which segment,
// the shares must add up to those three sectors' 6 degrees: no piece
// counted twice, none left out. With the vertex on the half-line both
// segments are met, each with 1 degree.
TEST_P(HoekpuntOpHalflijn, ElkStukEenKeer) {
  const Hoekpuntgeval& g = GetParam();
  const double c = std::cos(g.hoek * Graad);
  const double s = std::sin(g.hoek * Graad);
  const Tgkcoord P(50 * c - g.naast * s, 50 * s + g.naast * c, 0, 0);
  const Tgkcoord A(P.x - 20 * s, P.y + 20 * c, 0, 0);  // counterclockwise of P
  const Tgkcoord B(P.x + 20 * s, P.y - 20 * c, 0, 0);
  double som = 0;
  for (double hoek : {g.hoek - 2, g.hoek, g.hoek + 2}) som += Hoekdeel(hoek, O, P, A) + Hoekdeel(hoek, O, B, P);
  EXPECT_NEAR(som, 6, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Tabel, HoekpuntOpHalflijn,
                         ::testing::Values(Hoekpuntgeval{"op0", 0, 0}, Hoekpuntgeval{"op90", 90, 0},
                                           Hoekpuntgeval{"op180", 180, 0}, Hoekpuntgeval{"op270", 270, 0},
                                           Hoekpuntgeval{"op37", 37, 0}, Hoekpuntgeval{"links0", 0, 0.001},
                                           Hoekpuntgeval{"rechts0", 0, -0.001}, Hoekpuntgeval{"links37", 37, 0.001},
                                           Hoekpuntgeval{"rechts37", 37, -0.001}),
                         [](const ::testing::TestParamInfo<Hoekpuntgeval>& info) { return info.param.naam; });

// The vertex exactly on the half-line at 0: each segment fills the 1 degree
// on its side, and the neighbouring half-lines take their whole sectors
// (the vertex lies on the half-line they border, not within 2 degrees).
TEST(HoekpuntOpHalflijn, DelenMetDeHand) {
  const Tgkcoord P(50, 0, 0, 0);
  const Tgkcoord A(50, 20, 0, 0);
  const Tgkcoord B(50, -20, 0, 0);
  EXPECT_DOUBLE_EQ(Tkijkhoek::Deel(0, O, P, A, 0), 1);
  EXPECT_DOUBLE_EQ(Tkijkhoek::Deel(0, O, B, P, 0), 1);
  EXPECT_DOUBLE_EQ(Tkijkhoek::Deel(2, O, P, A, 2 * Graad), 0);
  EXPECT_DOUBLE_EQ(Tkijkhoek::Deel(358, O, B, P, 358 * Graad), 0);
  // 1 mm counterclockwise: A is not met at 0; B is met 0.001146 degrees
  // short of its end, and at 2 A's end lies 1.998854 degrees back: 2.998854.
  const Tgkcoord P1(50, 0.001, 0, 0);
  EXPECT_FALSE(Tkijkhoek::Raakt(0, O, P1, A));
  EXPECT_NEAR(Tkijkhoek::Deel(0, O, B, P1, 0), 1 + std::atan(0.001 / 50) / Graad, 1e-9);
  EXPECT_NEAR(Tkijkhoek::Deel(2, O, P1, A, 2 * Graad), 3 - std::atan(0.001 / 50) / Graad, 1e-9);
}

struct Evenwijdiggeval {
  const char* naam;
  double draaiing;  // the model turned clockwise by this, degrees
};

class BijnaEvenwijdig : public ::testing::TestWithParam<Evenwijdiggeval> {};

// A flat road 0.3 m south of the receiver, running 0.1 degree off the
// half-line at 0: the half-line meets it where the road has climbed the
// 0.3 m, 0.3 / tan(0.1 degree) = 171.887 m east, however the model is
// turned; the line equations of a flat line take the two as parallel. A
// road within 1 cm of the half-line's line over its whole length lies
// along it and is not met.
TEST_P(BijnaEvenwijdig, SnijdtOpDezelfdePlek) {
  const double d = GetParam().draaiing;
  const double t = std::tan(0.1 * Graad);
  const Tgkcoord Q1 = Gedraaid(Tgkcoord(-300, -0.3 - 300 * t, 0, 0), d);
  const Tgkcoord Q2 = Gedraaid(Tgkcoord(300, -0.3 + 300 * t, 0, 0), d);
  const double hoek = std::fmod(360 - d, 360);
  ASSERT_TRUE(Tkijkhoek::Raakt(hoek, O, Q1, Q2));
  EXPECT_FALSE(Tkijkhoek::Raakt(std::fmod(hoek + 180, 360), O, Q1, Q2));
  EXPECT_FALSE(Tkijkhoek::Langs(hoek, O, Q1, Q2, 0.01));
  double x = 0;
  double y = 0;
  ASSERT_TRUE(Tkijkhoek::Snijpunt(hoek, O, Q1, Q2, x, y));
  const Tgkcoord verwacht = Gedraaid(Tgkcoord(0.3 / t, 0, 0, 0), d);
  EXPECT_NEAR(x, verwacht.x, 1e-6);
  EXPECT_NEAR(y, verwacht.y, 1e-6);
  const Tgkcoord L1 = Gedraaid(Tgkcoord(5, 0.004, 0, 0), d);
  const Tgkcoord L2 = Gedraaid(Tgkcoord(300, -0.009, 0, 0), d);
  EXPECT_TRUE(Tkijkhoek::Langs(hoek, O, L1, L2, 0.01));
}

// A road exactly parallel to the half-line, 15 m beside it, has no
// crossing with it at all.
TEST(BijnaEvenwijdig, PrecisEvenwijdigGeenSnijpunt) {
  struct Geval {
    double hoek;
    Tgkcoord Q1, Q2;
  };
  for (const Geval& g : {Geval{0, Tgkcoord(-20, -15, 0, 0), Tgkcoord(116, -15, 0, 0)},
                         Geval{90, Tgkcoord(15, -20, 0, 0), Tgkcoord(15, 116, 0, 0)},
                         Geval{180, Tgkcoord(116, 15, 0, 0), Tgkcoord(-20, 15, 0, 0)},
                         Geval{270, Tgkcoord(-15, 116, 0, 0), Tgkcoord(-15, -20, 0, 0)}}) {
    double x = 0;
    double y = 0;
    EXPECT_FALSE(Tkijkhoek::Snijpunt(g.hoek, O, g.Q1, g.Q2, x, y)) << g.hoek;
  }
}

INSTANTIATE_TEST_SUITE_P(Tabel, BijnaEvenwijdig,
                         ::testing::Values(Evenwijdiggeval{"vlak", 0}, Evenwijdiggeval{"kwartslag", 90},
                                           Evenwijdiggeval{"gedraaid37", 37}),
                         [](const ::testing::TestParamInfo<Evenwijdiggeval>& info) { return info.param.naam; });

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
