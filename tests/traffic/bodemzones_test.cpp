// Ground zones of sector sources on hand-built ground profiles: the profile
// entries are written directly, so each case shows the zone arithmetic alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/traffic/bodem_hulp.h"

namespace {

using bodemtest::Bodem;

// Kinds of profile points.
constexpr int P = 0;  // a point with a height (ground line of type 0)
constexpr int R = 4;  // an area edge
constexpr int V = 9;  // a dropped duplicate

// A hand-built profile entry: distance from the receiver, kind, area or
// ground line, height.
struct PP {
  float afst;
  int tiepe;
  int nr_bd;
  float hgt;
};

class Zones : public Bodem {
 protected:
  void SetUp() override {
    Bodem::SetUp();
    // Area 0 is fully absorbing, area 1 half.
    Gebied(100, {{0, 0}, {0, 1}, {1, 1}, {0, 0}});
    Gebied(50, {{0, 0}, {0, 1}, {1, 1}, {0, 0}});
  }

  // One leg from the receiver, its profile entries as given (in falling
  // distance), the receiver's ground at height h0.
  void EenBeen(float lengte, const std::vector<PP>& punten, float h0 = 0) {
    Been(lengte, 0, 0, 0);
    dstn.EchtLegen();
    K1.leeglijst();
    dstn.Nieuw(std::make_unique<Tafst_hz>());
    auto ontvanger = std::make_unique<Tafst_hz>();
    ontvanger->hgt = h0;
    dstn.Nieuw(std::move(ontvanger));
    for (const PP& p : punten) {
      auto e = std::make_unique<Tafst_hz>();
      e->afst = p.afst;
      e->tiepe = p.tiepe;
      e->nr_bd = p.nr_bd;
      e->hgt = p.hgt;
      e->hgm = p.hgt;
      dstn.Nieuw(std::move(e));
    }
    for (int k : {0, 2, dstn.aantal()}) K1.Nieuw(k);
  }

