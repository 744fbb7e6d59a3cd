#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/geometry/un_c_gklijnvg.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"
#include "traffic/model/core/un_oktaaf.h"
#include "tests/bestand_hulp.h"

namespace {

using R = Trekenhulp;
constexpr double pi = std::numbers::pi;
// Tolerances that are exact binary fractions, so that differences of exactly
// the tolerance can be built.
constexpr double eps = 0.01;
constexpr double kwart = 0.25;

using testhulp::Fouttekst;

struct Lijn {
  double a;
  int b;
  double c;
};

TEST(Rekenhulp, LijnDoorTweePunten) {
  struct Geval {
    double x1, y1, x2, y2, eps;
    Lijn verwacht;
  };
  const Geval gevallen[] = {
      {0, 0, 2, 4, eps, {-2, 1, 0}},           // y = 2x
      {1, 2, 3, 3, eps, {-0.5, 1, -1.5}},      // y = x/2 + 1.5
      {5, 1, 5.005, 9, eps, {1, 0, -5}},       // dX below EPS: vertical x = X1
      {1, 1, 1.25, 2, kwart, {-4, 1, 3}},      // dX exactly EPS: not vertical
      {0, 3, 10, 3.005, eps, {0, 1, -3}},      // dY below EPS: horizontal y = Y1
      {0, 1, 2, 1.25, kwart, {-0.125, 1, -1}}, // dY exactly EPS: not horizontal
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "(" << g.x1 << "," << g.y1 << ")-(" << g.x2 << "," << g.y2 << ")");
    Lijn l{99, 99, 99};
    R::lijnvg(g.x1, g.y1, g.x2, g.y2, l.a, l.b, l.c, g.eps);
    EXPECT_DOUBLE_EQ(l.a, g.verwacht.a);
    EXPECT_EQ(l.b, g.verwacht.b);
    EXPECT_DOUBLE_EQ(l.c, g.verwacht.c);
  }
}

TEST(Rekenhulp, LijnvergelijkingVanPuntenLaatRichtingStaan) {
  Tgklijnvg l;
  l.dif = -1;
  R::BepaalLijnvergelijking(l, Tgkcoord(1, 2, 7, 8), Tgkcoord(3, 3, 9, 10), eps);
  EXPECT_DOUBLE_EQ(l.a, -0.5);
  EXPECT_EQ(l.b, 1);
  EXPECT_DOUBLE_EQ(l.c, -1.5);
  EXPECT_EQ(l.dif, -1);

  // Real coefficients, positive on the right of P1->P2.
  double a = 0, b = 0, c = 0;
  R::LIJNVGABC(1, 2, 4, 6, a, b, c);
  EXPECT_DOUBLE_EQ(a, 4);
  EXPECT_DOUBLE_EQ(b, -3);
  EXPECT_DOUBLE_EQ(c, 2);
  EXPECT_GT(a * 4 + b * 2 + c, 0);  // (4,2) lies right of (1,2)->(4,6)
}

TEST(Rekenhulp, GetekendeAfstandTotLijn) {
  struct Geval {
    double x, y;
    Lijn l;
    double eps, verwacht;
  };
  const Geval gevallen[] = {
      {8, 1, {1, 0, -5}, eps, 3},                  // vertical x = 5: signed x offset
      {2, 1, {1, 0, -5}, eps, -3},                 //
      {0, 5, {-2, 1, 0}, eps, std::sqrt(5.0)},     // y = 2x: 5 / sqrt(5)
      {2, 3, {3, 4, -10}, eps, 1.6},               // any integer B: (6 + 12 - 10) / 5
      {1, 1, {0, 0, 3}, eps, 9999},                // A = 0, B = 0: degenerate
      {1, 1, {0.005, 0, 3}, eps, 9999},            // |A| below EPS with B = 0
      {1, 1, {0.25, 0, 3}, kwart, 9999},           // |A| exactly EPS with B = 0
      {1, 1, {0.005, 1, -1}, eps, 0.005 / std::sqrt(1.000025)},  // B = 1 is never degenerate
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "(" << g.x << "," << g.y << ") a=" << g.l.a << " b=" << g.l.b);
    EXPECT_NEAR(R::DLL(g.x, g.y, g.l.a, g.l.b, g.l.c, g.eps), g.verwacht, 1e-12);
  }
  Tgklijnvg lv;
  lv.a = 1;
  lv.b = 0;
  lv.c = -5;
  EXPECT_DOUBLE_EQ(R::DLL(8, 1, lv, eps), 3);
}

