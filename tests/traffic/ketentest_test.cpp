#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "traffic/model/geometry/un_c_dataketen.h"
#include "traffic/model/geometry/un_c_initialisatieroutines.h"

namespace {

// The points of an outline and a chain of its edges.
struct Keten {
  std::vector<std::unique_ptr<Tgkcoord>> punten;
  TObjectLijst<Tdataketen> randen;

  explicit Keten(const std::vector<std::pair<double, double>>& hoeken) {
    for (auto [x, y] : hoeken) punten.push_back(std::make_unique<Tgkcoord>(x, y, 0, 0));
    for (std::size_t k = 0; k < punten.size(); ++k) {
      VoegRandToe(*punten[k], *punten[(k + 1) % punten.size()], static_cast<int>(k));
    }
  }
  void VoegRandToe(const Tgkcoord& p1, const Tgkcoord& p2, int nrl) {
    auto rand = std::make_unique<Tdataketen>();
    rand->CRD[1] = &p1;
    rand->CRD[2] = &p2;
    rand->NRL = nrl;
    randen.Add(std::move(rand));
  }
};

struct Geval {
  double x, y, dmin;
  int loc;
  int nll;
  const Tgkcoord* kpp;  // expected vertex for 3
};

void Toets(const TObjectLijst<Tdataketen>& randen, const std::vector<Geval>& gevallen) {
  for (const Geval& g : gevallen) {
    int loc = 99;
    int nll = 99;
    const Tgkcoord* kpp = nullptr;
    TinitialisatieRoutines::TST_PT(g.x, g.y, randen, loc, kpp, nll, g.dmin);
    SCOPED_TRACE(testing::Message() << "(" << g.x << ", " << g.y << ") DMIN " << g.dmin);
    EXPECT_EQ(loc, g.loc);
    if (g.loc == 2 || g.loc == 3) {
      EXPECT_EQ(nll, g.nll);
    }
    if (g.loc == 3) {
      EXPECT_EQ(kpp, g.kpp);
    }
  }
}

TEST(Ketentest, Eenheidsvierkant) {
  // (0,0)-(0,1), (0,1)-(1,1), (1,1)-(1,0), (1,0)-(0,0), numbered 0 to 3.
  const Keten k({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  const Tgkcoord* p01 = k.punten[1].get();
  const Tgkcoord* p11 = k.punten[2].get();
  Toets(k.randen, {
               {0.5, 0.5, 0.01, 1, 0, nullptr},
               {0.5, 1.005, 0.01, 2, 1, nullptr},
               // Near (1,1): edge 1 is the first in the list that ends there.
               {1.005, 0.995, 0.01, 3, 1, p11},
               {1.02, 0.5, 0.01, 0, 0, nullptr},   // box pretest
               {0.5, -0.005, 0.01, 2, 3, nullptr},
               {0.2, 0.9, 0.01, 1, 0, nullptr},
               {-0.5, 0.5, 0.01, 0, 0, nullptr},
               // DMIN widens the vertex and edge tests but not the box pretest.
               // Both are distances: (0.5, 0.7) lies 0.58 from (0,1) and 0.5
               // from edge 0.
               {0.2, 0.8, 0.5, 3, 0, p01},
               {0.5, 0.7, 0.5, 2, 0, nullptr},
               {0.5, 1.3, 0.5, 0, 0, nullptr},
           });
}

// The edges may come in any order; the vertex is reported through the first
// edge in the list that has it.
TEST(Ketentest, RandenInWillekeurigeVolgorde) {
  const Keten k({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  TObjectLijst<Tdataketen> geschud;
  for (int idx : {3, 2, 0, 1}) geschud.Add(std::make_unique<Tdataketen>(*k.randen[idx]));
  const Tgkcoord* p11 = k.punten[2].get();
  Toets(geschud, {
                     {0.5, 0.5, 0.01, 1, 0, nullptr},
                     {1.005, 0.995, 0.01, 3, 2, p11},
                     {0.995, 1.005, 0.01, 3, 2, p11},
                     {0.5, 1.005, 0.01, 2, 1, nullptr},
                     {1.5, 0.5, 0.01, 0, 0, nullptr},
                 });
}

TEST(Ketentest, TeKorteKeten) {
  Keten k({{0, 0}, {0, 1}});  // two edges, there and back
  TObjectLijst<Tdataketen> een;
  een.Add(std::make_unique<Tdataketen>(*k.randen[0]));
  int loc = 99;
  int nll = 99;
  const Tgkcoord* kpp = nullptr;
  TinitialisatieRoutines::TST_PT(0, 0.5, een, loc, kpp, nll, 0.01);
  EXPECT_EQ(loc, 0);
  TObjectLijst<Tdataketen> geen;
  TinitialisatieRoutines::TST_PT(0, 0.5, geen, loc, kpp, nll, 0.01);
  EXPECT_EQ(loc, 0);
}

// Ray 1 from (0,0) runs up the y axis through the vertices (0,5) and (0,-5).
// Where both edges of such a vertex leave on the same side of the ray the
// outline crosses it twice or not at all, where they leave on opposite sides
// once. Counted as once each, the notched outline would read as inside;
// counted twice each, the diamond would read as outside.
TEST(Ketentest, StraalDoorHoekpunt) {
  // Notch: both edges at (0,5) and at (0,-5) run to x > 0; (0,0) lies west
  // of the notch point (3,0), outside.
  const Keten inham({{0, 5}, {3, 8}, {6, 0}, {3, -8}, {0, -5}, {3, 0}});
  Toets(inham.randen, {{0, 0, 0.01, 0, 0, nullptr}, {4, 0, 0.01, 1, 0, nullptr}});
  // Diamond: the edges at (0,5) and (0,-5) run to both sides.
  const Keten ruit({{0, 5}, {5, 0}, {0, -5}, {-5, 0}});
  Toets(ruit.randen, {{0, 0, 0.01, 1, 0, nullptr}, {0, 6, 0.01, 0, 0, nullptr}});
  // The same at national-grid coordinates.
  const Keten ruitrd({{155000, 463005}, {155005, 463000}, {155000, 462995}, {154995, 463000}});
  Toets(ruitrd.randen, {{155000, 463000, 0.01, 1, 0, nullptr}, {155000, 463005.5, 0.01, 0, 0, nullptr}});
}

}  // namespace