  void Bereken() {
    TmijnArray<int> lijst;
    BodemZonesPerBron(model, Sector(), lijst);
  }
};

struct ZoneGeval {
  const char* naam;
  int rekensoort;
  float bodemfactor;
  float D;
  int NR_G;
  float B_ABS;
  double HK;
  std::vector<PP> punten;
  float BB, BM, BW;
  double hard;
};

// Zones by kind: road source zone 70, receiver zone 70, middle zone D - 140;
// rail 15, 70 and D - 85. Bodemfactor 0 unless given.
const std::vector<ZoneGeval> zonegevallen = {
    // Area (100 %) from 60 to 20 m. Road D 100: source zone [30, 100] holds
    // [30, 60] absorbing, 30 / 70 = 0.428571; receiver zone [0, 70] holds
    // [20, 60], 40 / 70 = 0.571429; no middle zone, BM 1.
    {"road through an area", 1, 0, 100, -1, 0, 90, {{60, R, 0, 0}, {20, R, 0, 0}},
     0.428571F, 1, 0.571429F, 0},
    // Rail D 100: source zone [85, 100] hard; middle zone [70, 85] hard;
    // receiver zone as for road.
    {"rail through an area", 2, 0, 100, -1, 0, 90, {{60, R, 0, 0}, {20, R, 0, 0}},
     0, 0, 0.571429F, 0},
    // Source inside area 0 (B_ABS 1), HK 90: hard strip |5 / sin 90| = 5.
    // Source zone [0, 50] (D 50): the strip [45, 50] counts 0, [30, 45]
    // absorbing 15, 15 / 50 = 0.30. Receiver zone [0, 50]: [30, 50] = 0.40.
    {"hard strip at 90 degrees", 1, 0, 50, 0, 1, 90, {{30, R, 0, 0}}, 0.30F, 1, 0.40F, 5},
    // HK 30: |5 / sin 30| = 10, [30, 40] absorbing: 10 / 50 = 0.20.
    {"hard strip at 30 degrees", 1, 0, 50, 0, 1, 30, {{30, R, 0, 0}}, 0.20F, 1, 0.40F, 10},
    // Parallel to the road: 70 m, limited to D: the whole source zone is hard.
    {"hard strip along the road", 1, 0, 50, 0, 1, 0, {{30, R, 0, 0}}, 0, 1, 0.40F, 50},
    // A rail source gets no hard strip: source zone [35, 50] all absorbing.
    {"no hard strip for rail", 2, 0, 50, 0, 1, 90, {{30, R, 0, 0}}, 1, 1, 0.40F, 0},
    // Soft ground, D 60; the path touches a vertex of a hard area at 40 m:
    // both entries dropped, so no zone boundary: the whole path is soft.
    // (Dropping the stretch before a dropped entry would give 40 / 60.)
    {"touch of a hard area", 1, 1, 60, -1, 1, 90, {{40, V, 0, 0}, {40, V, 0, 0}}, 1, 1, 1, 0},
    // No profile point: every zone takes the source's factor, the middle
    // zone too when there is one (road D 200: [70, 130]).
    {"no profile point, middle zone", 1, 0, 200, -1, 0.3F, 90, {}, 0.3F, 0.3F, 0.3F, 0},
    {"no profile point, no middle zone", 1, 0, 100, -1, 0.3F, 90, {}, 0.3F, 1, 0.3F, 0},
    // Area 0 entered at 80 m, area 1 (50 %) inside it from 60 to 40 m, area
    // 0 left at 20 m. Receiver zone: [20, 40] 1, [40, 60] 0.5, [60, 70] 1:
    // 40 / 70 = 0.571429; source zone [30, 100]: 10 + 10 + 20 = 40 / 70.
    {"nested areas", 1, 0, 100, -1, 0, 90, {{80, R, 0, 0}, {60, R, 1, 0}, {40, R, 1, 0}, {20, R, 0, 0}},
     0.571429F, 1, 0.571429F, 0},
    // Areas 1 (50 %, left at 40 m) and 0 (100 %, left at 20 m) entered at
    // 60 m, listed in that order: area 1, left first, decides up to its exit.
    // Receiver zone: [40, 60] 0.5 and [20, 40] 1: 30 / 70 = 0.428571; source
    // zone [30, 100]: [40, 60] 0.5 and [30, 40] 1: 20 / 70 = 0.285714.
    {"two areas entered at one point", 1, 0, 100, -1, 0, 90,
     {{60, R, 1, 0}, {60, R, 0, 0}, {40, R, 1, 0}, {20, R, 0, 0}}, 0.285714F, 1, 0.428571F, 0},
    // Area 0 entered at 30 m and not left: the receiver lies inside it.
    // Receiver zone [0, 50]: 30 / 50.
    {"area left beyond the list", 1, 0, 50, -1, 0, 90, {{30, R, 0, 0}}, 0.6F, 1, 0.6F, 0},
};

TEST_F(Zones, FactorsOfTheThreeZones) {
  for (const ZoneGeval& g : zonegevallen) {
    SCOPED_TRACE(g.naam);
    TearDown();
    SetUp();
    Rekensoort = static_cast<std::uint8_t>(g.rekensoort);
    Stuurvariabelen.Bodemfactor = g.bodemfactor;
    EenBeen(300, g.punten);
    Tsectorbron& bron = Bron(g.D, 1, g.NR_G, g.B_ABS, g.HK, 0);
    bron.X = g.D;  // on the leg, far from the outlines of the two areas
    Bereken();
    EXPECT_NEAR(bron.BB, g.BB, 5e-7);
    EXPECT_NEAR(bron.BM, g.BM, 5e-7);
    EXPECT_NEAR(bron.BW, g.BW, 5e-7);
    EXPECT_NEAR(bron.hardlengte, g.hard, 1e-5);
  }
}

// A source at (50, 0), D 50, on the leg from the receiver at (0, 0) along
// +x, road at 90 degrees, mean ground 0 %. An area (100 %, listed for the
// source's driving-line segment) lies between the lines x + y = van and
// x + y = tot (y from -10 to 10), so that the leg meets its edges at x = van
// and x = tot; the profile holds those on the leg. The source lies in the
// area as the driving line's point test gives it (inGebied): also within
// 0.01 m outside its outline. An edge within 0.02 m of the source is no
// crossing, and the area that holds the source is that of the path 0.05 m
// towards the receiver, or halfway to the first edge left. Source zone and
// receiver zone are both [0, 50], no middle zone (BM 1).
struct BronRandGeval {
  const char* naam;
  double van, tot;
  std::vector<float> randen;  // the edges on the leg, by distance
  bool inGebied;              // the point test put the source in the area
  bool daarna;                // in the area after the ground step
  float BB, BW;
  double hard;
};

const std::vector<BronRandGeval> bronrandgevallen = {
    // 1 cm outside, path into the area: the edge at 49.99 is dropped, the
    // test point 49.95 lies in the area: the whole path absorbs; no profile
    // point, so no hard strip. (The edge used to close the area: BB 0.)
    {"1 cm outside, path in", -10, 49.99, {49.99F}, true, true, 1, 1, 0},
    // The same on the outline, and 3 cm outside: that edge counts; the
    // path absorbs from 49.97 on, 49.97 / 50.
    {"on the outline, path in", -10, 50, {}, true, true, 1, 1, 0},
    {"3 cm outside, path in", -10, 49.97, {49.97F}, false, false, 0.9994F, 0.9994F, 0},
    // Half a centimetre outside or on the outline, path away: the source is
    // not in the area (it used to get it on the whole path, BB = BW = 1).
    {"0.5 cm outside, path out", 50.005, 100, {50.005F}, true, false, 0, 0, 0},
    {"on the outline, path out", 50, 100, {}, true, false, 0, 0, 0},
    // 1 cm inside, path away: the edge at 49.99 is dropped and the test
    // point lies outside: mean ground on the whole path, no hard strip.
    {"1 cm inside, path out", 49.99, 100, {49.99F}, true, false, 0, 0, 0},
    // 3 cm inside, path away: the edge counts; the source's hard strip of
    // 5 m covers the 3 cm in the area (BB 0); receiver zone 0.03 / 50.
    {"3 cm inside, path out", 49.97, 100, {49.97F}, true, true, 0, 0.0006F, 5},
    // A strip of area from 49.96 to 49.99, the source 1 cm beside it: the
    // edge at 49.99 is dropped, the test point lies halfway to 49.96, at
    // 49.98, in the area: the path leaves it at 49.96 (receiver zone
    // 0.04 / 50) and the hard strip counts. A test point at 49.95 would
    // have put the source outside and the rest of the path in the area.
    {"1 cm beside a strip", 49.96, 49.99, {49.99F, 49.96F}, true, true, 0, 0.0008F, 5},
};

TEST_F(Zones, ASourceBesideAnOutlineLiesOnTheSideItsPathRuns) {
  for (const BronRandGeval& g : bronrandgevallen) {
    SCOPED_TRACE(g.naam);
    TearDown();
    SetUp();
    const int gebied = model.Absorptie.Count();
    Gebied(100, {{g.van + 10, -10}, {g.van - 10, 10}, {g.tot - 10, 10}, {g.tot + 10, -10}, {g.van + 10, -10}})
        .berekenboundingbox();
    auto rijlijn = std::make_unique<Trijlijn>();
    rijlijn->OpnemenInRelAGBLijst(gebied, 0);
    model.rijlijnen.Add(std::move(rijlijn));
    std::vector<PP> punten;
    for (float afst : g.randen) punten.push_back({afst, R, gebied, 0});
    EenBeen(300, punten);
    Tsectorbron& bron = Bron(50, 1, -1, 0, 90, 0);
    bron.X = 50;
    bron.RLN = model.rijlijnen.Count() - 1;
    bool meerdere = false;
    model.PT_AGB2(bron.RLN, 0, bron.X, bron.Y, bron.NR_G, meerdere);
    ASSERT_EQ(bron.NR_G, g.inGebied ? gebied : -1);
    if (g.inGebied) bron.B_ABS = 1;
    Bereken();
    EXPECT_EQ(bron.NR_G, g.daarna ? gebied : -1);
    EXPECT_FLOAT_EQ(bron.B_ABS, g.daarna ? 1.0F : 0.0F);
    EXPECT_NEAR(bron.BB, g.BB, 2e-6);
    EXPECT_FLOAT_EQ(bron.BM, 1);
    EXPECT_NEAR(bron.BW, g.BW, 2e-6);
    EXPECT_NEAR(bron.hardlengte, g.hard, 1e-5);
  }
}

// Two areas that both hold the source at (50, 0), D 50, on the leg from the
// receiver at (0, 0) along +x; road at 90 degrees, mean ground 0 %. Area
// "a" (100 %) spans x from aVan to aTot and y from -10 to 10, area "b"
// (50 %) x from bVan to bTot and y from -bHoogte to bHoogte; the profile
// holds their edges at those x, those beyond the source too. Source zone
// and receiver zone are both [0, 50], no middle zone (BM 1); the hard strip
// of a source in an absorbing area is 5 m ([45, 50] counts 0). Each case
// runs with a listed first and with b listed first: the result must not
// depend on it, except for areas that merely overlap, which are given for
// one listing each.
enum class Lijsting { beide, aEerst, bEerst };

struct TweeGebiedenGeval {
  const char* naam;
  double aVan, aTot, bVan, bTot;
  double bHoogte;   // b spans y from -bHoogte to bHoogte
  bool aHoudt;      // a (else b) holds the source
  Lijsting lijsting;
  float BB, BW;
  double hard;
};

const std::vector<TweeGebiedenGeval> tweegebiedengevallen = {
    // a inside b: a holds to 40, b from 40 to 20, mean ground beyond.
    // BB: [40, 45] 1 + [20, 40] 0.5 = 15 / 50; BW: 10 + 10 = 20 / 50.
    {"nested, the path leaves the inner area first", 40, 60, 20, 90, 20, true, Lijsting::beide, 0.3F, 0.4F, 5},
    // a inside b, both left at 20: the inner area a holds to 20.
    // BB: [20, 45] = 25 / 50; BW: [20, 50] = 30 / 50.
    {"nested, both left at one point", 20, 60, 20, 90, 20, true, Lijsting::beide, 0.5F, 0.6F, 5},
    // a inside b, the receiver in both: no profile point, the whole path
    // takes the inner area's factor, no hard strip.
    {"nested, neither left", -10, 60, -20, 90, 20, true, Lijsting::beide, 1, 1, 0},
    // b inside a (b 50 %): b holds to 40, a from 40 to 20.
    // BB: [40, 45] 0.5 + [20, 40] 1 = 22.5 / 50; BW: 5 + 20 = 25 / 50.
    {"nested, the inner area is the softer", 20, 90, 40, 60, 5, false, Lijsting::beide, 0.45F, 0.5F, 5},
    // The source on the edge x = 50 that a (x 10 to 50) and b (x 50 to
    // 100) share: the path runs into a, which holds to 10.
    // BB: [10, 45] = 35 / 50; BW: [10, 50] = 40 / 50.
    {"adjacent, the source on the shared edge", 10, 50, 50, 100, 10, true, Lijsting::beide, 0.7F, 0.8F, 5},
    // a and b overlap without nesting (a reaches beyond b in y) and hold
    // the receiver too: the area listed first holds the whole path.
    {"overlapping, neither left", -10, 60, -20, 90, 5, true, Lijsting::aEerst, 1, 1, 0},
    {"overlapping, neither left", -10, 60, -20, 90, 5, false, Lijsting::bEerst, 0.5F, 0.5F, 0},
};

TEST_F(Zones, ASourceInTwoAreasTakesTheAreaItsPathLeavesFirst) {
  for (const TweeGebiedenGeval& g : tweegebiedengevallen) {
    for (const bool aEerst : {true, false}) {
      if (g.lijsting == (aEerst ? Lijsting::bEerst : Lijsting::aEerst)) continue;
      SCOPED_TRACE(std::string(g.naam) + (aEerst ? ", a listed first" : ", b listed first"));
      TearDown();
      SetUp();
      auto rechthoek = [&](double procent, double van, double tot, double h) {
        Gebied(procent, {{van, -h}, {van, h}, {tot, h}, {tot, -h}, {van, -h}}).berekenboundingbox();
      };
      const int eerste = model.Absorptie.Count();
      const int a = aEerst ? eerste : eerste + 1;
      const int b = aEerst ? eerste + 1 : eerste;
      for (int i = eerste; i < eerste + 2; ++i) {
        if (i == a) rechthoek(100, g.aVan, g.aTot, 10);
        if (i == b) rechthoek(50, g.bVan, g.bTot, g.bHoogte);
      }
      auto rijlijn = std::make_unique<Trijlijn>();
      for (int i = eerste; i < eerste + 2; ++i) rijlijn->OpnemenInRelAGBLijst(i, 0);
      model.rijlijnen.Add(std::move(rijlijn));
      std::vector<PP> punten;
      for (auto [afst, gebied] : std::vector<std::pair<double, int>>{
               {g.aVan, a}, {g.aTot, a}, {g.bVan, b}, {g.bTot, b}}) {
        if (afst > 0) punten.push_back({static_cast<float>(afst), R, gebied, 0});
      }
      std::stable_sort(punten.begin(), punten.end(), [](const PP& p, const PP& q) { return p.afst > q.afst; });
      EenBeen(300, punten);
      Tsectorbron& bron = Bron(50, 1, -1, 0, 90, 0);
      bron.X = 50;
      bron.RLN = model.rijlijnen.Count() - 1;
      model.PT_AGB2(bron.RLN, 0, bron.X, bron.Y, bron.NR_G, bron.meerGebieden);
      ASSERT_GE(bron.NR_G, 0);
      bron.B_ABS = static_cast<float>(model.Absorptie[bron.NR_G]->AB_GEM / 100);
      Bereken();
      EXPECT_EQ(bron.NR_G, g.aHoudt ? a : b);
      EXPECT_NEAR(bron.BB, g.BB, 2e-6);
      EXPECT_FLOAT_EQ(bron.BM, 1);
      EXPECT_NEAR(bron.BW, g.BW, 2e-6);
      EXPECT_NEAR(bron.hardlengte, g.hard, 1e-5);
    }
  }
}

// Two areas entered at one point: the list is put in order (the area left
// nearer the receiver first), the profile stays as built; each entry's
// factor holds from it towards the receiver.
TEST_F(Zones, TwoAreasAtOnePointReorderTheListOnly) {
  EenBeen(300, {{60, R, 1, 0}, {60, R, 0, 0}, {40, R, 1, 0}, {20, R, 0, 0}});
  Bron(100, 1, -1, 0, 90, 0);
  TmijnArray<int> lijst;
  int aantal = 0;
  ProfielpuntenNaarBron(Sector(), lijst, 1, aantal, 100);
  ASSERT_EQ(aantal, 5);
  BodemfactorenLangsPad(model, Sector(), lijst, aantal, 1, {});
  const std::vector<int> volgorde = {0, 3, 2, 4, 5, 1};
  for (int i = 0; i <= aantal; ++i) EXPECT_EQ(lijst[i], volgorde[i]) << i;
  EXPECT_EQ(dstn[2]->nr_bd, 1);
  const std::vector<float> factoren = {0, 1, 0.5F, 1, 0, 0};
  for (int i = 0; i <= aantal; ++i) EXPECT_FLOAT_EQ(dstn[lijst[i]]->abs, factoren[i]) << i;
}

// Mean ground heights along the distance: source ground 2 m at D 100,
// receiver 0 m, no profile point. Source zone [30, 100]: heights 0.6 to 2,
// 70 * 1.3 / 70 = 1.3; receiver zone [0, 70]: 0 to 1.4, mean 0.7.
TEST_F(Zones, MeanHeightsInterpolateAlongTheDistance) {
  EenBeen(300, {});
  Tsectorbron& bron = Bron(100, 1, -1, 0, 90, 2);
  Bereken();
  EXPECT_NEAR(bron.HMB, 1.3F, 1e-6);
  EXPECT_NEAR(bron.HMW, 0.7F, 1e-6);
  // A ground line at 50 m and 4 m high between them: source zone
  // [30, 50] 2.4..4 and [50, 100] 4..2: (20 * 3.2 + 50 * 3) / 70;
  // receiver zone [0, 50] 0..4 and [50, 70] 4..3.2: (100 + 72) / 70.
  TearDown();
  SetUp();
  EenBeen(300, {{50, P, 0, 4}});
  Tsectorbron& b2 = Bron(100, 1, -1, 0, 90, 2);
  Bereken();
  EXPECT_NEAR(b2.HMB, (20 * 3.2 + 50 * 3) / 70.0, 2e-6);
  EXPECT_NEAR(b2.HMW, (100 + 72) / 70.0, 2e-6);
  // An area edge carries no height: the same as without a profile point.
  TearDown();
  SetUp();
  EenBeen(300, {{50, R, 0, 9}});
  Tsectorbron& b3 = Bron(100, 1, -1, 0, 90, 2);
  Bereken();
  EXPECT_NEAR(b3.HMB, 1.3F, 1e-6);
}

// The list of ground stretches of a source: the entries nearer than the
// source, from the source towards the receiver, with kind and factor.
TEST_F(Zones, GroundStretchesOfASource) {
  EenBeen(300, {{150, R, 0, 0}, {80, R, 0, 0}, {60, P, 0, 1}, {20, R, 0, 0}});
  Tsectorbron& bron = Bron(100, 1, -1, 0, 90, 0);
  Bereken();
  struct Info {
    double afst, abs;
    int tiepe;
  };
  // The area is entered at 80 m (seen from the source) and left at 20 m.
  const std::vector<Info> verwacht = {{80, 1, 4}, {60, 1, 0}, {20, 0, 4}, {0, 0, 0}};
  ASSERT_EQ(bron.bodeminfos.aantal(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(bron.bodeminfos[i]->afst, verwacht[i].afst) << i;
    EXPECT_DOUBLE_EQ(bron.bodeminfos[i]->abs, verwacht[i].abs) << i;
    EXPECT_EQ(bron.bodeminfos[i]->tiepe, verwacht[i].tiepe) << i;
  }
}

// Term helpers, one line per case.
TEST(Bodemtermen, OverlapMaalFactor) {
  struct G {
    float factor, boven, onder, van, tot, verwacht;
  };
  for (const G& g : std::vector<G>{
           {0.5F, 60, 20, 0, 70, 20},    // inside: 40 * 0.5
           {1, 60, 20, 30, 100, 30},     // clipped below: [30, 60]
           {1, 60, 20, 0, 40, 20},       // clipped above: [20, 40]
           {1, 60, 20, 60, 100, 0},      // touching: no overlap
           {1, 60, 20, 70, 100, 0},      // apart
       }) {
    EXPECT_FLOAT_EQ(OverlapMaalFactor(g.factor, g.boven, g.onder, g.van, g.tot), g.verwacht);
  }
  for (int k = -1; k <= 10; ++k) {
    EXPECT_EQ(IsBodemProfielpunt(k), k == 0 || k == 1 || k == 2 || k == 4 || k == 5) << k;
  }
}

// Hard strip: road only, source in an area with a factor above 0;
// |5 / sin HK|, 70 when the sine is 0 (also at 180 degrees).
TEST(Bodemtermen, HardeLengte) {
  verkeerstest::BewaardeInstellingen bewaard;
  struct G {
    int rekensoort, NR_G;
    float B_ABS;
    double HK;
    float verwacht;
  };
  for (const G& g : std::vector<G>{{1, 0, 1, 90, 5},
                                   {1, 0, 1, 30, 10},
                                   {1, 0, 1, 150, 10},
                                   {1, 0, 0.5F, 0, 70},
                                   {1, 0, 0.5F, 180, 70},
                                   {1, -1, 1, 90, 0},
                                   {1, 0, 0, 90, 0},
                                   {2, 0, 1, 90, 0}}) {
    Rekensoort = static_cast<std::uint8_t>(g.rekensoort);
    Tsectorbron b;
    b.NR_G = g.NR_G;
    b.B_ABS = g.B_ABS;
    b.HK = g.HK;
    EXPECT_NEAR(HardeLengte(b), g.verwacht, 1e-5) << g.HK;
  }
}

}  // namespace
