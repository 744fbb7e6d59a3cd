#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "industrial/engine/paths/bodemgebieden.h"
#include "industrial/model/tables/dynar_mod.h"
#include "pad_model.h"

namespace {

using gkn_wri_mod::bronn;
using indus_mod::bodem;

class IndBodemgebieden : public PadModel {
 protected:
  static int Aantal(int soort) {
    int n = 0;
    for (int k = 1; k <= indus_mod::nhz; ++k) n += dynar_mod::dstn[k].tiepe == soort;
    return n;
  }
};

void VerwachtFracties(float abr, float amd, float awp, const char* geval) {
  EXPECT_NEAR(bodem.abr, abr, 1e-4f) << geval;
  EXPECT_NEAR(bodem.amd, amd, 1e-4f) << geval;
  EXPECT_NEAR(bodem.awp, awp, 1e-4f) << geval;
}

// Regions: source 30 hs, receiver 30 hr (each at most d), the middle what is
// left; without a boundary every fraction is the source's own.
TEST_F(IndBodemgebieden, GebiedenZonderGrenzen) {
  struct Geval {
    float hs, hr, d, lbr, lmd, lwp;
  } gevallen[] = {
      {2, 5, 150, 60, 0, 150},    // 60 + 150 cover the path
      {1, 1.5f, 200, 30, 125, 45},
      {1, 1, 100, 30, 40, 30},
      {8, 4, 500, 240, 140, 120},
  };
  bronn[1].bodabs = 0.3f;
  for (const auto& g : gevallen) {
    percz(Direct(100 - g.d, g.hs, g.hr));
    EXPECT_EQ(indus_mod::nhz, 1);
    EXPECT_FLOAT_EQ(bodem.lbr, g.lbr);
    EXPECT_FLOAT_EQ(bodem.lmd, g.lmd);
    EXPECT_FLOAT_EQ(bodem.lwp, g.lwp);
    VerwachtFracties(0.3f, g.lmd > 0 ? 0.3f : 0.0f, 0.3f, "no boundary");
  }
}

// Area of 100 % from 50 to 20 m from the point, hs 1, hr 1.5, d 200: regions
// 30, 125, 45; middle 5/125, receiver region 25/45.
TEST_F(IndBodemgebieden, EenAbsorptiegebied) {
  Absorptiegebied(1, 100, 1, 1, {{50, -10}, {50, 10}, {80, 10}, {80, -10}});
  percz(Direct(-100, 1, 1.5f));
  EXPECT_EQ(indus_mod::nhz, 3);
  VerwachtFracties(0, 0.04f, 0.5556f, "one area");
}

// Nested areas entered at one point (x = -50, 150 m from the point): 100 %
// up to 80 m, 40 % up to 10 m. The inner one holds up to its out boundary,
// the outer one from there on, whichever area was found first. hs = hr = 2,
// d 200: regions 60, 80, 60; source region 10/60, middle (60 + 20 * 0.4)/80,
// receiver region (50 * 0.4)/60.
TEST_F(IndBodemgebieden, Geneste_gebieden_op_een_punt_betreden) {
  for (int binnenste : {1, 2}) {
    SCOPED_TRACE(binnenste);
    const int buitenste = 3 - binnenste;
    Absorptiegebied(binnenste, 100, 1 + 4 * (binnenste - 1), 1 + 4 * (binnenste - 1),
                    {{-50, -5}, {-50, 5}, {20, 5}, {20, -5}});
    Absorptiegebied(buitenste, 40, 1 + 4 * (buitenste - 1), 1 + 4 * (buitenste - 1),
                    {{-50, -10}, {-50, 10}, {90, 10}, {90, -10}});
    percz(Direct(-100, 2, 2));
    VerwachtFracties(0.1667f, 0.85f, 0.3333f, "nested");
  }
}

// Two diamonds sharing the vertex (50, 0) on the path: 100 % from 60 to 50 m,
// 60 % from 50 to 40 m. Each vertex is passed once, so nothing cancels: the
// middle region (70..30) holds 10 + 6 absorbing metres of 40.
TEST_F(IndBodemgebieden, RuitenMetGedeeldeHoek) {
  Absorptiegebied(1, 100, 1, 1, {{40, 0}, {45, 5}, {50, 0}, {45, -5}});
  Absorptiegebied(2, 60, 5, 5, {{50, 0}, {55, 5}, {60, 0}, {55, -5}});
  percz(Direct(0, 1, 1));
  EXPECT_EQ(indus_mod::nhz, 5);  // one crossing per vertex and the point's end
  EXPECT_EQ(Aantal(kGrensOpgeheven), 0);
  VerwachtFracties(0, 0.4f, 0, "diamonds");
}

// A rectangle of 100 % over x 40..80 with a diamond whose corner touches the
// path at (50, 0): from either side the path does not change side of the
// diamond there, so neither segment is recorded; middle 30/40, receiver
// region 10/30.
TEST_F(IndBodemgebieden, AanrakingVanEenHoek) {
  for (double kant : {1.0, -1.0}) {
    SCOPED_TRACE(kant);
    Absorptiegebied(1, 100, 1, 1, {{40, -10}, {40, 10}, {80, 10}, {80, -10}});
    if (kant > 0)
      Absorptiegebied(2, 50, 5, 5, {{50, 0}, {45, 5}, {50, 10}, {55, 5}});
    else
      Absorptiegebied(2, 50, 5, 5, {{50, 0}, {55, -5}, {50, -10}, {45, -5}});
    percz(Direct(0, 1, 1));
    VerwachtFracties(0, 0.75f, 0.3333f, "touch");
    EXPECT_EQ(Aantal(kGrensOpgeheven), 0);
    EXPECT_EQ(Aantal(kGrensAbsorptie), 2);
  }
}

// The district facade segment that reflects the path is no boundary of it. A
// segment through the reflection point (50, 20) is one boundary there when
// the path changes side of it (across the reflector, x = 50) and none when it
// does not (along it, y = 20), although both legs meet it there.
TEST_F(IndBodemgebieden, WijkgevelDoorHetReflectiepunt) {
  struct Geval {
    const char* naam;
    std::pair<double, double> p1, p2;
    int soort, n;
  } gevallen[] = {{"the reflecting segment", {40, 20}, {60, 20}, 5, 0},
                  {"along the reflector", {40, 20}, {60, 20}, 2, 0},
                  {"across the reflector", {50, 10}, {50, 30}, 2, 1}};
  for (const auto& g : gevallen) {
    Omtrek(dynar_mod::wyk, dynar_mod::lwyk, 1, Knopen(1, {g.p1, g.p2}), 1);
    dynar_mod::lwyk[2] = false;  // only the one segment
    gkn_wri_mod::ntalwk = 1;
    percz(Gereflecteerd(0, 50, 20, 1, 1, g.soort, 1));
    EXPECT_EQ(Aantal(kGrensWoonwijk), g.n) << g.naam;
    // At the reflection point, d1 = sqrt(50^2 + 20^2) from the point.
    if (g.n == 1) {
      EXPECT_NEAR(dynar_mod::dstn[1].afst, 53.85165f, 1e-4f);
    }
  }
}

// 1600 ground lines across the path: the list grows from room 1000 to 1500
// and 2250 and keeps every crossing.
TEST_F(IndBodemgebieden, GrensLijstGroeit) {
  using namespace gkn_wri_mod;
  constexpr int n = 1600;
  cord.Vrij(), bod.Vrij(), lbod.Vrij();
  ASSERT_TRUE(cord.Maak(0, 2 * n) && bod.Maak(1, n) && lbod.Maak(1, n));
  for (int i = 1; i <= n; ++i) {
    Knoop(2 * i - 1, 0.06 * i, -1);
    Knoop(2 * i, 0.06 * i, 1);
    Segment(bod[i], 2 * i - 1, 2 * i, i);
    lbod[i] = true;
  }
  ntalb = n;
  percz(Direct(0, 1, 1));
  EXPECT_EQ(dynar_mod::ntphz, 2250);
  ASSERT_EQ(indus_mod::nhz, n + 1);
  std::set<int> lijnen;
  for (int k = 1; k <= n; ++k) lijnen.insert(dynar_mod::dstn[k].nr_bd);
  EXPECT_EQ(static_cast<int>(lijnen.size()), n);
  // From the source to the point: line 1 first, line n last.
  EXPECT_NEAR(dynar_mod::dstn[1].afst, 100 - 0.06, 1e-3);
  EXPECT_NEAR(dynar_mod::dstn[n].afst, 100 - 0.06 * n, 1e-3);
}

// A roof source at height 0 (source region of length 0) and a point at
// height 0 take the fraction at their end of the path, never 0/0.
TEST_F(IndBodemgebieden, GebiedZonderLengte) {
  Absorptiegebied(1, 100, 1, 1, {{-10, -10}, {-10, 10}, {30, 10}, {30, -10}});
  bronn[1].itype = 3;
  bronn[1].iagb = 1;
  bronn[1].bodabs = 1;
  percz(Direct(0, 0, 0));
  EXPECT_EQ(bodem.lbr, 0);
  EXPECT_EQ(bodem.lwp, 0);
  VerwachtFracties(1, 0.3f, 0, "height 0");
}

// A roof source 8 m high on a 10 x 10 m building, 5 m from its edge along the
// path: on a 60 m path (10 hs > d) the source region ends at the edge; on a
// 90 m path it is min(30 hs, d); with no side of its building crossed it is
// the whole path.
TEST_F(IndBodemgebieden, DakbronGebied) {
  Gebouw(1, Knopen(1, {{35, -5}, {35, 5}, {45, 5}, {45, -5}}));
  Gebouw(2, Knopen(5, {{-500, -5}, {-500, 5}, {-490, 5}, {-490, -5}}));
  bronn[1].itype = 3;
  bronn[1].isoort = 1;
  struct Geval {
    double xb;
    int gebouw;
    float lbr;
  } gevallen[] = {{40, 1, 5}, {10, 1, 90}, {40, 2, 60}};
  for (const auto& g : gevallen) {
    bronn[1].igeb = g.gebouw;
    percz(Direct(g.xb, 8, 1));
    EXPECT_FLOAT_EQ(bodem.lbr, g.lbr) << g.xb << " " << g.gebouw;
  }
  // The same roof as a built-up area, its facade segments listed in its chain.
  Keten(gkn_wri_mod::polygon_beb, 1,
        Omtrek(dynar_mod::beb, dynar_mod::lbeb, 1, Knopen(11, {{35, -5}, {35, 5}, {45, 5}, {45, -5}}), 1));
  bronn[1].isoort = 2;
  bronn[1].igeb = 1;
  percz(Direct(40, 8, 1));
  EXPECT_FLOAT_EQ(bodem.lbr, 5);
}

}  // namespace