TEST(Rekenhulp, KantVanDeLijn) {
  struct Geval {
    double x, y;
    Lijn l;
    int dif, verwacht;
  };
  const Lijn xas{0, 1, 0};  // y = 0, residual = y
  const Lijn ontaard{0, 0, 1};
  const Geval gevallen[] = {
      {5, 0.01, xas, 1, -1},   // exactly EPS from the line: on it
      {5, -0.01, xas, -1, -1}, //
      {5, 0.005, xas, 0, -1},  // on the line whatever DIF is
      {5, 0.5, xas, 1, 0},     // the side DIF names
      {5, 0.5, xas, -1, 1},    //
      {5, 0.5, xas, 0, 1},     // DIF 0: 1 on both sides
      {5, -0.5, xas, -1, 0},   //
      {5, -0.5, xas, 1, 1},    //
      {5, -0.5, xas, 0, 1},    //
      {5, 5, ontaard, 1, 0},   // degenerate line: distance 9999 is positive
      {5, 5, ontaard, -1, 1},  //
      {5, 5, ontaard, 0, 1},   //
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "(" << g.x << "," << g.y << ") dif=" << g.dif);
    EXPECT_EQ(R::IRLSNP(g.x, g.y, g.l.a, g.l.b, g.l.c, g.dif, eps), g.verwacht);
  }
  Tgklijnvg lv;
  lv.b = 1;
  lv.dif = -1;
  EXPECT_EQ(R::IRLSNP(5, -0.5, lv, eps), 0);
  EXPECT_EQ(R::IRLSNP(5, 0.5, lv, eps), 1);
}

TEST(Rekenhulp, SnijpuntVanTweeLijnen) {
  struct Geval {
    Lijn l1, l2;
    double eps;
    bool gelukt;
    double x, y;  // 7 where the operation must leave the start value
  };
  const Geval gevallen[] = {
      {{-1, 1, 0}, {1, 1, -4}, eps, true, 2, 2},           // y = x and y = 4 - x
      {{1, 0, -3}, {0, 1, -2}, eps, true, 3, 2},           // x = 3 and y = 2
      {{0, 1, -2}, {1, 0, -3}, eps, true, 3, 2},           // X from the second line
      {{-1, 1, 0}, {-1, 1, -1}, eps, false, 7, 7},         // parallel
      {{0.5, 1, -1}, {0.25, 1, -1}, kwart, true, 0, 1},    // |det| exactly EPS intersects
      {{0.25, 1, 0}, {-0.25, 1, -2}, kwart, false, 7, 1},  // |A1|, |A2| at most EPS: Y written
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "a1=" << g.l1.a << " a2=" << g.l2.a);
    double x = 7, y = 7;
    EXPECT_EQ(R::ISNPNT(g.l1.a, g.l1.b, g.l1.c, g.l2.a, g.l2.b, g.l2.c, x, y, g.eps), g.gelukt);
    EXPECT_DOUBLE_EQ(x, g.x);
    EXPECT_DOUBLE_EQ(y, g.y);
  }
}

TEST(Rekenhulp, VergelijkingenMetTolerantie) {
  struct Geval {
    double g1, g2, delta;
    int verwacht;
  };
  const Geval gevallen[] = {
      {1, 1.25, kwart, 0}, {1.25, 1, kwart, 0}, {1, 1.5, kwart, -1}, {1.5, 1, kwart, 1}, {2, 2, 0, 0},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(R::IVGLG(g.g1, g.g2, g.delta), g.verwacht) << g.g1 << " " << g.g2;
  }
  EXPECT_TRUE(R::VGLKP(0, 0, 0.25, -0.25, kwart));
  EXPECT_FALSE(R::VGLKP(0, 0, 0.25, 0.5, kwart));
  EXPECT_FALSE(R::VGLKP(0, 0, -0.5, 0, kwart));
}

