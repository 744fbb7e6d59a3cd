// The acceleration surcharge per road at a receiver.
#include <gtest/gtest.h>

#include <memory>

#include "tests/traffic/punten_hulp.h"
#include "traffic/calc/emission/un_c_optrektoeslagen.h"
#include "traffic/model/geometry/un_c_gklijnvg.h"
#include "traffic/model/objects/un_c_gkmodel.h"

namespace {

// s = (2.4 − 0.016·d) × factor up to 150 m for types 1 to 8 (factor 0, 1, 1,
// 0.5, 0.667, 0.667, 0.5, 0.5), s = 1 − 0.01·d up to 100 m for type 9, never
// below 0.
TEST(Optrektoeslag, PerTypeEnAfstand) {
  struct Geval {
    int tiepe;
    float afstand;
    float toeslag;
  };
  const Geval gevallen[] = {
      {2, 50, 1.6f},         // 2.4 − 0.8
      {2, 150, 0},           // 2.4 − 2.4
      {2, 150.1f, 0},        // beyond the range
      {4, 0, 1.2f},          // 2.4 × 0.5
      {5, 30, 1.28064f},     // (2.4 − 0.48) × 0.667
      {9, 30, 0.7f},         // 1 − 0.3
      {9, 100, 0},           // 1 − 1
      {9, 120, 0},           // beyond the range
      {1, 10, 0},            // factor 0
      {0, 10, 0},            // no type
  };
  for (const Geval& g : gevallen) {
    EXPECT_FLOAT_EQ(Optrektoeslag(g.tiepe, g.afstand), g.toeslag) << "type " << g.tiepe << " op " << g.afstand;
  }
}

class Optrektoeslagen : public ::testing::Test {
 protected:
  // A driving line of road wegnr.
  void Rijlijn(int wegnr, int tiepe = 1) {
    auto rln = std::make_unique<Trijlijn>();
    rln->tiepe = tiepe;
    rln->wegnr = wegnr;
    verkeerstest::MetPunten(*rln, {{-500, 0}, {500, 0}});
    model.rijlijnen.Add(std::move(rln));
  }
  void Punt(int rln, int tiepe, double x, double y) {
    auto opt = std::make_unique<Toptrektoeslag>();
    opt->tiepe = tiepe;
    opt->nr_rln = rln;
    verkeerstest::MetPunten(*opt, {{x, y}});
    model.Optrektoeslagen.Add(std::move(opt));
  }

  Tgkmodel model;
  Toptrektabel tabel;
};

// Two points of road 0 give the larger surcharge; road 1 fills its own
// entry; a point on a tram line counts nothing; values of an earlier point
// do not remain.
TEST_F(Optrektoeslagen, GrootstePerWeg) {
  Rijlijn(0);
  Rijlijn(1);
  Rijlijn(0, 2);
  Punt(0, 2, 100, 0);  // 0.8
  Punt(0, 4, 0, 0);    // 1.2
  Punt(1, 9, 0, 30);   // 0.7
  Punt(2, 2, 0, 0);    // a tram line
  tabel.Vul(5);
  BepaalOptrektoeslagen(model, 0, 0, nullptr, tabel);
  EXPECT_FLOAT_EQ(tabel[0], 1.2f);
  EXPECT_FLOAT_EQ(tabel[1], 0.7f);
  EXPECT_FLOAT_EQ(tabel[2], 0);
}

// A facade along y = 0 whose front lies at negative y: a point behind it
// gives nothing, one in front counts.
TEST_F(Optrektoeslagen, AchterDeGevel) {
  Rijlijn(0);
  Rijlijn(1);
  Punt(0, 2, 0, 50);
  Punt(1, 2, 0, -50);
  Tgklijnvg gevel;
  gevel.a = 0;
  gevel.b = 1;
  gevel.c = 0;
  gevel.dif = 1;
  BepaalOptrektoeslagen(model, 0, 0, &gevel, tabel);
  EXPECT_FLOAT_EQ(tabel[0], 0);
  EXPECT_FLOAT_EQ(tabel[1], 1.6f);
  BepaalOptrektoeslagen(model, 0, 0, nullptr, tabel);
  EXPECT_FLOAT_EQ(tabel[0], 1.6f);
}

}  // namespace
