#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "industrial/prep/prepare/schakel_keten.h"
#include "prep_model.h"

namespace {

using namespace gkn_wri_mod;
using indus_mod::globketens;
using indus_mod::polygon_elt0;

class Ketens : public PrepModel {
 protected:
  int knoop_ = 1;

  int NieuwPunt(double x, double y) {
    Punt(knoop_, x, y);
    return knoop_++;
  }
  // Building i, clockwise corners.
  void Blok(int i, double x1, double y1, double x2, double y2) {
    Gebouw(i, {NieuwPunt(x1, y1), NieuwPunt(x1, y2), NieuwPunt(x2, y2), NieuwPunt(x2, y1)});
  }
  // Screen s from P to Q on screen line l.
  void Scherm(int s, int l, double px, double py, double qx, double qy) {
    sch[s].knp = {NieuwPunt(px, py), NieuwPunt(qx, qy)};
    Richting(sch[s]);
    sch[s].nrket = l;
    lsch[s] = true;
    ntals = ntals_b = std::max(ntals_b, s);
    nt_sch = std::max(nt_sch, l);
    polylijn_sch(l, ++polylijn_sch(l, 0)) = s;
  }
  // Built-up area a as four facade segments from segment number eerste.
  void Gebied(int a, int eerste, double x1, double y1, double x2, double y2) {
    auto k = std::vector<int>{NieuwPunt(x1, y1), NieuwPunt(x1, y2), NieuwPunt(x2, y2), NieuwPunt(x2, y1)};
    auto s = Omtrek(dynar_mod::beb, dynar_mod::lbeb, eerste, k, a);
    Keten(polygon_beb, a, s);
    ntalbb = std::max(ntalbb, eerste + 3);
    nt_beb = std::max(nt_beb, a);
  }
  static std::vector<int> Rij(const industrie::Tabel2<std::int32_t>& t, int r) {
    std::vector<int> v;
    for (int j = 1; j <= t(r, 0); ++j) v.push_back(t(r, j));
    return v;
  }
  static std::vector<std::vector<int>> AlleKetens() {
    std::vector<std::vector<int>> k;
    for (int r = 1; r <= indus_mod::nofglobketens; ++r) k.push_back(Rij(globketens, r));
    return k;
  }
  static std::string Draai() {
    ::testing::internal::CaptureStdout();
    schakel_keten();
    return ::testing::internal::GetCapturedStdout();
  }
};

TEST_F(Ketens, NoObstaclesNoTableNoLines) {
  EXPECT_EQ(Draai(), "");
  EXPECT_FALSE(polygon_elt0.Bestaat());
  EXPECT_EQ(indus_mod::nofglobketens, 0);
}

TEST_F(Ketens, ObstaclesWithoutContact) {
  Blok(1, 0, 0, 10, 10);
  Blok(2, 20, 0, 30, 10);
  Draai();
  EXPECT_EQ(indus_mod::nofglobketens, 0);
  EXPECT_EQ(indus_mod::max_metalen, 0);
  EXPECT_EQ(globketens.Boven1(), 1);
  EXPECT_EQ(globketens.Boven2(), 0);
  EXPECT_EQ(geb[1].glket, 0);
}

// The console lines of a model with every kind: one blank, the stage text,
// then a bar of 36 with round(percentage * 36 / 100) "=".
TEST_F(Ketens, ProgressLinesWithTheirBars) {
  Blok(1, 0, 0, 10, 10);
  Scherm(1, 1, 50, 0, 60, 0);
  Gebied(1, 1, 100, 0, 110, 10);
  auto balk = [](int n) { return " " + std::string(n, '=') + std::string(36 - n, '_') + "\n"; };
  EXPECT_EQ(Draai(), "   43: Aansluiting gebouwen onderling\n" + balk(15) +
                         "   45: Aansluiting gebouwen en schermen\n" + balk(16) +
                         "   50: Aansluiting gebouwen en samengestelde bebouwing\n" + balk(18) +
                         "   55: Test op aansluiting schermen onderling\n" + balk(20) +
                         "   60: Test op aansluiting schermen en samengestelde bebouwing\n" + balk(22) +
                         "   65: Test op aansluiting aansluiting bebouwing onderling\n" + balk(23));
}

TEST_F(Ketens, BuildingsInsideAndAlongEachOther) {
  Blok(1, 0, 0, 10, 10);
  Blok(2, 2, 2, 4, 4);    // wholly inside building 1
  Blok(3, 10, 5, 20, 15); // shares part of building 1's east wall
  Blok(4, 40, 0, 50, 10);
  Draai();
  EXPECT_EQ(Rij(polygon_elt0, 1), (std::vector<int>{2, 3}));
  EXPECT_EQ(AlleKetens(), (std::vector<std::vector<int>>{{1, 2, 3}}));
  EXPECT_EQ(geb[3].glket, 1);
  EXPECT_EQ(geb[4].glket, 0);
}

// Screens end to end along the x axis: linked up to 0.5 m apart (afst of the
// stored ends). Along 45 degrees a gap of 0.51 m still links: the end lies
// on the other screen's line, inside its box widened by 0.5 m.
TEST_F(Ketens, ScreensEndToEnd) {
  struct Geval {
    double dx, dy, gat;
    bool gekoppeld;
  } gevallen[] = {
      {1, 0, 0.5, true},
      {1, 0, 0.51, false},
      {std::sqrt(0.5), std::sqrt(0.5), 0.51, true},
  };
  for (const Geval& g : gevallen) {
    LeegExtra();
    SetUp();
    knoop_ = 1;
    double e = 10 + g.gat;
    Scherm(1, 1, 0, 0, 10 * g.dx, 10 * g.dy);
    Scherm(2, 2, e * g.dx, e * g.dy, 20 * g.dx, 20 * g.dy);
    Draai();
    EXPECT_EQ(indus_mod::nofglobketens, g.gekoppeld ? 1 : 0) << g.gat << " " << g.dx;
  }
}

// Screen 2 ends 0.4 m in front of the middle of screen 1: the foot of the
// perpendicular lies on screen 1.
TEST_F(Ketens, ScreenEndingInFrontOfAnother) {
  Scherm(1, 1, 0, 0, 10, 0);
  Scherm(2, 2, 5, 0.4, 5, 10);
  Draai();
  EXPECT_EQ(AlleKetens(), (std::vector<std::vector<int>>{{1, 2}}));
}

// Three screens of one line, a building touching only the middle one, and
// a built-up area the first screen runs through: one chain, members in
// element order (buildings 1..3, screens 4..6, the area 7).
TEST_F(Ketens, ScreenLineBuildingAndArea) {
  Blok(1, 100, 100, 110, 110);
  Blok(2, 0, 0, 4, 4);
  Blok(3, 14, 9, 16, 11);  // over the middle screen
  Scherm(1, 1, 0, 10, 10, 10);
  Scherm(2, 1, 10, 10, 20, 10);
  Scherm(3, 1, 20, 10, 30, 10);
  Gebied(1, 1, 2, 8, 5, 12);  // screen 1 runs through it, both ends outside
  Draai();
  EXPECT_EQ(AlleKetens(), (std::vector<std::vector<int>>{{3, 4, 5, 6, 7}}));
  EXPECT_EQ(Rij(polygon_elt0, 3), (std::vector<int>{5, 4, 6}));
  EXPECT_EQ(sch[1].glket, 1);
  EXPECT_EQ(geb[2].glket, 0);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(dynar_mod::beb[s].glket, 1) << s;
}

// Twelve buildings inside one: its row outgrows the first ten columns
// (10 -> 15) and keeps every link in the order made.
TEST_F(Ketens, LinkTableGrows) {
  Blok(1, 0, 0, 100, 10);
  for (int i = 2; i <= 13; ++i) Blok(i, 8 * i - 14, 2, 8 * i - 12, 4);
  Draai();
  EXPECT_EQ(indus_mod::ns_elt, 15);
  EXPECT_EQ(Rij(polygon_elt0, 1), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(indus_mod::max_metalen, 13);
}

// A random model of buildings, screen lines and built-up areas, many of
// them touching: the near-pair search makes the same links in the same
// order and the same chains as the test of all pairs.
TEST_F(Ketens, NearPairsEqualAllPairs) {
  constexpr int ngeb = 150, nsch = 40, nbeb = 12;
  LeegExtra();
  Leeg();
  ASSERT_TRUE(cord.Maak(0, 4 * ngeb + 2 * nsch + 4 * nbeb + 10));
  ASSERT_TRUE(geb.Maak(1, ngeb) && lgeb.Maak(1, ngeb));
  ASSERT_TRUE(sch.Maak(1, nsch) && lsch.Maak(1, nsch));
  ASSERT_TRUE(dynar_mod::beb.Maak(1, 4 * nbeb) && dynar_mod::lbeb.Maak(1, 4 * nbeb));
  ASSERT_TRUE(polygon_beb.Maak(1, nbeb, 0, 4) && polylijn_sch.Maak(1, nsch, 0, nsch));
  std::mt19937 rnd(20261217);
  auto r = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rnd); };
  for (int i = 1; i <= ngeb; ++i) {
    double x = r(0, 150), y = r(0, 150);
    Blok(i, x, y, x + r(2, 12), y + r(2, 12));
    lgeb[i] = r(0, 1) > 0.05;
  }
  for (int s = 1, l = 1; s <= nsch; ++l) {
    double x = r(0, 150), y = r(0, 150);
    for (int n = static_cast<int>(r(1, 4)); n > 0 && s <= nsch; --n, ++s) {
      double x2 = x + r(-15, 15), y2 = y + r(-15, 15);
      Scherm(s, l, x, y, x2, y2);
      x = x2 + r(-0.6, 0.6), y = y2 + r(-0.6, 0.6);
    }
  }
  for (int a = 1; a <= nbeb; ++a) {
    double x = r(0, 150), y = r(0, 150);
    Gebied(a, 4 * a - 3, x, y, x + r(5, 25), y + r(5, 25));
  }
  const int n = ntalg + ntals_b + nt_beb;