TEST(Rekenhulp, PuntInVakVanLijnstukOpDeTolerantiegrens) {
  struct Geval {
    double x, y, x1, y1, x2, y2;
    bool verwacht;
  };
  const Geval gevallen[] = {
      {4.25, 1, 0, 0, 4, 2, true},     // EPS outside the box
      {4.5, 1, 0, 0, 4, 2, false},     // farther out
      {-0.25, 2.25, 0, 0, 4, 2, true}, // corner widened by EPS in x and y
      {-0.5, 1, 0, 0, 4, 2, false},    //
      {2, -0.5, 0, 0, 4, 2, false},    //
      {4.25, 1, 4, 2, 0, 0, true},     // reversed segment
      {2, 2.25, 4, 2, 0, 0, true},     //
      {2, 2.5, 4, 2, 0, 0, false},     //
      // X1 and X2 within EPS with X2 < X1: the window is X1 - EPS to X2 + EPS.
      {0.875, 2, 1.125, 0, 1, 4, true},
      {0.8125, 2, 1.125, 0, 1, 4, false},
      {1.25, 2, 1.125, 0, 1, 4, true},
      {1.3125, 2, 1.125, 0, 1, 4, false},
      // The same for y.
      {2, 0.8125, 0, 1.125, 4, 1, false},
      {2, 1.3125, 0, 1.125, 4, 1, false},
      {2, 1.25, 0, 1.125, 4, 1, true},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "(" << g.x << "," << g.y << ") in (" << g.x1 << "," << g.y1 << ")-("
                                      << g.x2 << "," << g.y2 << ")");
    EXPECT_EQ(R::KNOTSS(g.x, g.y, g.x1, g.y1, g.x2, g.y2, kwart), g.verwacht);
  }
}

TEST(Rekenhulp, LoodlijnEnVoetpunt) {
  struct Geval {
    Lijn l;
    double xp, yp, eps;
    Lijn loodlijn;
    bool gelukt;
    double xv, yv;  // -7 where the foot must be left as it was
  };
  const Geval gevallen[] = {
      {{-2, 1, 0}, 5, 0, eps, {-0.5, -1, 2.5}, true, 1, 2},  // on y = 2x
      {{0, 1, -3}, 4, 7, eps, {1, 0, -4}, true, 4, 3},       // on y = 3: vertical perpendicular
      {{1, 0, -2}, 5, 6, eps, {0, -1, 6}, true, 2, 6},       // on x = 2: a = 0 since b = 0
      {{2, -1, 1}, 0, 0, eps, {-0.5, -1, 0}, true, -0.4, 0.2},  // on y = 2x + 1 (b = -1)
      {{0, 0, 1}, 5, 6, eps, {1, 0, -5}, false, -7, -7},     // degenerate line
      {{0.25, 0, 1}, 5, 6, kwart, {0, -1, 6}, false, -7, -7},  // |A| exactly EPS, b = 0
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "a=" << g.l.a << " b=" << g.l.b << " c=" << g.l.c);
    Lijn ll{99, 99, 99};
    double xv = -7, yv = -7;
    EXPECT_EQ(R::LOODL(g.l.a, g.l.b, g.l.c, g.xp, g.yp, ll.a, ll.b, ll.c, xv, yv, g.eps), g.gelukt);
    EXPECT_DOUBLE_EQ(ll.a, g.loodlijn.a);
    EXPECT_EQ(ll.b, g.loodlijn.b);
    EXPECT_DOUBLE_EQ(ll.c, g.loodlijn.c);
    EXPECT_NEAR(xv, g.xv, 1e-12);
    EXPECT_NEAR(yv, g.yv, 1e-12);
  }
  Tgklijnvg l, ll;
  l.a = -2;
  l.b = 1;
  double xv = 0, yv = 0;
  EXPECT_TRUE(R::LOODL(l, 5, 0, ll, xv, yv, eps));
  EXPECT_DOUBLE_EQ(ll.a, -0.5);
  EXPECT_EQ(ll.b, -1);
  EXPECT_DOUBLE_EQ(ll.c, 2.5);
  EXPECT_DOUBLE_EQ(xv, 1);
  EXPECT_DOUBLE_EQ(yv, 2);
}

