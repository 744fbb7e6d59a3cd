#include <gtest/gtest.h>

#include "industrial/engine/screens/horom.h"
#include "industrial/engine/paths/schermpad.h"
#include "scherm_model.h"

namespace {

// Source S (0, 0) 1 m, receiver W (100, 0) 4 m: the line of sight is 2.5 m
// high at x = 50. The first side is south of the path, the second north
// (the side of the path line's flag).
class Omweg_ : public SchermModel {
 protected:
  void SetUp() override {
    SchermModel::SetUp();
    DirectPad(0, 0, 1.0f, 100, 0, 4.0f);
  }
  Omweg Van(int soort, int nr, float zlijn = 2.5f) {
    indus_mod::Schermdata s;
    s.isrt = soort, s.nr = nr, s.ipoot = 1, s.zlijn = zlijn;
    return horom(s, indus_mod::padi[1], HuidigSchermpad());
  }
  static void Verwacht(const Omweg& o, float l1, float l2, float b1, float b2, const char* wat) {
    EXPECT_NEAR(o.l1, l1, 1e-4) << wat;
    EXPECT_NEAR(o.l2, l2, 1e-4) << wat;
    EXPECT_NEAR(o.b1, b1, 1e-4) << wat;
    EXPECT_NEAR(o.b2, b2, 1e-4) << wat;
  }
  // Chain 1 of the buildings given, each linked to the next.
  static void Keten(std::initializer_list<int> leden) {
    using namespace indus_mod;
    const int n = gkn_wri_mod::ntalg;
    ASSERT_TRUE(polygon_elt0.Maak(1, n, 0, 10));
    ASSERT_TRUE(globketens.Maak(1, 1, 0, static_cast<int>(leden.size())));
    nofglobketens = 1;
    max_metalen = static_cast<int>(leden.size());
    int j = 0, vorige = 0;
    for (int e : leden) {
      globketens(1, ++j) = e;
      gkn_wri_mod::geb[e].glket = 1;
      if (vorige > 0) {
        polygon_elt0(vorige, ++polygon_elt0(vorige, 0)) = e;
        polygon_elt0(e, ++polygon_elt0(e, 0)) = vorige;
      }
      vorige = e;
    }
    globketens(1, 0) = j;
  }
};

// Each end or corner P adds √(u² + h²) + √(t² + h²), u and t the distances
// of its foot on the path from S and from W, h its distance from the path.
TEST_F(Omweg_, OwnPointsOfOneObstacle) {
  Scherm(1, 50, -50, 50, 50, 6.0f);
  Verwacht(Van(2, 1), 141.42136f, 141.42136f, 50, 50, "screen across: 2 √(50² + 50²) each side");
  Scherm(2, 0, 0, 20, 20, 6.0f);
  Verwacht(Van(2, 2), 0, 110.74638f, 0, 20, "end on S ignored; (20, 20): √800 + √6800");
  Blok(1, {{40, 1}, {40, 11}, {60, 11}, {60, 1}});
  Verwacht(Van(1, 1), 0, 102.48494f, 0, 11, "all north; (40, 11): √1721 + √3721");
  Tank(1, 50, 0.5, 6.0f);
  Verwacht(Van(3, 1), 100.12492f, 100.24470f, 2.5f, 3.5f, "circle points (50, -2.5) and (50, 3.5)");
  Blok(2, {{40, -5}, {40, 5}, {50, 5}, {50, -5}});
  Verwacht(Van(1, 2), 100.51926f, 100.51926f, 5, 5, "(40, ±5): √1625 + √3625");
}

// An end or corner within the 2 cm tolerance of the path's line counts for
// both sides; 1 cm off the line it adds 2 √(50² + 0.01²) = 100 at x = 50, or
// √(40² + 0.01²) + √(60² + 0.01²) = 100 at x = 40 and 60.
TEST_F(Omweg_, PointWithinTheToleranceOfTheLine) {
  Scherm(1, 50, -50, 50, 0.01, 6.0f);
  Verwacht(Van(2, 1), 141.42136f, 100, 50, 0.01f, "end 1 cm north");
  Scherm(2, 50, -0.01, 50, 50, 6.0f);
  Verwacht(Van(2, 2), 100, 141.42136f, 0.01f, 50, "end 1 cm south");
  Scherm(3, 50, -50, 50, 0, 6.0f);
  Verwacht(Van(2, 3), 141.42136f, 100, 50, 0, "end on the line");
  Scherm(4, 50, 0.01, 50, 50, 6.0f);
  Verwacht(Van(2, 4), 100, 141.42136f, 0.01f, 50, "whole screen north, end 1 cm");
  Blok(1, {{40, -5}, {40, 0.01}, {60, 0.01}, {60, -5}});
  Verwacht(Van(1, 1), 100.51926f, 100, 5, 0.01f, "north facade 1 cm north");
}

// Building 1 (40, −5)-(50, 5) crossed; building 2 (50, 2)-(60, 20) touches
// it. Above the line of sight (10 m > 2.5 m) it extends the northern detour
// to its corner (60, 20): √(60² + 20²) + √(40² + 20²); 1 m high it does not.
TEST_F(Omweg_, TouchingBuildingAboveOrBelowTheLineOfSight) {
  struct Geval {
    float hoogte;
    float l2, b2;
  } gevallen[] = {{10.0f, 107.96691f, 20}, {1.0f, 100.51926f, 5}};
  for (const auto& g : gevallen) {
    Blok(1, {{40, -5}, {40, 5}, {50, 5}, {50, -5}});
    Blok(2, {{50, 2}, {50, 20}, {60, 20}, {60, 2}}, g.hoogte);
    Keten({1, 2});
    Verwacht(Van(1, 1), 100.51926f, g.l2, 5, g.b2, "chain");
    indus_mod::polygon_elt0.Vrij(), indus_mod::globketens.Vrij();
  }
}

// One crossing after another on the same chain, building 2 10 m high: at a
// line of sight of 12 m it no longer counts, whatever the crossing before
// marked, and at 2.5 m it counts again (the detours of the test above).
TEST_F(Omweg_, EachCrossingMarksItsOwnMembers) {
  struct Geval {
    float zlijn;
    float l2, b2;
  } gevallen[] = {{2.5f, 107.96691f, 20}, {12.0f, 100.51926f, 5}, {12.0f, 100.51926f, 5}, {2.5f, 107.96691f, 20}};
  Blok(1, {{40, -5}, {40, 5}, {50, 5}, {50, -5}});
  Blok(2, {{50, 2}, {50, 20}, {60, 20}, {60, 2}}, 10.0f);
  Keten({1, 2});
  for (const auto& g : gevallen) Verwacht(Van(1, 1, g.zlijn), 100.51926f, g.l2, 5, g.b2, "chain");
}

// A chain 1-2-3 whose middle member is low: the path through 1 passes 1
// alone; with 3 also touching 1 it passes 3 as well.
TEST_F(Omweg_, LowMiddleMemberSplitsTheChain) {
  Blok(1, {{40, -5}, {40, 5}, {50, 5}, {50, -5}});
  Blok(2, {{50, 2}, {50, 8}, {55, 8}, {55, 2}}, 1.0f);
  Blok(3, {{50, 5}, {50, 30}, {60, 30}, {60, 5}});
  Keten({1, 2, 3});
  Verwacht(Van(1, 1), 100.51926f, 100.51926f, 5, 5, "1 alone");
  using indus_mod::polygon_elt0;
  polygon_elt0(1, ++polygon_elt0(1, 0)) = 3;
  polygon_elt0(3, ++polygon_elt0(3, 0)) = 1;
  // (60, 30): √(60² + 30²) + √(40² + 30²) = 67.08204 + 50
  Verwacht(Van(1, 1), 100.51926f, 117.08204f, 5, 30, "1 with 3");
  EXPECT_EQ(indus_mod::nofmetaketens, 1);
}

}  // namespace
