// The paths between one source and one point on hand-set tables: direct
// path, reflections on screens and tanks with their tests, the limit of the
// path store, and the sieve of reflected paths.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "industrial/engine/paths/geluidspaden.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/lvg_idif_r.h"
#include "scherm_model.h"

namespace {

using indus_mod::lrfl;
using indus_mod::padi;
constexpr float kTol = 2e-5f;

// Source S (0, 0) 1 m high, point W (100, 0) 4 m high, flat ground 0;
// spectrum 80 reflects 80 % (-1 dB) in every band, spectrum 50 half; both
// in use.
class Paden : public SchermModel {
 protected:
  void SetUp() override {
    SchermModel::SetUp();
    using namespace gkn_wri_mod;
    Punt(100, 0);
    bronn[1] = {};
    var.dmaxrfl = 99999.0f;
    Spectrum(80, -1.0f, 720.0f);
    Spectrum(50, -3.0103f, 450.0f);
  }
  void TearDown() override {
    for (int m : {50, 80}) {
      gkn_wri_mod::ltrc[m] = false;
      indus_mod::ctrc[m].Vul(0.0f);
    }
    SchermModel::TearDown();
  }
  static void Spectrum(int m, float db, float som) {
    gkn_wri_mod::ltrc[m] = true;
    indus_mod::ctrc[m].Vul(db);
    indus_mod::ctrc[m][10] = som;
  }
  // A reflecting screen with spectra r1 and r2 on its sides.
  void Reflector(int i, double x1, double y1, double x2, double y2, float h, int r1 = 80, int r2 = 80) {
    Scherm(i, x1, y1, x2, y2, h);
    gkn_wri_mod::sch[i].irfl[1] = r1;
    gkn_wri_mod::sch[i].irfl[2] = r2;
  }
  // The point W at (x, y), 4 m high, a free receiver with reflections.
  void Punt(double x, double y) {
    DirectPad(0, 0, 1.0f, x, y, 4.0f);
    auto& w = indus_mod::wpi;
    w.irefl = 1, w.itype = 1, w.knp = 2;
  }
  // Building i as the preparation leaves it: sides with their flags.
  void Huis(int i, std::initializer_list<std::pair<double, double>> hoeken, float h) {
    Blok(i, hoeken, h);
    auto& g = gkn_wri_mod::geb[i];
    for (int k = 1; k <= 4; ++k) {
      const int p = g.knp[k], q = g.knp[industrie::VolgendeHoek(k)];
      lvg_idif_r(X(p), Y(p), X(q), Y(q), g.zlvg[k].a, g.zlvg[k].b, g.zlvg[k].c, g.zlvg[k].dif);
    }
  }
  static int Zoek() {
    int n = 0;
    glijn(n);
    return n;
  }
};

// The screen along y = 20 from (-50, 20) to (150, 20), 10 m high: the mirror
// image of S is (0, 40); the first leg from W meets the screen at (50, 20);
// both legs sqrt(50^2 + 20^2) = 53.85165; the ray from 4 m to 1 m is 2.5 m
// high there; the nodes reach 4000/107.7033 = 37.13907 m on either side of
// the first leg.
TEST_F(Paden, ReflecterendScherm) {
  Reflector(1, -50, 20, 150, 20, 10.0f);
  ASSERT_EQ(Zoek(), 2);
  EXPECT_EQ(lrfl[1], 1);
  EXPECT_EQ(lrfl[2], 1);
  EXPECT_NEAR(padi[1].d1, 100.0f, kTol);
  const auto& p = padi[2];
  EXPECT_NEAR(p.xr, 50.0, 1e-6);
  EXPECT_NEAR(p.yr, 20.0, 1e-6);
  EXPECT_NEAR(p.d1, 53.85165f, kTol);
  EXPECT_NEAR(p.d2, 53.85165f, kTol);
  EXPECT_NEAR(p.zstr, 2.5f, kTol);
  EXPECT_EQ(p.ztop, 0.0f);
  EXPECT_EQ(p.zmv, 0.0f);
  EXPECT_NEAR(p.breed, 74.27814f, kTol);
  EXPECT_EQ(p.isoort, kRflScherm);
  EXPECT_EQ(p.iobj, 1);
  EXPECT_EQ(p.izijde, 0);
  EXPECT_EQ(p.ispec, 80);
}

// One line per case: what changes against the screen above, the number of
// paths and the flag of the direct path.
TEST_F(Paden, Gevallen) {
  struct Geval {
    const char* wat;
    std::function<void()> wijzig;
    int n, direct, spec;
  };
  const Geval gevallen[] = {
      {"as it stands", [] {}, 2, 1, 80},
      {"reflections off", [] { indus_mod::wpi.irefl = 0; }, 1, 1, 0},
      // The source on the point's facade: no direct path, reflections still.
      {"same facade",
       [] {
         auto& w = indus_mod::wpi;
         w.isoort = 1, w.iobj = 3, w.izijde = 2;
         auto& b = gkn_wri_mod::bronn[1];
         b.itype = 1, b.isoort = 1, b.igeb = 3, b.izijde = 2;
       },
       2, 0, 80},
      {"spectrum 0", [] { gkn_wri_mod::sch[1].irfl = {}; }, 1, 1, 0},
      {"spectrum not in use", [] { gkn_wri_mod::ltrc[80] = false; }, 1, 1, 0},
      // W (100, 40) on the far side of the screen from S.
      {"opposite sides", [this] { Punt(100, 40); }, 1, 1, 0},
      // Both points south, right of the screen drawn eastward: the side its
      // flag names, spectrum 1; drawn westward, spectrum 2.
      {"side 1", [this] { Reflector(1, -50, 20, 150, 20, 10.0f, 80, 50); }, 2, 1, 80},
      {"side 2", [this] { Reflector(1, 150, 20, -50, 20, 10.0f, 80, 50); }, 2, 1, 50},
      // A screen 12.50 m long around (50, 20) is seen under 4.994 degrees
      // from both ends of the path: none; 12.56 m: 5.019 degrees.
      {"4.99 degrees", [this] { Reflector(1, 43.75, 20, 56.25, 20, 10.0f); }, 1, 1, 0},
      {"5.02 degrees", [this] { Reflector(1, 43.72, 20, 56.28, 20, 10.0f); }, 2, 1, 80},
      // W (100, 18): the screen (88, 20)-(94, 20) is seen under 8.97 degrees
      // from W, 0.79 from S; (89, 20)-(92, 20) under 3.73 and 0.40.
      {"5 degrees from one end",
       [this] {
         Punt(100, 18);
         Reflector(1, 88, 20, 94, 20, 10.0f);
       },
       2, 1, 80},
      {"under 5 degrees from both",
       [this] {
         Punt(100, 18);
         Reflector(1, 89, 20, 92, 20, 10.0f);
       },
       1, 1, 0},
      // W (80, 0) and a screen along y = 30: legs of 50 m each.
      {"length at the limit",
       [this] {
         Punt(80, 0);
         Reflector(1, -50, 30, 150, 30, 10.0f);
         gkn_wri_mod::var.dmaxrfl = 100.0f;
       },
       2, 1, 80},
      {"0.01 m over the limit",
       [this] {
         Punt(80, 0);
         Reflector(1, -50, 30, 150, 30, 10.0f);
         gkn_wri_mod::var.dmaxrfl = 99.99f;
       },
       1, 1, 0},
      // Too low: H = 4 is not above 4 + 53.85/16 nor 1 + 53.85/16 = 4.37.
      {"screen too low", [this] { Reflector(1, -50, 20, 150, 20, 4.0f); }, 1, 1, 0},
      {"screen absent in the variant", [this] { Reflector(1, -50, 20, 150, 20, -999.0f); }, 1, 1, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    Punt(100, 0);
    gkn_wri_mod::bronn[1] = {};
    gkn_wri_mod::var.dmaxrfl = 99999.0f;
    Spectrum(80, -1.0f, 720.0f);
    Reflector(1, -50, 20, 150, 20, 10.0f);
    g.wijzig();
    const int n = Zoek();
    EXPECT_EQ(n, g.n);
    EXPECT_EQ(lrfl[1], g.direct);
    if (n == 2) {
      EXPECT_EQ(padi[2].ispec, g.spec);
    }
  }
}

// Tanks: one of 6 m at (50, 10) is seen from W under 2 atan(3/50.9) = 6.7
// degrees and reflects; one that holds S or W, or cuts the direct line, does
// not.
TEST_F(Paden, Tanks) {
  struct Geval {
    double x, y;
    float diam;
    int n;
  };
  const Geval gevallen[] = {
      {50, 10, 6.0f, 2},   // reflects
      {1, 1, 6.0f, 1},     // holds S
      {99, -1, 6.0f, 1},   // holds W
      {50, 2.9, 6.0f, 1},  // cuts the direct line
      {50, 10, 1.0f, 1},   // seen under 1.1 degrees from W and from S
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.y);
    Tank(1, g.x, g.y, g.diam);
    ASSERT_EQ(Zoek(), g.n);
    if (g.n < 2) continue;
    EXPECT_EQ(padi[2].isoort, kRflTank);
    EXPECT_EQ(padi[2].ispec, 0);
    EXPECT_EQ(padi[2].breed, g.diam);
    // The reflection point is the point of the circle nearest to where the
    // direct line is split in the ratio of the distances to the centre.
    EXPECT_NEAR(std::hypot(padi[2].xr - g.x, padi[2].yr - g.y), g.diam / 2, 1e-6);
  }
}

// A district and a built-up area (40, 20)(40, 40)(60, 40)(60, 20), facades
// 10 m high, whose south segment (60, 20)-(40, 20) reflects with spectrum
// 80: R (50, 20) as for the screen; the width across the first leg is that
// of the whole outline: its nodes lie 200/53.85165 = 3.71391 m on one side
// and 1200/53.85165 = 22.28344 m on the other, together 25.99735 m.
TEST_F(Paden, Gevelsegmenten) {
  struct Geval {
    const char* wat;
    int soort;
  };
  for (const Geval& g : {Geval{"district", kRflWijk}, Geval{"built-up area", kRflBebouwing}}) {
    SCOPED_TRACE(g.wat);
    auto knopen = Knopen(100, {{40, 20}, {40, 40}, {60, 40}, {60, 20}}, 10.0f);
    auto vul = [&](auto& tabel, auto& actief) {
      auto seg = Omtrek(tabel, actief, 1, knopen, 1);
      for (int i : seg) {
        auto& t = tabel[i];
        lvg_idif_r(X(t.knp[1]), Y(t.knp[1]), X(t.knp[2]), Y(t.knp[2]), t.a, t.b, t.c, t.dif);
      }
      tabel[4].irfl[1] = tabel[4].irfl[2] = 80;
      return seg;
    };
    if (g.soort == kRflWijk) {
      vul(dynar_mod::wyk, dynar_mod::lwyk);
      gkn_wri_mod::ntalwk = 4, gkn_wri_mod::nt_wyk = 1;
    } else {
      // The area's segment list, as the preparation makes it.
      Keten(gkn_wri_mod::polygon_beb, 1, vul(dynar_mod::beb, dynar_mod::lbeb));
      gkn_wri_mod::ntalbb = 4, gkn_wri_mod::nt_beb = 1;
    }
    ASSERT_EQ(Zoek(), 2);
    const auto& p = padi[2];
    EXPECT_EQ(p.isoort, g.soort);
    EXPECT_EQ(p.iobj, 4);
    EXPECT_EQ(p.ispec, 80);
    EXPECT_NEAR(p.xr, 50.0, 1e-6);
    EXPECT_NEAR(p.yr, 20.0, 1e-6);
    EXPECT_EQ(p.ztop, 10.0f);
    EXPECT_NEAR(p.breed, 25.99735f, kTol);
    gkn_wri_mod::ntalwk = gkn_wri_mod::nt_wyk = gkn_wri_mod::ntalbb = gkn_wri_mod::nt_beb = 0;
  }
}

// tank22: the segment P-S is cut when the tank's circle reaches it (within
// 0.02 m) and the foot of the perpendicular from the centre lies on it.
TEST_F(Paden, TankSnijdtLijn) {
  struct Geval {
    double y;     // centre (50, y), diameter 6
    double xp;    // P (xp, 0), S (0, 0)
    int vrij;
  };
  const Geval gevallen[] = {
      {2.99, 100, 0},  // circle over the line
      {3.01, 100, 0},  // 0.01 m off, within 0.02
      {3.03, 100, 1},  // clear
      {2.0, 40, 1},    // the foot (50, 0) lies beyond P
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.y);
    Tank(1, 50, g.y, 6.0f);
    EXPECT_EQ(tank22(1, g.xp, 0, 0, 0), g.vrij);
  }
}