TEST(Rekenhulp, SamenvallendeLijnstukken) {
  struct Geval {
    double xl, yl, xr, yr;
    Lijn lr;
    double x1, y1, x2, y2;
    bool verwacht;
  };
  const Lijn xas{0, 1, 0};
  const Lijn schuin{-2, 1, 0};  // y = 2x, residual y - 2x
  const Geval gevallen[] = {
      {0, 0, 10, 0, xas, 10, 0, 20, 0, false},   // touching end to end
      {0, 0, 10, 0, xas, 0, 0, -5, 0, false},    // touching at L
      {0, 0, 10, 0, xas, 10, 0, 5, 0, true},     // shared end R, P2 inside
      {0, 0, 10, 0, xas, 0, 0, 5, 0, true},      // shared end L, P2 inside
      {0, 0, 10, 0, xas, 5, 0, 10, 0, true},     // shared end at P2
      {0, 0, 10, 0, xas, -5, 0, 0, 0, false},    // touching at L through P2
      {0, 0, 10, 0, xas, 0, 0, 20, 0, true},     // shared end, R inside P1-P2
      {0, 0, 10, 0, {0, 1, 5}, 10, 0, 0, 0, true},  // the same segment: no line test
      {0, 0, 10, 0, xas, 0.005, 0.005, 10, 0, true},  // ends coincide within EPS
      {0, 0, 10, 0, xas, 2, 0, 3, 0, true},      // inside
      {0, 0, 10, 0, xas, -5, 0, 15, 0, true},    // L-R inside P1-P2
      {0, 0, 10, 0, xas, 20, 0, 30, 0, false},   // collinear, apart
      {0, 0, 10, 0, xas, 2, 1, 3, 1, false},     // parallel, off the line
      {0, 0, 10, 20, schuin, 2, 4.005, 3, 6, true},   // residual 0.005
      {0, 0, 10, 20, schuin, 2, 4.015, 3, 6, false},  // residual 0.015, distance 0.0067
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "(" << g.x1 << "," << g.y1 << ")-(" << g.x2 << "," << g.y2 << ") on ("
                                      << g.xl << "," << g.yl << ")-(" << g.xr << "," << g.yr << ")");
    EXPECT_EQ(R::TST_SAMENVAL(g.xl, g.yl, g.xr, g.yr, g.lr.a, g.lr.b, g.lr.c, g.x1, g.y1, g.x2, g.y2, eps),
              g.verwacht);
    int samen = -1;
    R::TST_SAMENVAL(g.xl, g.yl, g.xr, g.yr, g.lr.a, g.lr.b, g.lr.c, g.x1, g.y1, g.x2, g.y2, eps, samen);
    EXPECT_EQ(samen, g.verwacht ? 1 : 0);
    Tgklijnvg lv;
    lv.a = g.lr.a;
    lv.b = g.lr.b;
    lv.c = g.lr.c;
    EXPECT_EQ(R::TST_SAMENVAL(g.xl, g.yl, g.xr, g.yr, lv, g.x1, g.y1, g.x2, g.y2, eps), g.verwacht);
  }
}

TEST(Rekenhulp, RichtingVanGerichtLijnstuk) {
  struct Geval {
    double x1, y1, x2, y2;
    Lijn lijn;
    int dif;
  };
  const Geval gevallen[] = {
      {0, 0, 10, 0, {0, 1, 0}, -1},     // east: right is y < 0
      {0, 0, -10, 0, {0, 1, 0}, 1},     // west: right is y > 0
      {0, 0, 0, 10, {1, 0, 0}, 1},      // north: right is x > 0
      {0, 0, 0, -10, {1, 0, 0}, -1},    // south
      {0, 0, 10, 10, {-1, 1, 0}, -1},   // north-east: right is y < x
      {1, 1, -1, 3, {1, 1, -2}, 1},     // north-west: right is x + y > 2
      // The point right of the segment lies |P1P2| cos 18 sin 18 = 0.294 |P1P2| away.
      {0, 0, 0.03, 0, {0, 1, 0}, 0},    // 0.0088: too short to tell
      {0, 0, 0.04, 0, {0, 1, 0}, -1},   // 0.0118
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "(" << g.x1 << "," << g.y1 << ")->(" << g.x2 << "," << g.y2 << ")");
    Lijn l{99, 99, 99};
    int dif = 99;
    R::LVG_IDIF_R(g.x1, g.y1, g.x2, g.y2, l.a, l.b, l.c, dif);
    EXPECT_DOUBLE_EQ(l.a, g.lijn.a);
    EXPECT_EQ(l.b, g.lijn.b);
    EXPECT_DOUBLE_EQ(l.c, g.lijn.c);
    EXPECT_EQ(dif, g.dif);
  }
  // With the line and its flag, a point right of the segment is on side 0.
  Tgklijnvg lv;
  R::LVG_IDIF_R(Tgkcoord(0, 0, 0, 0), Tgkcoord(10, 0, 0, 0), lv);
  EXPECT_EQ(lv.dif, -1);
  EXPECT_EQ(R::IRLSNP(5, -1, lv, eps), 0);
  EXPECT_EQ(R::IRLSNP(5, 1, lv, eps), 1);
  // Coinciding points have no direction.
  EXPECT_NE(Fouttekst([] {
              Tgklijnvg l;
              R::LVG_IDIF_R(Tgkcoord(0, 0, 0, 0), Tgkcoord(0.005, 0, 0, 0), l);
            }).find("Rhoek: coordinaten gelijk"),
            std::string::npos);
}

