// Mean ground height beside screens and ground lines, and the ground height
// of a grid point, on small models with ground lines placed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/traffic/bodem_hulp.h"
#include "traffic/calc/paths/un_mvhgt.h"
#include "traffic/calc/levels/un_rastht.h"

namespace {

using bodemtest::Bodem;

class Maaiveld : public Bodem {
 protected:
  // A horizontal ground line at y = afstand from x = -20 to 20.
  void Dwarslijn(double afstand, float z) { Bodemlijn(0, {{-20, afstand, z}, {20, afstand, z}}); }

  float Gemiddeld(TmvSoort soort, int object, float hoogte) {
    float uitkomst = -1;
    mv_hgt1(model, blokken, data, ontvanger, soort, 0, 0, object, 0, hoogte, uitkomst);
    return uitkomst;
  }
  // The two side means, the smaller first.
  std::pair<float, float> Kanten() {
    const float a = MvOppervlak(data.LDIST, MvReikwijdte) / MvReikwijdte;
    const float b = MvOppervlak(data.RDIST, MvReikwijdte) / MvReikwijdte;
    return {std::min(a, b), std::max(a, b)};
  }

  Tmvhgtdata data;
  Tgkcoord ontvanger{50, 50, 0, 0.25F};
};

// Ground line of type 1 along the x axis at height 1; another ground line
// 2 m to one side (height 1), two to the other at 4 m (0) and 7 m (5).
// Side one: 2 * 1 + 3 * 1 = 5, mean 1. Side two: 4 * (1 + 0) / 2 = 2, then
// cut at 5 m where the height is 0 + 5 * 1 / 3: 1 * (0 + 5/3) / 2, mean
// (2 + 5/6) / 5 = 0.566667. The result is the lower.
TEST_F(Maaiveld, GroundLineTakesTheLowerSideMean) {
  Bodemlijn(1, {{-20, 0, 1}, {20, 0, 1}});
  Dwarslijn(2, 1);
  Dwarslijn(-4, 0);
  Dwarslijn(-7, 5);
  Rooster(-100, -100, 100, 100);
  EXPECT_NEAR(Gemiddeld(TmvSoort::bodemlijn, 0, 1), 0.566667F, 1e-6);
  EXPECT_NEAR(Kanten().first, 0.566667F, 1e-6);
  EXPECT_NEAR(Kanten().second, 1.0F, 1e-6);
  EXPECT_TRUE(Meldingen().empty());
}

// Type 1 at height 0, a ground line 3 m to one side at 2 m: that side
// (3 * (0 + 2) / 2 + 2 * 2) / 5 = 1.4, the other side 0; result 0.
// Nothing on either side of a ground line: its own height, no message.
TEST_F(Maaiveld, GroundLineOneSideOrNone) {
  Bodemlijn(1, {{-20, 0, 0}, {20, 0, 0}});
  Bodemlijn(1, {{30, 60, 3}, {70, 60, 3}});
  Dwarslijn(3, 2);
  Rooster(-100, -100, 100, 100);
  EXPECT_NEAR(Gemiddeld(TmvSoort::bodemlijn, 0, 0), 0, 1e-6);
  EXPECT_NEAR(Kanten().second, 1.4F, 1e-6);
  float uitkomst = 0;
  mv_hgt1(model, blokken, data, ontvanger, TmvSoort::bodemlijn, 50, 60, 1, 0, 3, uitkomst);
  EXPECT_FLOAT_EQ(uitkomst, 3);
  EXPECT_TRUE(Meldingen().empty());
}

// A screen with ground lines 2 m to one side (1 m) and 6 m to the other
// (3 m): its own ground becomes 1 + 2 * 2 / 8 = 1.5; side one
// (2 * (1.5 + 1) / 2 + 3 * 1) / 5 = 1.1; side two cut at 5 m, where the
// height is 2.75: 5 * (1.5 + 2.75) / 2 / 5 = 2.125. A ground line exactly
// through the point would count on the right; here only one side holds a
// line beyond the reach: the trapezoid to the height at 5 m.
TEST_F(Maaiveld, ScreenTakesItsGroundFromBothSides) {
  Object(model.schermen, {{-20, 0, 4}, {20, 0, 4}});
  Dwarslijn(2, 1);
  Dwarslijn(-6, 3);
  Rooster(-100, -100, 100, 100);
  EXPECT_NEAR(Gemiddeld(TmvSoort::scherm, 0, 9), 1.1F, 1e-6);
  EXPECT_FLOAT_EQ(data.LDIST[0].HMV, 1.5F);
  EXPECT_FLOAT_EQ(data.RDIST[0].HMV, 1.5F);
  EXPECT_NEAR(Kanten().second, 2.125F, 1e-6);
  EXPECT_TRUE(Meldingen().empty());
}

// Crossings on one side only: that side's nearest height is the screen's
// ground; beyond the reach only the nearest crossing of a side is kept.
// Lines at 6 m (2) and 8 m (10): (2 + h(5)) / 2 with h(5) = 2 from the
// point's own 2 to 2 at 6 m, mean 2; the far side keeps only the point: 2.
TEST_F(Maaiveld, ScreenWithCrossingsOnOneSide) {
  Object(model.schermen, {{-20, 0, 4}, {20, 0, 4}});
  Dwarslijn(8, 10);
  Dwarslijn(6, 2);
  Rooster(-100, -100, 100, 100);
  EXPECT_FLOAT_EQ(Gemiddeld(TmvSoort::scherm, 0, 9), 2);
  const TmijnArray<TSNIJP_HZL>& kant = data.LDIST.aantal() > 1 ? data.LDIST : data.RDIST;
  ASSERT_EQ(kant.aantal(), 2);
  EXPECT_FLOAT_EQ(kant[1].AFST, 6);
}

// No ground line beside a screen: the receiver's ground height, and one
// message line for the screen however many workers compute it at once.
TEST_F(Maaiveld, ScreenWithoutGroundLinesWarnsOnce) {
  Object(model.schermen, {{-20, 0, 4}, {20, 0, 4}}).Zonn_Id = 31;
  Rooster(-100, -100, 100, 100);
  constexpr int werkers = 8;
  std::vector<float> uitkomsten(werkers, -1);
  std::vector<std::thread> draden;
  for (int w = 0; w < werkers; ++w) {
    draden.emplace_back([&, w] {
      Tmvhgtdata eigen;
      for (int i = 0; i < 200; ++i) {
        mv_hgt1(model, blokken, eigen, ontvanger, TmvSoort::scherm, -10 + i * 0.1, 0, 0, 0, 9,
                uitkomsten[w]);
      }
    });
  }
  for (std::thread& d : draden) d.join();
  for (float u : uitkomsten) EXPECT_FLOAT_EQ(u, 0.25F);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{
                             "6,\"WNP melding:Onvoldoende bodemlijnen voor bepaling gemiddelde "
                             "maaiveldhoogte\",scherm,31"});
  EXPECT_TRUE(model.schermen[0]->l_ft);
}