// The reflector is high enough when H = ztop - zmv exceeds hr + d1/16 or
// hs + d2/16 (hr 4, hs 1).
TEST_F(Paden, Reflectorhoogte) {
  struct Geval {
    float ztop, d1, d2;
    bool hoog;
  };
  const Geval gevallen[] = {
      {8.0f, 32.0f, 200.0f, true},   // 4 + 2 = 6 < 8
      {8.0f, 80.0f, 100.0f, true},   // 4 + 5 = 9 > 8, but 1 + 6.25 < 8
      {8.0f, 80.0f, 120.0f, false},  // 9 and 1 + 7.5 = 8.5
      {6.0f, 32.0f, 80.0f, false},   // 6 is not above 6, nor above 1 + 5
  };
  for (const Geval& g : gevallen) EXPECT_EQ(tsthrf(g.ztop, 0.0f, g.d1, g.d2), g.hoog) << g.d1 << " " << g.d2;
}

// The store holds 500 paths: 499 reflecting screens fill it without a word;
// a 500th is not stored and gives 3011 once with the point's node and 500.
TEST_F(Paden, VolleOpslag) {
  for (int schermen : {499, 500}) {
    SCOPED_TRACE(schermen);
    for (int i = 1; i <= schermen; ++i) Reflector(i, -1000, 20 + 0.5 * i, 1100, 20 + 0.5 * i, 100.0f);
    EXPECT_EQ(Zoek(), 500);
    EXPECT_EQ(Gemeld(3011), schermen == 500 ? 1 : 0);
    EXPECT_NEAR(padi[500].yr, 20 + 0.5 * 499, 1e-6);
  }
}