TEST(Rekenhulp, LijnMetRichtingshoek) {
  struct Geval {
    double beta, x, y;
    Lijn verwacht;
  };
  const Geval gevallen[] = {
      {pi / 2, 2, 3, {1, 0, -2}},       //
      {3 * pi / 2, 2, 3, {1, 0, -2}},   //
      {-pi / 2, 2, 3, {1, 0, -2}},      //
      {0, 2, 3, {0, -1, 3}},            //
      {pi, 2, 3, {0, -1, 3}},           // tan pi of about 1e-16 counts as 0
      {pi / 4, 1, 0, {1, -1, -1}},      // y = x - 1
      {3 * pi / 4, 1, 0, {-1, -1, 1}},  // y = 1 - x
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "beta=" << g.beta);
    Lijn l{99, 99, 99};
    R::LIJNV2(g.beta, g.x, g.y, l.a, l.b, l.c);
    EXPECT_NEAR(l.a, g.verwacht.a, 1e-12);
    EXPECT_EQ(l.b, g.verwacht.b);
    EXPECT_NEAR(l.c, g.verwacht.c, 1e-12);
  }
  Lijn l{99, 99, 99};
  R::LIJNV2(0, Tgkcoord(2, 3, 0, 0), l.a, l.b, l.c);
  EXPECT_EQ(l.a, 0);
  EXPECT_EQ(l.b, -1);
  EXPECT_EQ(l.c, 3);
}

TEST(Rekenhulp, Richtingshoek) {
  struct Geval {
    double x2, y2, verwacht;
  };
  const Geval gevallen[] = {
      {1, 0, 0},              //
      {1, 1, pi / 4},         //
      {0, 1, pi / 2},         //
      {-1, 0, pi},            //
      {-1, -1, 5 * pi / 4},   //
      {1, -1, 7 * pi / 4},    //
      {0.005, 1, pi / 2},     // |dX| within EPS: straight up
      {-0.01, -1, 3 * pi / 2},  // |dX| exactly EPS: straight down
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "(0,0)->(" << g.x2 << "," << g.y2 << ")");
    EXPECT_NEAR(R::Rhoek(0, 0, g.x2, g.y2, eps), g.verwacht, 1e-12);
    int fout = -1;
    EXPECT_FLOAT_EQ(R::G_HOEK(0, 0, g.x2, g.y2, eps, fout), static_cast<float>(g.verwacht));
    EXPECT_EQ(fout, 0);
  }
  EXPECT_NEAR(R::Rhoek(Tgkcoord(1, 1, 0, 0), Tgkcoord(0, 2, 0, 0), eps), 3 * pi / 4, 1e-12);
}

TEST(Rekenhulp, RichtingshoekVanSamenvallendePunten) {
  EXPECT_EQ(Fouttekst([] { R::Rhoek(1234.5, -2.25, 1234.504, -2.246, eps); }),
            "Rhoek: coordinaten gelijk (       1234.50,         -2.25)(       1234.50,         -2.25)");
  EXPECT_EQ(Fouttekst([] { R::Rhoek(Tgkcoord(0, 0, 0, 0), Tgkcoord(0.01, -0.01, 0, 0), eps); }),
            "Rhoek: coordinaten gelijk (          0.00,          0.00)(          0.01,         -0.01)");

  struct Geval {
    double x2, y2;
    float verwacht;
  };
  const Geval gevallen[] = {
      {0.005, 0.005, static_cast<float>(pi / 2)},
      {0.005, -0.005, static_cast<float>(3 * pi / 2)},
      {0.005, 0, 0},
  };
  for (const auto& g : gevallen) {
    int fout = -1;
    EXPECT_EQ(R::G_HOEK(0, 0, g.x2, g.y2, eps, fout), g.verwacht) << g.x2 << " " << g.y2;
    EXPECT_EQ(fout, 1);
  }
}