// The mean ground height from every segment of every ground line, without
// the block grid: the search that the cell lists must reproduce.
float OverAlleLijnen(const Tgkmodel& model, double x, double y, int object, int segment, float hoogte) {
  const Tgklijnvg& eigen = model.Bodemlijnen[object]->lvg(segment);
  Tgklijnvg zoeklijn;
  double xv = x;
  double yv = y;
  Trekenhulp::LOODL(eigen, x, y, zoeklijn, xv, yv, 0.01);
  std::vector<TSNIJP_HZL> kanten[2] = {{{0, hoogte, 0}}, {{0, hoogte, 0}}};
  for (int l = 0; l < model.Bodemlijnen.Count(); ++l) {
    const Tbodemlijn& lijn = *model.Bodemlijnen[l];
    for (int k = 0; k + 1 < lijn.AantalPunten(); ++k) {
      if (l == object && k == segment) continue;
      double xs = 0;
      double ys = 0;
      const Tgkcoord& p1 = lijn.crd(k);
      const Tgkcoord& p2 = lijn.crd(k + 1);
      if (!Trekenhulp::ISNPNT(zoeklijn, lijn.lvg(k), xs, ys, 0.01)) continue;
      if (!Trekenhulp::KNOTSS(xs, ys, p1.x, p1.y, p2.x, p2.y, 0.01)) continue;
      TSNIJP_HZL s{static_cast<float>(Trekenhulp::PlanAfstand(x, y, xs, ys)), 0, 0};
      Trekenhulp::HGTSNP(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, xs, ys, s.HMV, 0.01);
      std::vector<TSNIJP_HZL>& kant = kanten[Trekenhulp::IRLSNP(xs, ys, eigen, 0.01) == 0 ? 0 : 1];
      kant.push_back(s);
    }
  }
  float gemiddeld[2];
  for (int z = 0; z < 2; ++z) {
    std::vector<TSNIJP_HZL>& kant = kanten[z];
    std::stable_sort(kant.begin(), kant.end(), [](const TSNIJP_HZL& a, const TSNIJP_HZL& b) { return a.AFST < b.AFST; });
    // Every crossing within the reach and the nearest one beyond it.
    auto voorbij = std::find_if(kant.begin(), kant.end(), [](const TSNIJP_HZL& s) { return s.AFST > MvReikwijdte; });
    if (voorbij != kant.end()) kant.erase(voorbij + 1, kant.end());
    TmijnArray<TSNIJP_HZL> a;
    for (const TSNIJP_HZL& s : kant) a.Nieuw(s);
    gemiddeld[z] = MvOppervlak(a, MvReikwijdte);
  }
  return std::min(gemiddeld[0], gemiddeld[1]) / MvReikwijdte;
}

