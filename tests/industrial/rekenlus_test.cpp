// The receiver and grid loops' own pieces: the division of the items over
// the threads, the progress line, the grid points that take part, the ground
// height of a grid point, the bars of the listing's charts, the lines of the
// receiver result file and the receiver-row file, and the joining of the
// threads' message lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "industrial/engine/run/cal_wnp.h"
#include "industrial/engine/run/draadbuffers.h"
#include "industrial/engine/listing/gnwnp1.h"
#include "industrial/engine/point/rastht.h"
#include "industrial/engine/run/wr_rai_fil.h"
#include "industrial/engine/run/wr_wnhfil.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/messages/process_err.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using namespace gkn_wri_mod;

TEST(Werkblok, AaneengeslotenBlokkenDeEersteDradenEenMeer) {
  struct Geval {
    std::int64_t N;
    int n, t;
    std::int64_t van, tot;
  } gevallen[] = {
      {7, 3, 0, 1, 3},  // 7 = 3 + 2 + 2: the first thread takes the one left over
      {7, 3, 1, 4, 5},
      {7, 3, 2, 6, 7},
      {2, 4, 1, 2, 2},  // fewer items than threads: the last ones get none
      {2, 4, 3, 3, 2},
      {9, 1, 0, 1, 9},
  };
  for (const Geval& g : gevallen) {
    const Werkblok b = werkblok(g.N, g.n, g.t);
    EXPECT_EQ(b.van, g.van) << g.N << " " << g.n << " " << g.t;
    EXPECT_EQ(b.tot, g.tot) << g.N << " " << g.n << " " << g.t;
  }
}

// The parts of a region: per round half of the items left in n parts, the
// last ones one by one, so the parts shrink towards the end.
TEST(Werkblok, DelenWordenKleinerNaarHetEinde) {
  struct Geval {
    std::int64_t N;
    int n;
    std::size_t aantal;
    Werkblok eerste, laatste;
  } gevallen[] = {
      // 3 of 7 in 3 parts of 1 (half of 7 is 3, not below 3); half of the
      // 4 left is 2 < 3, so the 4 one by one
      {7, 3, 7, {1, 1}, {7, 7}},
      // rounds of 500 (4 x 32, 12 x 31), 250, 125, 62, 31, 16, then the
      // last 16 in parts of one: 7 rounds of 16 parts
      {1000, 16, 112, {1, 32}, {1000, 1000}},
      {9, 1, 1, {1, 9}, {1, 9}},  // one thread: one part
      {2, 4, 2, {1, 1}, {2, 2}},  // fewer items than threads
      {0, 4, 0, {}, {}},
  };
  for (const Geval& g : gevallen) {
    const std::vector<Werkblok> d = werkdelen(g.N, g.n);
    ASSERT_EQ(d.size(), g.aantal) << g.N << " " << g.n;
    if (d.empty()) continue;
    EXPECT_EQ(d.front().van, g.eerste.van) << g.N << " " << g.n;
    EXPECT_EQ(d.front().tot, g.eerste.tot) << g.N << " " << g.n;
    EXPECT_EQ(d.back().van, g.laatste.van) << g.N << " " << g.n;
    EXPECT_EQ(d.back().tot, g.laatste.tot) << g.N << " " << g.n;
  }
  // Every item once, in order, in parts that never grow.
  for (std::int64_t N : {1, 5, 17, 100, 1001, 123457})
    for (int n : {1, 2, 3, 8, 16, 64}) {
      const std::vector<Werkblok> d = werkdelen(N, n);
      std::int64_t volgende = 1, vorige = N;
      for (const Werkblok& b : d) {
        ASSERT_EQ(b.van, volgende) << N << " " << n;
        ASSERT_LE(b.tot - b.van + 1, vorige) << N << " " << n;
        ASSERT_GE(b.tot, b.van) << N << " " << n;
        vorige = b.tot - b.van + 1;
        volgende = b.tot + 1;
      }
      EXPECT_EQ(volgende, N + 1) << N << " " << n;
    }
}