TEST(Rekenhulp, ZichthoekTussenTweeBenen) {
  struct Geval {
    double xb, yb, xc, yc, verwacht;
  };
  const Geval gevallen[] = {
      {1, 0, 0, 1, 90},   // perpendicular
      {1, 0, -1, 0, 180}, // opposite
      {1, 1, 1, -1, 90},  // across the zero direction: 2pi - 3pi/2
      {1, 0, 1, 1, 45},   //
      {2, 2, 1, 1, 0},    //
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "B(" << g.xb << "," << g.yb << ") C(" << g.xc << "," << g.yc << ")");
    double alfa = -1;
    R::ZICHO(0, 0, g.xb, g.yb, g.xc, g.yc, alfa, eps);
    EXPECT_NEAR(alfa, g.verwacht, 1e-9);
    int fout = -1;
    alfa = -1;
    R::ZICHT_H(0, 0, g.xb, g.yb, g.xc, g.yc, alfa, eps, fout);
    EXPECT_NEAR(alfa, g.verwacht, 1e-4);  // through single-precision angles
    EXPECT_EQ(fout, 0);
  }
  struct Fout {
    double xb, yb, xc, yc;
    int code;
  };
  const Fout fouten[] = {{0, 0, 1, 0, 1}, {1, 0, 0, 0, 2}, {0, 0, 0, 0, 3}};
  for (const auto& f : fouten) {
    double alfa = -1;
    int code = -1;
    R::ZICHT_H(0, 0, f.xb, f.yb, f.xc, f.yc, alfa, eps, code);
    EXPECT_EQ(code, f.code);
  }
  double alfa = 0;
  EXPECT_NE(Fouttekst([&] { R::ZICHO(0, 0, 0, 0, 1, 0, alfa, eps); }), "geen fout");
}

TEST(Rekenhulp, AfstandenInDrieDimensies) {
  EXPECT_DOUBLE_EQ(R::afst(0, 0, 1, 3, 4, 1), 5);
  EXPECT_DOUBLE_EQ(R::afst(1, 1, 0, 3, 4, 6), 7);
  EXPECT_DOUBLE_EQ(R::kwadraatafstand(1, 1, 0, 3, 4, 6), 49);
  // The height difference is a single: 3e7 - 1 rounds to 3e7 (spacing 2).
  EXPECT_DOUBLE_EQ(R::afst(0, 0, 3e7f, 0, 0, 1.0f), 3e7);
  // In the plane the heights play no part.
  EXPECT_DOUBLE_EQ(R::PlanAfstand(1, 1, 4, 5), 5);
  EXPECT_DOUBLE_EQ(R::PlanAfstand(4, 5, 1, 1), 5);
}

TEST(Rekenhulp, HoogteLangsLijnstuk) {
  struct Geval {
    double x2, y2, x, y;
    float verwacht;
  };
  const Geval gevallen[] = {
      {10, 0, 5, 0, 3},      //
      {10, 0, 2.5, 0, 2.5},  //
      {10, 0, 0, 5, 3},      // by plan distance, not projected
      {0.005, 0, 7, 7, 3},   // segment within EPS: the mean
  };
  for (const auto& g : gevallen) {
    float z = -1;
    R::HGTSNP(0, 0, 2, g.x2, g.y2, 4, g.x, g.y, z, eps);
    EXPECT_FLOAT_EQ(z, g.verwacht) << g.x << " " << g.y;
  }
}

TEST(Rekenhulp, KwadraatAfstandTotLijnstuk) {
  struct Geval {
    double xb, yb, xk, yk, verwacht;
  };
  const Geval gevallen[] = {
      {10, 0, 5, 3, 9},            //
      {10, 0, 10, 2, 4},           // foot at B
      {10, 0, 0, -2, 4},           // foot at A
      {10, 0, 11, 0, 1e33},        // beyond B: not the distance to B
      {10, 0, -1, 1, 1e33},        // before A
      {0.005, 0.005, 0, 1, 1e33},  // A and B within 0.01
  };
  for (const auto& g : gevallen) {
    EXPECT_DOUBLE_EQ(R::KwadraatAfstandTotLijn(0, 0, g.xb, g.yb, g.xk, g.yk), g.verwacht)
        << "K(" << g.xk << "," << g.yk << ")";
  }
}

