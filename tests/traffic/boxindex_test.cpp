#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <vector>

#include "traffic/model/grid/un_c_boxindex.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// A row of 100 small boxes along the x axis, then a box around everything,
// boxes that are not finite or inverted, and a point.
std::vector<Tboxindex::Tbox> Boxen() {
  std::vector<Tboxindex::Tbox> boxen;
  for (int i = 0; i < 100; ++i) boxen.push_back({10.0 * i, 10.0 * i + 5, 0, 5});
  boxen.push_back({-1e4, 1e4, -1e4, 1e4});  // 100
  boxen.push_back({nan, 1, 0, 1});          // 101
  boxen.push_back({20, 10, 0, 10});         // 102, inverted
  boxen.push_back({500, 500, 500, 500});    // 103
  boxen.push_back({0, inf, 0, 1});          // 104
  return boxen;
}

// The searches of the preparation test the boxes that the index hands out and
// no others: every box that reaches the searched box must be among them, in
// list order. Boxes that are not finite or inverted are always among them.
TEST(Boxindex, GeeftElkeBoxDieHetGezochteBereiktInLijstvolgorde) {
  struct Geval {
    double x1, x2, y1, y2;
    std::vector<int> minstens;
  };
  std::vector<int> alle(105);
  std::iota(alle.begin(), alle.end(), 0);
  const Geval gevallen[] = {
      {12, 13, 0, 5, {1, 100, 101, 102, 104}},
      {15, 16, 5, 6, {1, 100, 101, 102, 104}},             // touches box 1 at its corner
      {500, 500, 500, 500, {100, 101, 102, 103, 104}},     // a point on a point
      {995, 2000, -3, 0, {99, 100, 101, 102, 104}},        // box 99 touched on its edge
      {-1e6, -1e5, -1e6, -1e5, {101, 102, 104}},           // beyond everything
      {nan, 1, 0, 1, alle},                                // a search box that is no box
      {0, inf, 0, 1, alle},
  };
  Tboxindex index;
  index.Vul(Boxen());
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << g.x1 << " " << g.x2 << " " << g.y1 << " " << g.y2);
    std::vector<int> uit{7, 7};
    index.Kandidaten(g.x1, g.x2, g.y1, g.y2, uit);
    EXPECT_TRUE(std::adjacent_find(uit.begin(), uit.end(), std::greater_equal<int>()) == uit.end());
    EXPECT_TRUE(std::includes(uit.begin(), uit.end(), g.minstens.begin(), g.minstens.end()));
  }
}

TEST(Boxindex, LeegIndexGeeftNiets) {
  Tboxindex index;
  index.Vul({});
  std::vector<int> uit{3};
  index.Kandidaten(0, 1, 0, 1, uit);
  EXPECT_TRUE(uit.empty());
}

}  // namespace
