#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "industrial/engine/paths/blokvraag.h"
#include "industrial/prep/prepare/blok.h"
#include "prep_model.h"

namespace {

using namespace gkn_wri_mod;

class Blokrooster : public PrepModel {
 protected:
  // Nodes at the two corners of the box of all nodes, then the grid.
  static void Rooster(double x1, double y1, double x2, double y2) {
    Punt(1, x1, y1);
    Punt(2, x2, y2);
    setblok();
  }
  static std::vector<int> Lijst(int ilst, int n) {
    std::vector<int> l;
    for (int m = 1; m <= n; ++m) l.push_back(cobjlijst[ilst][m]);
    return l;
  }
  static std::vector<int> Reeks(int van, int tot, int stap = 1) {
    std::vector<int> l;
    for (int b = van; b <= tot; b += stap) l.push_back(b);
    return l;
  }
};

// The frame is the box of the nodes widened by 1 m. nbx = nint(sqrt(1800 W/H)),
// nby = nint(1800/nbx) held to 2000 blocks in all.
TEST_F(Blokrooster, GridShapeFollowsTheFrame) {
  struct Geval {
    double x2, y2;
    int nbx, nby;
  } gevallen[] = {
      {98, 98, 42, 43},      // square: sqrt(1800) 42.4 -> 42, 1800/42 = 42.9 -> 43
      {998, 98, 134, 13},    // 10:1: sqrt(18000) 134.2, 1800/134 = 13.4
      {13998, 98, 502, 3},   // 140:1: sqrt(252000) 502.0, 1800/502 = 3.6 -> 4, held to 2000/502 = 3
      {98, 999998, 1, 1800}, // 1:10000: sqrt(0.18) = 0.42 rounds to 0, held to 1; 1800 rows
  };
  for (const Geval& g : gevallen) {
    Rooster(0, 0, g.x2, g.y2);
    EXPECT_EQ(blok.nbx, g.nbx) << g.x2;
    EXPECT_EQ(blok.nby, g.nby) << g.x2;
    EXPECT_EQ(blok.nb, blok.nbx * blok.nby);
  }
}

// A grid reaches nx (dx + 1) beyond its origin, in single precision: 9999
// steps of 1e38 m overflow to an infinite frame side. An infinite width
// holds nbx to 2000 (nby = nint(1800/2000) = 1); infinite width and height
// give a NaN ratio and the least columns, nbx = 1, nby = 1800.
TEST_F(Blokrooster, GridBeyondTheFloatRangeKeepsTheBlockCountsInRange) {
  struct Geval {
    float dy;
    int ny, nbx, nby;
  } gevallen[] = {
      {1.0f, 1, 2000, 1},
      {1.0e38f, 9999, 1, 1800},
  };
  for (const Geval& g : gevallen) {
    Punt(1, 0, 0);
    Punt(2, 98, 98);
    ntalrs = 1;
    lras[1] = true;
    raster[1].knp = 1;
    raster[1].nx = 9999;
    raster[1].dx = 1.0e38f;
    raster[1].ny = g.ny;
    raster[1].dy = g.dy;
    setblok();
    EXPECT_EQ(blok.nbx, g.nbx) << g.ny;
    EXPECT_EQ(blok.nby, g.nby) << g.ny;
  }
}

// Frame -1..99 from nodes set at whole centimetres 0 and 9800; the reader
// stores 0 and 98 m as 1 and 9801 cm, giving -0.99..99.01. A point up to
// 0.022 m outside an edge is in the edge block.
TEST_F(Blokrooster, PointsNearTheEdges) {
  struct Geval {
    double knoop1, knoop2, x, i, j;
  } gevallen[] = {
      {0, 98, -1.02, 1, 22},      // 0.02 west of xmin
      {0, 98, -1.03, 0, 0},       // 0.03 west: outside
      {0, 98, 99, 42, 22},        // on xmax: last column
      {0.01, 98.01, -1.01, 1, 22},
      {0.01, 98.01, -1.02, 0, 0},
      {0.01, 98.01, 99.01, 42, 22},
  };
  for (const Geval& g : gevallen) {
    Rooster(g.knoop1, g.knoop1, g.knoop2, g.knoop2);
    EXPECT_EQ(blok.nbx, 42);
    EXPECT_EQ(blok.nby, 43);
    int i = -1, j = -1;
    isinblok(g.x, 50, i, j);
    EXPECT_EQ(i, g.i) << g.x;
    EXPECT_EQ(j, g.j) << g.x;
  }
}

// The line y = 50 from x 0 to 98 lies in row 22 (51/100 * 43 = 21.9), columns
// 1..42: blocks 883..924. The block of (50, 50) is 904 (column 22); its
// neighbours on the list are 903 and 905, met in that order.
TEST_F(Blokrooster, LineAcrossTheGridAndNearestFirst) {
  for (double k : {0.0, 0.01}) {
    Rooster(k, k, 98 + k, 98 + k);
    int n = 0;
    blokken_op_lijn(0, 50, 98, 50, 0.0, 1, -50.0, 1, n);
    EXPECT_EQ(Lijst(1, n), Reeks(883, 924));
    int b1 = 0, b2 = 0, b3 = 0;
    sorteer_blokken(50, 50, 1, n, b1, b2, b3);
    EXPECT_EQ(b1, 904);
    EXPECT_EQ(b2, 903);
    EXPECT_EQ(b3, 905);
    EXPECT_EQ(Lijst(1, 3), (std::vector<int>{904, 903, 905}));
  }
}

TEST_F(Blokrooster, VerticalLineShortListAndOutside) {
  Rooster(0, 0, 98, 98);
  int n = 0;
  // x = 50 (a = 1, b = 0): column 22 in every row, south to north.
  blokken_op_lijn(50, 0, 50, 98, 1.0, 0, -50.0, 2, n);
  EXPECT_EQ(Lijst(2, n), Reeks(22, 22 + 42 * 42, 42));
  // Both points in one block: that block.
  blokken_op_lijn(50, 50, 50.5, 50, 0.0, 1, -50.0, 2, n);
  EXPECT_EQ(Lijst(2, n), std::vector<int>{904});
  // An end point outside the frame: no block.
  blokken_op_lijn(-5, 50, 50, 50, 0.0, 1, -50.0, 2, n);
  EXPECT_EQ(n, 0);
  int b1 = 0, b2 = -1, b3 = -1;
  blokken_op_lijn(50, 50, 50.5, 50, 0.0, 1, -50.0, 2, n);
  sorteer_blokken(50, 50, 2, n, b1, b2, b3);
  EXPECT_EQ(b1, 904);
  EXPECT_EQ(b2, 0);
  EXPECT_EQ(b3, 0);
}

// Frame -1..99: columns 2.381 m wide (edge at x 1.381), rows 2.326 m high
// (row 4 from y 5.977 to 8.302). A building from x 1 to 2 lies in columns 1
// and 2 of row 4, blocks 127 and 128, and is gathered once per block.
TEST_F(Blokrooster, BuildingAcrossABlockEdgeIsGatheredTwice) {
  Punt(1, 0, 0);
  Punt(2, 98, 98);
  Gebouw(1, Knopen(10, {{1, 6.5}, {1, 7.5}, {2, 7.5}, {2, 6.5}}));
  setblok();
  EXPECT_EQ(blok.igeb[127], std::vector<int>{1});
  EXPECT_EQ(blok.igeb[128], std::vector<int>{1});
  int n = 0, nobj = 0;
  blokken_op_lijn(0, 7, 3, 7, 0.0, 1, -7.0, 1, n);
  ASSERT_EQ(Lijst(1, n), (std::vector<int>{127, 128}));
  maak_obj_in_blokken_loc(1, n, industrie::kSoortGebouw, nobj);
  ASSERT_EQ(nobj, 2);
  EXPECT_EQ(cool[1][0].nr, 1);
  EXPECT_EQ(cool[1][0].iblk, 127);
  EXPECT_EQ(cool[1][1].nr, 1);
  EXPECT_EQ(cool[1][1].iblk, 128);
  // Its blocks, and the calculation's block query: a point of the building
  // on the edge of blocks 127 and 128 counts in exactly one of them.
  const industrie::Blokbereik& b = blok_bereik(industrie::kSoortGebouw, 1);
  EXPECT_EQ(std::tuple(b.i1, b.i2, b.j1, b.j2), std::tuple(1, 2, 4, 4));
  EXPECT_NE(in_blok(blok.x[128], 7, 127, b), in_blok(blok.x[128], 7, 128, b));
  EXPECT_TRUE(in_blok(blok.x[128] + 0.1, 7, 128, b));
  EXPECT_FALSE(in_blok(blok.x[128] + 0.1, 7, 127, b));
}

// An object whose box begins on the edge between columns 1 and 2 (x 1.381)
// is filed in column 2 only. A point of it that lies across that edge by a
// rounding error, or by up to the 0.02 m that put it on the object, counts
// in column 2, where the object is found; a point of an object filed in both
// columns counts in the block that holds it. Row 4: blocks 127 and 128.
TEST_F(Blokrooster, PointAcrossTheEdgeOfItsObjectsBlocksCountsInTheNearest) {
  Punt(1, 0, 0);
  Punt(2, 98, 98);
  setblok();
  const double rand = blok.x[128];
  const industrie::Blokbereik kolom2{2, 2, 4, 4}, beide{1, 2, 4, 4};
  struct Geval {
    double x;
    const industrie::Blokbereik& bereik;
    int blok;
  } gevallen[] = {
      {rand, kolom2, 128},
      {rand - 1e-13, kolom2, 128},  // the crossing a rounding error west of the side
      {rand - 0.02, kolom2, 128},
      {rand + 0.2, kolom2, 128},
      {rand - 1e-13, beide, 127},
      {rand - 0.2, beide, 127},
      {rand + 0.2, beide, 128},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.x - rand);
    EXPECT_EQ(blok_van_punt(g.x, 7, g.bereik), g.blok);
  }
  EXPECT_EQ(blok_van_punt(7, 7, industrie::Blokbereik{}), 0);  // an object filed nowhere
}

