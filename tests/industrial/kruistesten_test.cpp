#include <gtest/gtest.h>

#include <vector>

#include "industrial/prep/prepare/blok.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/prepare/omtrek.h"
#include "prep_model.h"

namespace {

using namespace gkn_wri_mod;

class Kruistesten : public PrepModel {
 protected:
  static void Scherm(int s, int p, int q) {
    sch[s].knp = {p, q};
    Richting(sch[s]);
    lsch[s] = true;
    ntals = ntals_b = std::max(ntals_b, s);
  }
};

// Frame 0..100 square. A building with one corner inside stays; one wholly
// outside whose side crosses a frame side stays; one outside stays off; a
// corner on the frame's corner does not count as inside.
TEST_F(Kruistesten, FrameSwitchesOffWhatLiesOutside) {
  for (auto [k, x, y] : {std::tuple{1, 0.0, 0.0}, {2, 0.0, 100.0}, {3, 100.0, 100.0}, {4, 100.0, 0.0}}) Punt(k, x, y);
  kad[1].knp = {1, 2, 3, 4};
  lkad[1] = true;
  ntalkd = ntkad = 1;
  dif_kk();
  Huis(1, 11, {{95, 95}, {95, 110}, {110, 110}, {110, 95}}, 5.0f);      // one corner inside
  Huis(2, 15, {{40, -10}, {40, 110}, {60, 110}, {60, -10}}, 5.0f);      // straddles the frame
  Huis(3, 19, {{200, 0}, {200, 10}, {210, 10}, {210, 0}}, 5.0f);        // outside
  Huis(4, 23, {{-10, -10}, {-10, 0}, {0, 0}, {0, -10}}, 5.0f);          // touches the corner only
  Punt(30, 50, 50);
  Punt(31, 150, 150);
  wnp[1].knp = 30;
  wnp[2].knp = 31;
  lwnp[1] = lwnp[2] = true;
  ntalw = 2;
  tstkd1();
  EXPECT_TRUE(lgeb[1]);
  EXPECT_TRUE(lgeb[2]);
  EXPECT_FALSE(lgeb[3]);
  EXPECT_TRUE(lgeb[4]);  // its sides cross the frame's sides at the corner
  EXPECT_TRUE(lwnp[1]);
  EXPECT_FALSE(lwnp[2]);
  int loc = -1;
  tstkdx(0, 0, 1, loc);
  EXPECT_EQ(loc, 3);
  tstkdx(0, 50, 1, loc);
  EXPECT_EQ(loc, 1);
  tstkdx(-0.5, 50, 1, loc);
  EXPECT_EQ(loc, 0);
  EXPECT_TRUE(Meldnummers().empty());
}

// A built-up area with one facade reaching into the frame keeps all its
// facades; one switched off in the input (outline number 0) stays off.
// Without an active frame nothing is switched off.
TEST_F(Kruistesten, FrameKeepsAreasWhole) {
  for (auto [k, x, y] : {std::tuple{1, 0.0, 0.0}, {2, 0.0, 100.0}, {3, 100.0, 100.0}, {4, 100.0, 0.0}}) Punt(k, x, y);
  kad[1].knp = {1, 2, 3, 4};
  lkad[1] = true;
  ntalkd = ntkad = 1;
  dif_kk();
  auto k = Knopen(40, {{90, 40}, {90, 60}, {150, 60}, {150, 40}});
  auto s = Omtrek(dynar_mod::beb, dynar_mod::lbeb, 1, k, 1);
  Punt(50, 200, 200), Punt(51, 210, 200);
  dynar_mod::beb[5].knp = {50, 51};
  ntalbb = 5;
  nt_beb = 1;
  for (bool kader : {false, true}) {
    lkad[1] = kader;
    for (int i = 1; i <= 4; ++i) dynar_mod::lbeb[i] = true;
    dynar_mod::lbeb[5] = false;
    tstkd1();
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(dynar_mod::lbeb[i]) << i << kader;
    EXPECT_FALSE(dynar_mod::lbeb[5]);
  }
  // Moved wholly outside, the area is switched off.
  for (int n : k) cord[n].ix += 10000;
  tstkd1();
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(dynar_mod::lbeb[i]) << i;
}

// Building 0..10, its west wall x = 0. A screen from the wall outwards
// ends on it at its first point: no crossing; ending there at its second
// point: 2322. Each crossing is reported, as a warning.
TEST_F(Kruistesten, ScreensCrossingBuildings) {
  Huis(1, 1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 5.0f);
  Punt(11, 0, 5), Punt(12, -5, 5), Punt(13, -5, 6), Punt(14, 0, 6), Punt(15, -5, 2), Punt(16, 15, 2);
  Scherm(1, 11, 12);
  Scherm(2, 13, 14);
  Scherm(3, 15, 16);  // right through: west and east walls
  tstskd();
  EXPECT_EQ(Meldnummers(), (std::vector<int>{2322, 2322, 2322}));
  auto regels = Meldregels();
  EXPECT_EQ(regels[0].substr(0, 4), "\"6\",");
  EXPECT_EQ(regels[0].substr(120, 6), "     2");
}

// A ground line along the building's south wall warns 2374; on the same
// line beyond the wall's end it does not.
TEST_F(Kruistesten, GroundLinesOnBuildingWalls) {
  Huis(1, 1, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 5.0f);
  Punt(11, 5, 0), Punt(12, 20, 0), Punt(13, 12, 0), Punt(14, 30, 0);
  for (auto [g, p, q] : {std::tuple{1, 11, 12}, {2, 13, 14}}) {
    bod[g].knp = {p, q};
    Richting(bod[g]);
    lbod[g] = true;
  }
  ntalb = 2;
  setblok();
  tsthzr_ind();
  EXPECT_EQ(Meldnummers(), std::vector<int>{2374});
}

// Two absorption areas whose boundaries cross: a warning only when their
// absorption differs, and one however many crossings.
TEST_F(Kruistesten, OverlappingAbsorptionAreas) {
  for (int perc : {40, 60}) {
    std::fclose(lu_scratch);
    lu_scratch = std::tmpfile();
    auto a = Knopen(40, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    auto b = Knopen(50, {{5, 5}, {5, 15}, {15, 15}, {15, 5}});
    auto sa = Omtrek(dynar_mod::agb, dynar_mod::lagb, 1, a, 1);
    auto sb = Omtrek(dynar_mod::agb, dynar_mod::lagb, 5, b, 2);
    for (int s : sa) dynar_mod::agb[s].iperc = 40;
    for (int s : sb) dynar_mod::agb[s].iperc = perc;
    Keten(polygon_agb, 1, sa);
    Keten(polygon_agb, 2, sb);
    ntalag = 8;
    nt_agb = 2;
    tstw_ovl_agb();
    EXPECT_EQ(Meldnummers(), perc == 40 ? std::vector<int>{} : std::vector<int>{6003});
  }
}

}  // namespace