TEST(Voortgang, RegelsVanWaarneempuntEnRasterpunt) {
  struct Geval {
    bool raster;
    int procent;
    std::int64_t gedaan, totaal;
    std::optional<std::int32_t> uren;
    int minuten;
    const char* regel;
  } gevallen[] = {
      {false, 0, 1, 10, std::nullopt, 0, "    0% - Waarneempunt      1/    10 starten in thread:  0"},
      {true, 20, 3, 10, 0, 0,
       "   20% - Rasterpunt    3/  10 starten in thread:  0 - Resterende rekentijd:    0 uur en  0 minuten."},
      // the counters widen to the total's digits, the hours to theirs
      {true, 50, 10000, 20000, std::nullopt, 0, "   50% - Rasterpunt 10000/20000 starten in thread:  0"},
      {true, 0, 7, 800000, 12345, 59,
       "    0% - Rasterpunt      7/800000 starten in thread:  0 - Resterende rekentijd: 12345 uur en 59 minuten."},
      {false, 100, 1234567, 1234567, std::nullopt, 0,
       "  100% - Waarneempunt 1234567/1234567 starten in thread:  0"},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(voortgangsregel(g.raster, g.procent, g.gedaan, g.totaal, 0, g.uren, g.minuten), g.regel);
}

// A line at the first step and at the step that reaches the total; between
// them only where both a second has passed and the percentage (rounded half
// up) has risen since the last line shown.
TEST(Voortgang, HoogstensEenRegelPerProcentEnPerSeconde) {
  struct Geval {
    std::int64_t stappen, per;
    double seconden;
    std::vector<std::int64_t> getoond;  // the work units done before each line shown
  } gevallen[] = {
      // 1,000 steps of 0.25 s: the percentage decides; it rises at 5, 15,
      // 25, ... 995 units
      {1000, 1, 0.25,
       [] {
         std::vector<std::int64_t> v = {0};
         for (std::int64_t k = 5; k < 1000; k += 10) v.push_back(k);
         v.push_back(999);
         return v;
       }()},
      // 10,000 steps of 1/1024 s: the second decides
      {10000, 1, 1.0 / 1024, {0, 1024, 2048, 3072, 4096, 5120, 6144, 7168, 8192, 9216, 9999}},
      // 50 steps of 2 s, each 2 %: every step
      {50, 1, 2.0,
       [] {
         std::vector<std::int64_t> v;
         for (std::int64_t k = 0; k < 50; ++k) v.push_back(k);
         return v;
       }()},
      // steps of four units (a receiver's heights) at one moment
      {3, 4, 0.0, {0, 8}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.stappen);
    Voortgangsfilter f;
    std::vector<std::int64_t> getoond;
    const std::int64_t totaal = g.stappen * g.per;
    for (std::int64_t k = 0; k < g.stappen; ++k) {
      const std::int64_t voor = k * g.per;
      if (f.Toon(voor, voor + g.per, totaal, static_cast<double>(k) * g.seconden)) getoond.push_back(voor);
    }
    EXPECT_EQ(getoond, g.getoond);
  }
}

// A step from 0 starts a new run: its line shows whatever the earlier run
// showed last.
TEST(Voortgang, NieuweRunToontZijnEersteRegel) {
  Voortgangsfilter f;
  EXPECT_TRUE(f.Toon(0, 1, 10, 5.0));
  EXPECT_FALSE(f.Toon(1, 2, 10, 5.5));
  EXPECT_TRUE(f.Toon(0, 1, 10, 0.0));
  EXPECT_FALSE(f.Toon(1, 2, 10, 0.9));
  EXPECT_TRUE(f.Toon(1, 2, 10, 1.0));
}

// A small model of nodes, ground lines and one grid.
class Rastermodel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(cord.Maak(0, 20));
    ASSERT_TRUE(bod.Maak(1, 5) && lbod.Maak(1, 5));
    ASSERT_TRUE(raster.Maak(1, 1) && lras.Maak(1, 1));
    ntalb = 0;
  }
  void TearDown() override {
    cord.Vrij(), bod.Vrij(), lbod.Vrij(), raster.Vrij(), lras.Vrij();
    ntalb = 0;
  }
  static void Knoop(int k, double x, double y, float z = 0.0f) {
    cord[k].ix = static_cast<int>(std::lround(x * 100));
    cord[k].iy = static_cast<int>(std::lround(y * 100));
    cord[k].z = z;
  }
  // Ground line i from node k1 to node k2.
  static void Grondlijn(int i, int k1, int k2) {
    Bdlijnen& g = bod[i];
    g.knp[1] = k1;
    g.knp[2] = k2;
    Trekenhulp::lijnvg(cord[k1].ix * 0.01, cord[k1].iy * 0.01, cord[k2].ix * 0.01, cord[k2].iy * 0.01, g.a, g.b,
                       g.c, ind_eps);
    lbod[i] = true;
    ntalb = std::max(ntalb, i);
  }
};