// An object filed in one column (row) takes its points in that column (row)
// whatever column (row) holds them, but a point more than 0.022 m outside
// the frame -1..99 counts nowhere all the same. Blocks 127 and 128 are
// columns 1 and 2 of row 4 (y 5.977 to 8.302), 170 column 2 of row 5 (y
// 8.302 to 10.628).
TEST_F(Blokrooster, PointOfAnObjectInOneColumnOrRowCountsWithinTheFrameOnly) {
  Punt(1, 0, 0);
  Punt(2, 98, 98);
  setblok();
  const industrie::Blokbereik blok127{1, 1, 4, 4}, kolom2rij45{2, 2, 4, 5};
  struct Geval {
    double x, y;
    const industrie::Blokbereik& bereik;
    int blok;
  } gevallen[] = {
      {-1.02, 7, blok127, 127},       // west of the frame, within its tolerance
      {-1.03, 7, blok127, 0},         // beyond it
      {1.5, 7, blok127, 127},         // column 2, held to column 1
      {1.5, 5, blok127, 127},         // and row 3, held to row 4
      {3, 9, kolom2rij45, 170},       // column 2 by the range, row 5 its own
      {3, 5, kolom2rij45, 128},       // row 3 held to row 4
      {3, 99.02, kolom2rij45, 170},   // row 43 held to row 5
      {3, 99.03, kolom2rij45, 0},     // north of the frame
      {-1.03, 9, kolom2rij45, 0},     // west of it
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.x << ", " << g.y);
    EXPECT_EQ(blok_van_punt(g.x, g.y, g.bereik), g.blok);
  }
}

using BlokroosterDeathTest = Blokrooster;

// A block list holds 5000 entries; the 5001st ends the run with 2791.
TEST_F(BlokroosterDeathTest, FullBlockEndsTheRun) {
  auto bouw = [](int n) {
    geb.Vrij(), lgeb.Vrij();
    ASSERT_TRUE(geb.Maak(1, n) && lgeb.Maak(1, n));
    for (int i = 1; i <= n; ++i) geb[i].knp = {11, 12, 13, 14, 0, 0};
    ntalg = n;
    setblok();
  };
  Punt(1, 0, 0);
  Punt(2, 98, 98);
  for (auto [k, x, y] : {std::tuple{11, 1.0, 6.5}, {12, 1.0, 7.5}, {13, 1.2, 7.5}, {14, 1.2, 6.5}}) Punt(k, x, y);
  bouw(5000);
  EXPECT_EQ(blok.ngeb[127], 5000);
  EXPECT_EXIT(bouw(5001), ::testing::ExitedWithCode(1), "");
}

}  // namespace
