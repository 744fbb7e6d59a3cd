#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "geo_model.h"
#include "industrial/model/geometry/pt_agb.h"
#include "industrial/model/geometry/pt_ter.h"
#include "industrial/model/geometry/pt_wk.h"
#include "industrial/model/geometry/tst_pt.h"
#include "industrial/model/geometry/tst_rwnp_beb.h"
#include "industrial/model/geometry/tst_rwnp_geb.h"
#include "industrial/model/geometry/tst_tnk.h"
#include "industrial/model/geometry/tstgbx.h"

namespace {

using namespace gkn_wri_mod;

// One point against an outline: the point (x, y), the tolerance, and IRES,
// KNP and IOBJ as expected (-7: not written).
struct PuntGeval {
  double x, y, eps;
  int ires, knp, iobj;
};

// The outline and every point turned by quarter turns about the origin, and
// mirrored in the y axis: the answers do not change, since the node and edge
// numbers go with them.
struct Stand {
  int kwartslagen;
  bool spiegel;
};
std::pair<double, double> Gedraaid(double x, double y, const Stand& s) {
  if (s.spiegel) x = -x;
  for (int k = 0; k < s.kwartslagen; ++k) std::tie(x, y) = std::pair{-y, x};
  return {x, y};
}

class IndGebieden : public GeoModel {
 protected:
  // The edges of a closed outline through the nodes, edge j numbered
  // eerste + j, with the lines the preparation would give them.
  static std::vector<Lijnstukken> Veelhoek(const std::vector<int>& knopen, int eerste) {
    std::vector<Lijnstukken> lijst;
    for (std::size_t j = 0; j < knopen.size(); ++j) {
      Lijnstukken l;
      l.k1 = knopen[j];
      l.k2 = knopen[(j + 1) % knopen.size()];
      l.nr = eerste + static_cast<int>(j);
      Trekenhulp::lijnvg(X(l.k1), Y(l.k1), X(l.k2), Y(l.k2), l.a, l.b, l.c, ind_eps);
      lijst.push_back(l);
    }
    return lijst;
  }