// Random ground lines inside a frame of 1000 m (cells of about 24 m): at
// points on random segments, the search through the cells, which stops
// after the point's own cell when that settles both sides, gives what a
// search over all segments gives.
TEST_F(Maaiveld, CellSearchMatchesSearchOverAllLines) {
  std::mt19937 gen(16);
  std::uniform_real_distribution<double> plek(1, 999);
  std::uniform_real_distribution<double> stap(-30, 30);
  std::uniform_real_distribution<float> hoogte(-2, 6);
  for (int l = 0; l < 400; ++l) {
    Tbodemlijn& lijn = Bodemlijn(l % 2, {});
    double x = plek(gen);
    double y = plek(gen);
    for (int k = 0; k < 4; ++k) {
      lijn.VoegPuntToe(x, y, hoogte(gen), 0);
      x = std::clamp(x + stap(gen), 1.0, 999.0);
      y = std::clamp(y + stap(gen), 1.0, 999.0);
    }
    lijn.MaakLijnVergelijkingen();
  }
  Rooster(0, 0, 1000, 1000);
  std::uniform_int_distribution<int> welke(0, 399);
  std::uniform_int_distribution<int> segment(0, 2);
  std::uniform_real_distribution<double> deel(0.05, 0.95);
  for (int n = 0; n < 3000; ++n) {
    const int l = welke(gen);
    const int k = segment(gen);
    const Tgkcoord& p1 = model.Bodemlijnen[l]->crd(k);
    const Tgkcoord& p2 = model.Bodemlijnen[l]->crd(k + 1);
    if (Trekenhulp::PlanAfstand(p1.x, p1.y, p2.x, p2.y) < 1) continue;
    const double t = deel(gen);
    const double x = p1.x + t * (p2.x - p1.x);
    const double y = p1.y + t * (p2.y - p1.y);
    float uitkomst = 0;
    mv_hgt1(model, blokken, data, ontvanger, TmvSoort::bodemlijn, x, y, l, k, 1.5F, uitkomst);
    ASSERT_EQ(uitkomst, OverAlleLijnen(model, x, y, l, k, 1.5F)) << n;
  }
}

class Rasterhoogte : public Bodem {
 protected:
  float Hoogte(double x, double y) {
    float uitkomst = -1;
    rastht(model, raster, uitkomst, x, y);
    return uitkomst;
  }
  Traster raster;
};

// Origin (0, 0) with ground 0.5; ground lines x = 10 (z 1), x = 30 (z 3)
// and x = -10 (z 7), from y = -5 to 50. The line to (20, 5) crosses x = 10
// at 10.3 m and x = 30 at 30.9 m: halfway, 2. To (5, 1): from the origin
// (0.5) to x = 10 (1), halfway: 0.75. To (40, 10): beyond the last, 3. The
// line x = -10 lies behind the origin and never counts.
TEST_F(Rasterhoogte, BetweenTheCrossingsOnTheLineFromTheOrigin) {
  raster.VoegPuntToe(0, 0, 0, 0.5F);
  Bodemlijn(0, {{10, -5, 1}, {10, 50, 1}});
  Bodemlijn(0, {{30, -5, 3}, {30, 50, 3}});
  Bodemlijn(0, {{-10, -5, 7}, {-10, 50, 7}});
  struct G {
    double x, y;
    float verwacht;
  };
  for (const G& g : std::vector<G>{{20, 5, 2}, {5, 1, 0.75F}, {40, 10, 3}, {0, 0, 0.5F}, {0.005, 0, 0.5F}}) {
    EXPECT_NEAR(Hoogte(g.x, g.y), g.verwacht, 1e-6) << g.x << " " << g.y;
  }
}

// At national-grid coordinates the crossing on a grid's first row is
// computed at y = 462999.99999999994, a rounding step below the origin: it
// still counts. The ground line rises from 1 to 3 over 25 m and crosses
// y = 463000 halfway, at height 2, before the point (155050, 463000).
TEST_F(Rasterhoogte, FirstRowAtLargeCoordinates) {
  raster.VoegPuntToe(155000, 463000, 0, 0);
  Bodemlijn(0, {{155020, 462990, 1}, {155035, 463010, 3}});
  EXPECT_FLOAT_EQ(Hoogte(155050, 463000), 2.0F);
}

TEST_F(Rasterhoogte, NoGroundLinesOrNoneTakingPart) {
  raster.VoegPuntToe(0, 0, 0, 0.5F);
  EXPECT_FLOAT_EQ(Hoogte(20, 5), 0.5F);
  Bodemlijn(0, {{10, -5, 1}, {10, 50, 1}}).doetmee = false;
  EXPECT_FLOAT_EQ(Hoogte(20, 5), 0.5F);
}

}  // namespace