TEST(Rekenhulp, LijnstukZijwaartsVerschoven) {
  struct Geval {
    double xb, yb, afstand;
    int draairichting;
    double xan, yan, xbn, ybn;
  };
  const Geval gevallen[] = {
      {4, 0, 2, 1, 0, 2, 4, 2},      // left of A->B
      {4, 0, 2, -1, 0, -2, 4, -2},   // right
      {3, 4, 5, 1, -4, 3, -1, 7},    //
  };
  for (const auto& g : gevallen) {
    double xan = 0, yan = 0, xbn = 0, ybn = 0;
    EXPECT_TRUE(R::NieuwPuntOpAfstand(0, 0, g.xb, g.yb, g.afstand, g.draairichting, xan, yan, xbn, ybn));
    EXPECT_DOUBLE_EQ(xan, g.xan);
    EXPECT_DOUBLE_EQ(yan, g.yan);
    EXPECT_DOUBLE_EQ(xbn, g.xbn);
    EXPECT_DOUBLE_EQ(ybn, g.ybn);
  }
  double xan = 7, yan = 7, xbn = 7, ybn = 7;
  EXPECT_FALSE(R::NieuwPuntOpAfstand(1, 1, 1, 1.00005, 2, 1, xan, yan, xbn, ybn));
  EXPECT_EQ(xan + yan + xbn + ybn, 28);
}

TEST(Rekenhulp, Spiegelbeeld) {
  struct Geval {
    Lijn spiegel;
    double x1, y1, x2, y2;
    Lijn lijn;
    int dif;
  };
  const Geval gevallen[] = {
      // Image (2,-3) in y = 0; the line to (6,3) meets the mirror at x = 4.
      {{0, 1, 0}, 2, 3, 6, 3, {-1.5, 1, 6}, -1},
      // Image (9,2) in x = 5.
      {{1, 0, -5}, 1, 2, 3, 6, {2.0 / 3, 1, -8}, 1},
      // A point on the mirror is its own image.
      {{0, 1, 0}, 2, 0, 6, 3, {-0.75, 1, 1.5}, 0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "(" << g.x1 << "," << g.y1 << ")");
    double x1 = g.x1, y1 = g.y1;
    Lijn l{99, 99, 99};
    int dif = 99;
    R::SPIEG(g.spiegel.a, g.spiegel.b, g.spiegel.c, x1, y1, g.x2, g.y2, l.a, l.b, l.c, dif, eps);
    EXPECT_NEAR(l.a, g.lijn.a, 1e-12);
    EXPECT_EQ(l.b, g.lijn.b);
    EXPECT_NEAR(l.c, g.lijn.c, 1e-12);
    EXPECT_EQ(dif, g.dif);
    EXPECT_EQ(x1, g.x1);
    EXPECT_EQ(y1, g.y1);
  }
  // P1 within 2 EPS of P2 steps 2 EPS back from it, and the caller sees it.
  double x1 = 2, y1 = 3;
  Lijn l{};
  int dif = 0;
  R::SPIEG(0, 1, 0, x1, y1, 2, 3.01, l.a, l.b, l.c, dif, eps);
  EXPECT_DOUBLE_EQ(x1, 2);
  EXPECT_NEAR(y1, 2.98, 1e-12);
  EXPECT_EQ(dif, -1);

  x1 = 2;
  y1 = 3;
  EXPECT_EQ(Fouttekst([&] { R::SPIEG(0, 0, 1, x1, y1, 6, 3, l.a, l.b, l.c, dif, eps); }),
            "fout in routine spieg");
}

Tgklijnvg LijnVan(double x1, double y1, double x2, double y2) {
  Tgklijnvg l;
  R::LVG_IDIF_R(x1, y1, x2, y2, l.a, l.b, l.c, l.dif);
  return l;
}