// The sieve on hand-set path records: path 2 by a reflection point R, with
// the ray zstr high there.
class Zeef : public Paden {
 protected:
  void Pad2(double xr, double yr, float zstr, int isoort = kRflScherm, int iobj = 1, float ztop = 3.0f) {
    auto& p = padi[2];
    p = {};
    p.xr = xr, p.yr = yr, p.zstr = zstr, p.ztop = ztop;
    p.isoort = isoort, p.iobj = iobj, p.ispec = 80;
    lrfl[1] = lrfl[2] = 1;
  }
};

// A screen 3 m high at its nodes with 2 m in the variant: a ray 4.5 m high
// stays, 5.5 m passes over it.
TEST_F(Zeef, OverHetScherm) {
  Scherm(1, -50, 20, 150, 20, 2.0f);
  Rooster();
  for (auto [zstr, aan] : {std::pair{4.5f, 1}, std::pair{5.5f, 0}}) {
    Pad2(50, 20, zstr);
    glijnn(2);
    EXPECT_EQ(lrfl[2], aan) << zstr;
    EXPECT_EQ(lrfl[1], 1);
  }
}

// Another building at the reflection point: lower than the ray lets the path
// through, higher blocks it (-1); on its side facing W the path goes (-2),
// on its side seen from behind the height decides.
TEST_F(Zeef, Gebouwen) {
  struct Geval {
    const char* wat;
    double xr, yr;
    float hoogte;
    int res;
  };
  // Building (40, 20)(40, 30)(60, 30)(60, 20), clockwise; W at (100, 0).
  const Geval gevallen[] = {
      {"inside, lower", 50, 25, 4.0f, 0},
      {"inside, higher", 50, 25, 6.0f, -1},
      {"facing side", 50, 20, 4.0f, -2},     // south side, W south of it
      {"side from behind", 50, 30, 4.0f, 0},  // north side, lower
      {"side from behind, higher", 50, 30, 6.0f, -1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    Huis(2, {{40, 20}, {40, 30}, {60, 30}, {60, 20}}, g.hoogte);
    Scherm(1, -50, 40, 150, 40, 10.0f);
    Rooster();
    Pad2(g.xr, g.yr, 5.0f, kRflScherm, 1, 10.0f);
    EXPECT_EQ(glijnn_r(2, g.xr, g.yr, 5.0f), g.res);
    glijnn(2);
    EXPECT_EQ(lrfl[2], g.res == 0 ? 1 : 0);
  }
}

// Two reflection points 0.01 m apart: the path whose spectrum reflects less
// in total goes; on equal totals the first of the pair goes.
TEST_F(Zeef, Dubbel) {
  struct Geval {
    int spec2, spec3;
    int aan2, aan3;
  };
  const Geval gevallen[] = {{80, 50, 1, 0}, {50, 80, 0, 1}, {80, 80, 0, 1}};
  Scherm(1, -50, 20, 150, 20, 10.0f);
  Rooster();
  for (const Geval& g : gevallen) {
    Pad2(50, 20, 2.0f, kRflScherm, 1, 0.0f);
    padi[3] = padi[2];
    padi[3].xr = 50.01;
    padi[2].ispec = g.spec2, padi[3].ispec = g.spec3;
    lrfl[3] = 1;
    glijnn(3);
    EXPECT_EQ(lrfl[2], g.aan2) << g.spec2 << " " << g.spec3;
    EXPECT_EQ(lrfl[3], g.aan3) << g.spec2 << " " << g.spec3;
  }
}

// A district facade reflects at a point of its own segment, which does not
// block it; a reflection by another object at that point is blocked by the
// district (the ray below its 10 m facades).
TEST_F(Zeef, EigenWijksegment) {
  auto knopen = Knopen(100, {{40, 20}, {40, 40}, {60, 40}, {60, 20}}, 10.0f);
  auto seg = Omtrek(dynar_mod::wyk, dynar_mod::lwyk, 1, knopen, 1);
  for (int s : seg) {
    auto& w = dynar_mod::wyk[s];
    w.dif = Trekenhulp::IVGLG(Trekenhulp::DLL(50, 30, w.a, w.b, w.c, ind_eps), 0, ind_eps);
  }
  gkn_wri_mod::ntalwk = 4, gkn_wri_mod::nt_wyk = 1;
  Rooster();
  // Segment 4 runs from (60, 20) to (40, 20), the south side facing W.
  EXPECT_EQ(glijnn_r((Pad2(50, 20, 5.0f, kRflWijk, 4), 2), 50, 20, 5.0f), 0);
  EXPECT_EQ(glijnn_r((Pad2(50, 20, 5.0f, kRflScherm, 1), 2), 50, 20, 5.0f), -2);
  // Inside the district under its facades.
  EXPECT_EQ(glijnn_r((Pad2(50, 30, 5.0f, kRflScherm, 1), 2), 50, 30, 5.0f), -1);
  EXPECT_EQ(glijnn_r((Pad2(50, 30, 12.0f, kRflScherm, 1), 2), 50, 30, 12.0f), 0);
}

}  // namespace