  static void ToetsPunten(const std::vector<std::pair<double, double>>& hoeken, int eerste,
                   std::initializer_list<PuntGeval> gevallen) {
    for (int kwartslagen = 0; kwartslagen < 4; ++kwartslagen) {
      for (bool spiegel : {false, true}) {
        const Stand stand{kwartslagen, spiegel};
        std::vector<int> knopen;
        for (std::size_t k = 0; k < hoeken.size(); ++k) {
          const auto [x, y] = Gedraaid(hoeken[k].first, hoeken[k].second, stand);
          Knoop(static_cast<int>(k) + 1, x, y);
          knopen.push_back(static_cast<int>(k) + 1);
        }
        const auto lijst = Veelhoek(knopen, eerste);
        for (const auto& g : gevallen) {
          const auto [x, y] = Gedraaid(g.x, g.y, stand);
          SCOPED_TRACE("(" + std::to_string(g.x) + ", " + std::to_string(g.y) + ") turned " +
                       std::to_string(90 * kwartslagen) + (spiegel ? " mirrored" : ""));
          int ires = -9, knp = -7, iobj = -7;
          tst_pt(x, y, lijst, static_cast<int>(lijst.size()), ires, knp, iobj, g.eps);
          EXPECT_EQ(ires, g.ires);
          EXPECT_EQ(knp, g.knp);
          EXPECT_EQ(iobj, g.iobj);
        }
      }
    }
  }
};

using IndGebiedenDeathTest = IndGebieden;

constexpr double kStrikt = 0.001;
constexpr double kRuim = 0.5;

// Square 0-10: edges 11 bottom, 12 right, 13 top, 14 left; corners 1 to 4.
// On the outline means within EPS of it as a distance, whatever the
// direction of the edge; within EPS of a corner, on that corner.
TEST_F(IndGebieden, TstPtOnASquare) {
  ToetsPunten({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 11, {
      {5, 5, ind_eps, 1, 0, 0},
      {15, 5, ind_eps, 0, -7, -7},      // outside the box: no ray, nothing written
      {5, -0.5, ind_eps, 0, -7, -7},
      {5, 10, ind_eps, 2, 0, 13},
      {5, 10.015, ind_eps, 2, 0, 13},   // 1.5 cm from the top edge
      {5, 9.985, ind_eps, 2, 0, 13},
      {5, 9.975, ind_eps, 1, 0, 0},     // 2.5 cm inside it
      {10, 5, ind_eps, 2, 0, 12},       // the vertical edges alike
      {0, 5, ind_eps, 2, 0, 14},
      {10.015, 5, ind_eps, 2, 0, 12},
      {-0.015, 5, ind_eps, 2, 0, 14},
      {9.975, 5, ind_eps, 1, 0, 0},
      {10, 10, ind_eps, 3, 3, 12},      // the corner, found on the first edge that has it
      {10.01, 9.99, ind_eps, 3, 3, 12}, // 1.4 cm from it
      {0, 0, ind_eps, 3, 1, 11},
      // 2.12 cm from the corner, in x and in y within 1.5 cm: off the
      // outline, outside.
      {10.015, 10.015, ind_eps, 0, 0, 0},
      // A small EPS is a strict test: 5 mm beside an edge is inside or
      // outside.
      {0.005, 5, kStrikt, 1, 0, 0},
      {-0.005, 5, kStrikt, 0, 0, 0},
      {9.995, 5, kStrikt, 1, 0, 0},
      {10.005, 5, kStrikt, 0, 0, 0},
      {5, 10.0005, kStrikt, 2, 0, 13},
      // A wide tolerance (the contact distance of the obstacle chains) is a
      // distance too: 0.3 m below the bottom edge, far outside the box
      // widened by 0.02, the point is on that edge; 0.6 m below it, outside
      // without a ray.
      {5, -0.3, kRuim, 2, 0, 11},
      {-0.3, 5, kRuim, 2, 0, 14},
      {5, -0.6, kRuim, 0, -7, -7},
  });
}

// The same wide tolerance on the square turned by 45 degrees about its
// centre: the point 0.3 m outside the middle of an edge is on it, as it is
// on the square drawn along the axes.
TEST_F(IndGebieden, TstPtWideToleranceAtAnyAngle) {
  const double r = 5 * std::sqrt(2.0);  // centre to corner
  for (int k = 0; k < 4; ++k) {
    const double hoek = 90 * k * std::numbers::pi / 180;
    Knoop(k + 1, 5 + r * std::cos(hoek), 5 + r * std::sin(hoek));
  }
  const auto lijst = Veelhoek({1, 2, 3, 4}, 11);
  // The middle of edge 11 (corners 1 and 2) lies 5 m from the centre along
  // the edge's normal at 45 degrees; the point lies 0.3 m beyond it.
  const double uit = 5 + 0.3;
  const double normaal = std::numbers::pi / 4;
  int ires = -9, knp = -7, iobj = -7;
  tst_pt(5 + uit * std::cos(normaal), 5 + uit * std::sin(normaal), lijst, 4, ires, knp, iobj, kRuim);
  EXPECT_EQ(ires, 2);
  EXPECT_EQ(iobj, 11);
}

// L-shape: corners 1 (0,0), 2 (10,0), 3 (10,4), 4 (4,4), 5 (4,10), 6 (0,10);
// edges 21 to 26.
TEST_F(IndGebieden, TstPtOnAnLShape) {
  ToetsPunten({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, 21, {
      {2, 8, ind_eps, 1, 0, 0},
      {8, 2, ind_eps, 1, 0, 0},
      {7, 7, ind_eps, 0, 0, 0},          // in the notch, inside the box
      {4, 4, ind_eps, 3, 4, 23},         // the reflex corner
      {4.01, 4.01, ind_eps, 3, 4, 23},
      {4.015, 4.015, ind_eps, 2, 0, 23}, // 2.12 cm from the corner, 1.5 cm from edge 23
      {3.985, 3.985, ind_eps, 1, 0, 0},  // 2.12 cm from both edges, inside
      {7, 4, ind_eps, 2, 0, 23},
      {2, 10, ind_eps, 2, 0, 25},
      {4, 7, ind_eps, 2, 0, 24},         // vertical edges with the inside on either side
      {0, 5, ind_eps, 2, 0, 26},
      {10, 2, ind_eps, 2, 0, 22},
  });
}

TEST_F(IndGebieden, TstPtNeedsTwoEdges) {
  auto lijst = Veelhoek(Knopen(1, {{0, 0}, {10, 0}, {10, 10}}), 1);
  lijst.resize(1);
  int ires = -9, knp = -7, iobj = -7;
  tst_pt(0, 0, lijst, 1, ires, knp, iobj, ind_eps);
  EXPECT_EQ(ires, 0);
  EXPECT_EQ(knp, -7);
  EXPECT_EQ(iobj, -7);
}

// An open chain around the point, whose free ends lie on opposite sides of
// every line through it: no ray can decide, and the program stops in order.
TEST_F(IndGebiedenDeathTest, TstPtStopsWhenNoRayDecides) {
  auto knopen = Knopen(1, {{-10, -3}, {0, 10}, {10, 3}});
  auto lijst = Veelhoek(knopen, 1);
  lijst.resize(2);
  auto proef = [&] {
    int ires = 0, knp = 0, iobj = 0;
    tst_pt(0, 0, lijst, 2, ires, knp, iobj, ind_eps);
  };
  EXPECT_EXIT(proef(), ::testing::ExitedWithCode(1), "controleer routine TST_PT");
}

// Absorption areas 1 (0-10 square) and 2 (5-15 square) overlap; area 3 lies
// apart. Segments 1-4, 5-8 and 9-12, their chains listed per area.
TEST_F(IndGebieden, PtAgbFirstContainingAreaAndMore) {
  Keten(polygon_agb, 1, Omtrek(dynar_mod::agb, dynar_mod::lagb, 1, Knopen(1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}), 1));
  Keten(polygon_agb, 2, Omtrek(dynar_mod::agb, dynar_mod::lagb, 5, Knopen(5, {{5, 5}, {5, 15}, {15, 15}, {15, 5}}), 2));
  Keten(polygon_agb, 3, Omtrek(dynar_mod::agb, dynar_mod::lagb, 9, Knopen(9, {{20, 0}, {20, 4}, {24, 4}, {24, 0}}), 3));
  ntalag = 12;
  nt_agb = 3;
  ns_agb = 4;
  struct Geval {
    double x, y;
    int iagb, imeer;
  } gevallen[] = {
      {7, 7, 1, 1}, {2, 2, 1, 0}, {12, 12, 2, 0}, {22, 2, 3, 0}, {5, 7, 1, 1}, {30, 30, 0, 0},
  };
  for (const auto& g : gevallen) {
    int iagb = -1, imeer = -1;
    pt_agb(g.x, g.y, iagb, imeer);
    EXPECT_EQ(iagb, g.iagb) << g.x << "," << g.y;
    EXPECT_EQ(imeer, g.imeer) << g.x << "," << g.y;
  }
  // Switched-off segments take no part: area 3 without them holds nothing.
  for (int s = 9; s <= 12; ++s) dynar_mod::lagb[s] = false;
  int iagb = -1, imeer = -1;
  pt_agb(22, 2, iagb, imeer);
  EXPECT_EQ(iagb, 0);
  // No room for a list: no area is tested.
  ns_agb = 0;
  pt_agb(2, 2, iagb, imeer);
  EXPECT_EQ(iagb, 0);
}

// Terrains and districts are found by the outline number of their active
// segments, in table order, the segments of the two outlines interleaved.
TEST_F(IndGebieden, PtTerAndPtWkByOutlineNumber) {
  auto a = Knopen(1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  auto b = Knopen(5, {{20, 0}, {20, 10}, {30, 10}, {30, 0}});
  for (int j = 0; j < 4; ++j) {
    Segment(fter[2 * j + 1], b[j], b[(j + 1) % 4], 2);
    Segment(fter[2 * j + 2], a[j], a[(j + 1) % 4], 1);
    Segment(dynar_mod::wyk[2 * j + 1], b[j], b[(j + 1) % 4], 2);
    Segment(dynar_mod::wyk[2 * j + 2], a[j], a[(j + 1) % 4], 1);
    lter[2 * j + 1] = lter[2 * j + 2] = true;
    dynar_mod::lwyk[2 * j + 1] = dynar_mod::lwyk[2 * j + 2] = true;
  }
  ntaltr = ntalwk = 8;
  nt_ter = nt_wyk = 2;
  ns_ter = ns_wyk = 4;
  struct Geval {
    double x, y;
    int nr;
  } gevallen[] = {{5, 5, 1}, {25, 5, 2}, {30, 10, 2}, {15, 5, 0}};
  for (const auto& g : gevallen) {
    int iter = -1, iwk = -1, imeer = -1;
    pt_ter(g.x, g.y, iter, imeer);
    EXPECT_EQ(iter, g.nr) << g.x;
    EXPECT_EQ(imeer, 0);
    pt_wk(g.x, g.y, iwk, imeer);
    EXPECT_EQ(iwk, g.nr) << g.x;
  }
  // Without segments read, no terrain is tested.
  ntaltr = 0;
  int iter = -1, imeer = -1;
  pt_ter(5, 5, iter, imeer);
  EXPECT_EQ(iter, 0);
}

// A 10 m square building, corners clockwise: (0,0), (0,10), (10,10), (10,0);
// sides 1 left, 2 top, 3 right, 4 bottom.
TEST_F(IndGebieden, TstgbxCornersSidesAndInside) {
  Gebouw(1, Knopen(1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 8));
  struct Geval {
    double x, y;
    int ipt, nll;
  } gevallen[] = {
      {0.01, 0.01, 3, 1}, {0.05, 0, 4, 1}, {10, 9.95, 4, 3}, {5, 0.05, 2, 4},
      {5, 9.92, 2, 2},    {5, 5, 1, 0},    {15, 5, 0, 0},    {5, 10.5, 0, 0},
  };
  for (const auto& g : gevallen) {
    int nll = -1, ipt = -1;
    tstgbx(g.x, g.y, 0.1, 1, nll, ipt);
    EXPECT_EQ(ipt, g.ipt) << g.x << "," << g.y;
    EXPECT_EQ(nll, g.nll) << g.x << "," << g.y;
  }
  // With DMIN below the edge tolerance the polygon test finds the side.
  int nll = -1, ipt = -1;
  tstgbx(5, 10.01, 0.001, 1, nll, ipt);
  EXPECT_EQ(ipt, 2);
  EXPECT_EQ(nll, 2);
}

// The box test in front of tstgbx rules a point out only beyond
// max(DMIN, 0.02) + 0.02 + 0.01 of the box of the corners: 0.13 for the
// checks' DMIN of 0.1 (single precision), 0.05 for a DMIN below 0.02. Up to
// there the exact tests decide; the corner and the side at DMIN still count.
TEST_F(IndGebieden, TstgbxBoxTestAtItsBound) {
  Gebouw(1, Knopen(1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 8));
  const double nabij = static_cast<double>(0.1f), klein = 0.001;
  struct Geval {
    double x, y, dmin;
    int ipt, nll;
    bool buiten;
  } gevallen[] = {
      {0, 0, nabij, 3, 1, false},          // on corner 1
      {-0.1, -0.1, nabij, 4, 1, false},    // DMIN from corner 1 in x and in y
      {5, -0.1, nabij, 2, 4, false},       // DMIN below side 4
      {10.1, 5, nabij, 2, 3, false},       // DMIN right of side 3
      {5, -0.12, nabij, 0, 0, false},      // past DMIN: the exact tests say outside
      {5, -0.129, nabij, 0, 0, false},     // just inside the bound
      {5, -0.131, nabij, 0, 0, true},      // just outside it
      {10.129, 10.129, nabij, 0, 0, false},
      {10.131, 5, nabij, 0, 0, true},
      {-0.131, 10.131, nabij, 0, 0, true},
      {5, 10.019, klein, 2, 2, false},     // the polygon test's edge tolerance
      {5, 10.049, klein, 0, 0, false},
      {5, 10.051, klein, 0, 0, true},
  };
  for (const auto& g : gevallen) {
    int nll = -1, ipt = -1;
    tstgbx(g.x, g.y, g.dmin, 1, nll, ipt);
    EXPECT_EQ(ipt, g.ipt) << g.x << "," << g.y;
    EXPECT_EQ(nll, g.nll) << g.x << "," << g.y;
    EXPECT_EQ(BuitenGebouwBereik(GebouwDoos(geb[1]), g.x, g.y, g.dmin), g.buiten) << g.x << "," << g.y;
  }
}

TEST_F(IndGebieden, TstgbxNearTwoSidesOfANarrowBuilding) {
  Gebouw(1, Knopen(1, {{0, 0.15}, {10, 0.15}, {10, 0}, {0, 0}}, 8));
  int nll = -1, ipt = -1;
  tstgbx(5, 0.075, 0.1, 1, nll, ipt);
  EXPECT_EQ(ipt, 5);
  EXPECT_EQ(nll, 3);
}

TEST_F(IndGebieden, TstRwnpGebKeepsSixAndOverwritesTheLast) {
  for (int i = 1; i <= 7; ++i) {
    Gebouw(i, Knopen(4 * i, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 8));
  }
  RwnpLijst lijst;
  int n = -1;
  tst_rwnp_geb(5, 5, 4.0f, lijst, n);
  EXPECT_EQ(n, 6);
  std::vector<int> verwacht{1, 2, 3, 4, 5, 7};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(lijst[k], verwacht[static_cast<std::size_t>(k - 1)]);
  // Above the roofs, nothing.
  tst_rwnp_geb(5, 5, 9.0f, lijst, n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(lijst[1], 0);
}

// A building whose roof height cannot be found is taken; that must not make
// the next, lower building take the point as well.
TEST_F(IndGebieden, TstRwnpGebFlagIsPerBuilding) {
  auto hoeken = Knopen(1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 8);
  auto nok = Knopen(5, {{0, 5}, {10, 5}}, 10);
  Gebouw(1, hoeken, nok[0], nok[1]);  // a ridge, but no gable sides: no roof face
  Gebouw(2, Knopen(11, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 3));
  Gebouw(3, Knopen(21, {{20, 0}, {20, 10}, {30, 10}, {30, 0}}, 30));
  ASSERT_TRUE(lgeb[1]);
  RwnpLijst lijst;
  int n = -1;
  tst_rwnp_geb(5, 2, 5.0f, lijst, n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(lijst[1], 1);
  EXPECT_EQ(lijst[2], 0);
}

// On a non-gable side the facade top along the side decides; on a corner
// that corner's height.
TEST_F(IndGebieden, TstRwnpGebOnASideAndAtACorner) {
  Knoop(1, 0, 0, 4);
  Knoop(2, 0, 10, 8);
  Knoop(3, 10, 10, 8);
  Knoop(4, 10, 0, 4);
  Gebouw(1, {1, 2, 3, 4});
  struct Geval {
    double x, y;
    float z;
    int n;
  } gevallen[] = {
      {0.05, 5, 5.9f, 1},  // on side 1 at y = 5: height 6
      {0.05, 5, 6.1f, 0},
      {0.05, 0.05, 4.0f, 1},   // near corner 1: height 4
      {0.05, 0.05, 4.1f, 0},
  };
  for (const auto& g : gevallen) {
    RwnpLijst lijst;
    int n = -1;
    tst_rwnp_geb(g.x, g.y, g.z, lijst, n);
    EXPECT_EQ(n, g.n) << g.x << "," << g.y << " " << g.z;
  }
}

// Built-up area 1: a 10 m square whose corner nodes (0,0), (0,10), (10,10),
// (10,0) have the facade tops 8, 8, 12, 12; area 2 lies apart.
TEST_F(IndGebieden, TstRwnpBebInsideOnAnEdgeAndAtACorner) {
  Knoop(1, 0, 0, 8);
  Knoop(2, 0, 10, 8);
  Knoop(3, 10, 10, 12);
  Knoop(4, 10, 0, 12);
  Keten(polygon_beb, 1, Omtrek(dynar_mod::beb, dynar_mod::lbeb, 1, {1, 2, 3, 4}, 1));
  Keten(polygon_beb, 2, Omtrek(dynar_mod::beb, dynar_mod::lbeb, 5, Knopen(5, {{20, 0}, {20, 5}, {25, 5}, {25, 0}}, 20), 2));
  ntalbb = 8;
  nt_beb = 2;
  ns_beb = 4;
  struct Geval {
    double x, y;
    float z;
    int n, eerste;
  } gevallen[] = {
      {5, 5, 8.0f, 1, 1},  // inside: the lowest top, 8
      {5, 5, 8.5f, 0, 0},
      {5, 10, 10.0f, 1, 1},  // on the top edge halfway: 10
      {5, 10, 10.5f, 0, 0},
      {10, 10, 12.0f, 1, 1},  // at a corner: its top
      {22, 2, 19.0f, 1, 2},
  };
  for (const auto& g : gevallen) {
    RwnpLijst lijst;
    int n = -1;
    tst_rwnp_beb(g.x, g.y, g.z, lijst, n);
    EXPECT_EQ(n, g.n) << g.x << "," << g.y << " " << g.z;
    EXPECT_EQ(lijst[1], g.eerste);
  }
}

TEST_F(IndGebieden, TstTnkHitAndMiss) {
  Knoop(1, 0, 0, 12);
  Knoop(2, 3, 0, 6);
  tank[1].knp = 1;
  tank[1].diam = 10;
  tank[2].knp = 2;
  tank[2].diam = 4;
  ltnk[1] = ltnk[2] = true;
  ntalt = 2;
  struct Geval {
    double x, y;
    float z;
    int itnk;
  } gevallen[] = {
      {4.9, 0, 5, 2},    // in both: the last one
      {0, 4.9, 5, 1},
      {0, 5.0, 5, 0},    // on the wall: not inside
      {0, 0, 12, 0},     // at the top: not below it
      {4.9, 0, 7, 1},    // above the small tank
  };
  for (const auto& g : gevallen) {
    int itnk = -1;
    tst_tnk(g.x, g.y, g.z, itnk);
    EXPECT_EQ(itnk, g.itnk) << g.x << "," << g.y << " " << g.z;
  }
  ltnk[2] = false;
  int itnk = -1;
  tst_tnk(4.9, 0, 5, itnk);
  EXPECT_EQ(itnk, 1);
}

}  // namespace