  ::testing::internal::CaptureStdout();
  schakel_keten_alle_paren();
  std::vector<std::vector<int>> rijen;
  for (int e = 1; e <= n; ++e) rijen.push_back(Rij(polygon_elt0, e));
  auto ketens = AlleKetens();
  std::vector<int> glket;
  for (int i = 1; i <= ngeb; ++i) glket.push_back(geb[i].glket);
  for (int s = 1; s <= nsch; ++s) glket.push_back(sch[s].glket);
  for (int s = 1; s <= 4 * nbeb; ++s) glket.push_back(dynar_mod::beb[s].glket);

  polygon_elt0.Vrij();
  for (int i = 1; i <= ngeb; ++i) geb[i].glket = 0;
  for (int s = 1; s <= nsch; ++s) sch[s].glket = 0;
  for (int s = 1; s <= 4 * nbeb; ++s) dynar_mod::beb[s].glket = 0;
  schakel_keten();
  ::testing::internal::GetCapturedStdout();

  int links = 0;
  for (int e = 1; e <= n; ++e) {
    EXPECT_EQ(Rij(polygon_elt0, e), rijen[static_cast<std::size_t>(e - 1)]) << "element " << e;
    links += polygon_elt0(e, 0);
  }
  EXPECT_GT(links, 100);  // the model is meant to touch a lot
  EXPECT_GT(ketens.size(), 5u);
  EXPECT_EQ(AlleKetens(), ketens);
  std::vector<int> glket2;
  for (int i = 1; i <= ngeb; ++i) glket2.push_back(geb[i].glket);
  for (int s = 1; s <= nsch; ++s) glket2.push_back(sch[s].glket);
  for (int s = 1; s <= 4 * nbeb; ++s) glket2.push_back(dynar_mod::beb[s].glket);
  EXPECT_EQ(glket2, glket);
}

}  // namespace