TEST(Rekenhulp, SnijdenOfSamenvallenVanLijnstukken) {
  struct Geval {
    double xb1, yb1, xb2, yb2, delta;
    int verwacht;
  };
  // Segment A is (0,0)-(10,0).
  const Geval gevallen[] = {
      {5, -5, 5, 5, eps, 1},   // crossing
      {5, 1, 5, 5, eps, 0},    // the lines cross outside segment B
      {5, 0, 5, 5, eps, 0},    // crossing point is an end of B
      {5, 0, 5, 5, 2, 1},      // DELTA above 1 counts ends as crossings
      {0, -5, 0, 5, eps, 0},   // at A's end
      {5, 0, 15, 0, eps, 2},   // on one another
      {10, 0, 15, 0, eps, 0},  // end to end
      {5, 1, 15, 1, eps, 0},   // parallel
  };
  const Tgklijnvg lvgA = LijnVan(0, 0, 10, 0);
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "(" << g.xb1 << "," << g.yb1 << ")-(" << g.xb2 << "," << g.yb2 << ")");
    EXPECT_EQ(R::SnijdtOfValtSamen(0, 0, 10, 0, lvgA, g.xb1, g.yb1, g.xb2, g.yb2,
                                   LijnVan(g.xb1, g.yb1, g.xb2, g.yb2), eps, g.delta),
              g.verwacht);
  }
}

TEST(Rekenhulp, SnijpuntVanLijnenDoorLijnstukken) {
  double xs = 7, ys = 7;
  EXPECT_TRUE(R::SnijpuntXY(0, 0, 2, 2, 0, 4, 4, 0, xs, ys));
  EXPECT_DOUBLE_EQ(xs, 2);
  EXPECT_DOUBLE_EQ(ys, 2);
  // Outside both segments.
  EXPECT_TRUE(R::SnijpuntXY(0, 0, 1, 1, 10, 0, 10, 1, xs, ys));
  EXPECT_DOUBLE_EQ(xs, 10);
  EXPECT_DOUBLE_EQ(ys, 10);
  xs = ys = 7;
  EXPECT_FALSE(R::SnijpuntXY(0, 0, 1, 1, 0, 1, 1, 2, xs, ys));
  EXPECT_EQ(xs, 7);
  EXPECT_EQ(ys, 7);
}

TEST(Rekenhulp, EnergetischTotaalVanOctaafbanden) {
  struct Geval {
    float banden[9];
    float zna, verwacht;
  };
  const Geval gevallen[] = {
      {{60, 60, 60, 60, 60, 60, 60, 60, 0}, -999, 69.030900f},           // 60 + 10 lg 8
      {{70, 70, -999, -999, -999, -999, -999, -999, 0}, -999, 73.010300f},  // -999 is no band
      {{60, 50, 50, 50, 50, 50, 50, 50, 0}, 50, 60},                    // at the floor: left out
      {{50, 50, 50, 50, 50, 50, 50, 50, 90}, 50, 50},                   // none above: the floor
      {{-999, -999, -999, -999, -999, -999, -999, -999, 120}, -999, -999},  // ninth value unread
  };
  for (const auto& g : gevallen) {
    Toktaaf o;
    for (int band = 1; band <= 9; ++band) o[band] = g.banden[band - 1];
    EXPECT_NEAR(R::TOTNIV(o, g.zna), g.verwacht, 1e-4) << g.banden[0];
  }
  Toktaaf o;
  R::initoktaaf(o, -999);
  for (int band = 1; band <= 9; ++band) EXPECT_EQ(o[band], -999) << band;
}

TEST(Rekenhulp, LijnstukkenDieElkaarKruisen) {
  EXPECT_TRUE(R::OverlappenLijnstukken(0, 0, 2, 2, 0, 2, 2, 0));
  EXPECT_FALSE(R::OverlappenLijnstukken(0, 0, 1, 1, 3, 0, 3, 5));
  EXPECT_FALSE(R::OverlappenLijnstukken(0, 0, 1, 1, 0, 1, 1, 2));  // parallel
  EXPECT_TRUE(R::OverlappenLijnstukken2(0, 0, 2, 2, 0, 2, 2, 0));
  EXPECT_FALSE(R::OverlappenLijnstukken2(0, 0, 1, 1, 3, 0, 3, 5));

  Tgklijnvg verticaal;  // x = 3
  verticaal.a = 1;
  verticaal.c = -3;
  EXPECT_TRUE(R::LijnstukKanLijnSnijden(verticaal, 0, 0, 2.995, 1));
  EXPECT_FALSE(R::LijnstukKanLijnSnijden(verticaal, 0, 0, 2.98, 1));
  Tgklijnvg diagonaal;  // y = x
  diagonaal.a = 1;
  diagonaal.b = -1;
  EXPECT_TRUE(R::LijnstukKanLijnSnijden(diagonaal, 0, 1, 2, 1));
  EXPECT_FALSE(R::LijnstukKanLijnSnijden(diagonaal, 0, 5, 2, 6));
}

}  // namespace