TEST_F(Rastermodel, PuntenVanIstartTotIstop) {
  raster[1].nx = 2, raster[1].ny = 2, raster[1].istart = 5, raster[1].istop = 8;
  std::vector<int> actief;
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i)
      if (point_active(1, i, j)) actief.push_back((j - 1) * 3 + i);
  EXPECT_EQ(actief, (std::vector<int>{5, 6, 7, 8}));
}

TEST_F(Rastermodel, MaaiveldhoogteLangsDeStraalVanafDeOorsprong) {
  raster[1].mv0 = 7.0f;
  // Two ground lines across the ray along the x axis: at x = 10 with height
  // 0 and at x = 30 with height 4.
  Knoop(1, 10, -50, 0), Knoop(2, 10, 50, 0), Knoop(3, 30, -50, 4), Knoop(4, 30, 50, 4);
  Grondlijn(1, 1, 2);
  Grondlijn(2, 3, 4);
  struct Geval {
    double x, y;
    float mv;
    const char* waarom;
  } gevallen[] = {
      {0.0, 0.0, 7.0f, "the origin itself"},
      {0.01, 0.01, 7.0f, "within 0.02 of the origin"},
      {15.0, 0.0, 1.0f, "between the crossings at 10 (0) and 30 (4): 0 + 4 * 5 / 20"},
      {40.0, 0.0, 4.0f, "beyond the last crossing: the nearest one before the point"},
      {5.0, 0.0, 3.5f, "before the first crossing: between the origin (7) and 10 (0): 7 - 7 * 5 / 10"},
  };
  for (const Geval& g : gevallen) {
    float mv = -1.0f;
    rastht(1, 0.0, 0.0, g.x, g.y, mv);
    EXPECT_FLOAT_EQ(mv, g.mv) << g.waarom;
  }
}

TEST_F(Rastermodel, ZonderGrondlijnenDeHoogteVanDeOorsprong) {
  raster[1].mv0 = 2.5f;
  float mv = 0.0f;
  rastht(1, 0.0, 0.0, 100.0, 100.0, mv);
  EXPECT_FLOAT_EQ(mv, 2.5f);
}

TEST(Staafkaart, StaafVanEenNiveau) {
  // Row n is filled when v > 100 - 3.3333333 n; its cell shows how far.
  const auto s95 = Staaf(95.0f);  // row 2: 95 - 100 + 6.67 = 1.67: " **"
  EXPECT_EQ(s95[1], "   ");
  EXPECT_EQ(s95[2], " **");
  for (int n = 3; n <= 30; ++n) EXPECT_EQ(s95[static_cast<std::size_t>(n)], "***") << n;
  const auto s50 = Staaf(50.0f);  // row 15 reaches 50.0 exactly (not above), row 16 is 3.3 over
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(s50[static_cast<std::size_t>(n)], "   ") << n;
  for (int n = 16; n <= 30; ++n) EXPECT_EQ(s50[static_cast<std::size_t>(n)], "***") << n;
  const auto s0 = Staaf(0.0f);
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(s0[static_cast<std::size_t>(n)], "   ") << n;
  EXPECT_EQ(Staaf(97.0f)[1], " * ");  // above 96.67 fills row 1
}

}  // namespace
