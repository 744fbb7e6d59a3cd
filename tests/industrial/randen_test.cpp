// A source or receiver on the outline of an absorption area, terrain,
// vegetation strip or district, or just beside it: a boundary within 0.02 m
// of an end of the path neither opens nor closes the area, and the path
// itself decides on which side of the outline its end lies. The models of
// tests/fixtures/industrie/randen hold the area, the source (node 10, 4 m
// high) and the receiver (node 11, 2 m high); each case moves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "meldingen_hulp.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "niveau_model.h"

namespace {

constexpr int kBron = 10, kPunt = 11;
constexpr int kDagGroep4 = 10;  // the day row of group 4 in the level sums
constexpr int kBand250 = 4;
constexpr int kTotaal = 10;

struct Punt {
  double x = 0.0, y = 0.0;
};

// The nine band levels and the A-weighted total of the day at the receiver.
using Niveaus = std::array<float, 10>;

class Randen : public NiveauModel {
 protected:
  // Model randen/<naam> with the source at s and the receiver at r (the
  // reader moves a coordinate half a centimetre away from zero before it
  // rounds to centimetres, so 0.003 toward zero lands on the value itself).
  Niveaus Bereken(const std::string& naam, Punt s, Punt r, std::vector<std::pair<int, Punt>> knopen = {}) {
    std::string tekst = invoertest::LeesBytes(std::string(FIXTURE_DIR) + "/industrie/randen/" + naam);
    knopen.push_back({kBron, s});
    knopen.push_back({kPunt, r});
    for (const auto& [k, p] : knopen) Verplaats(tekst, k, p);
    const std::string pad = map_ + "_" + std::to_string(++bestanden_) + ".inp";
    invoertest::SchrijfBytes(pad, tekst);
    Niveaus n{};
    EXPECT_TRUE(ModelUit(pad)) << naam;
    if (gkn_wri_mod::swits.lfout) return n;
    Reken(1);
    for (int j = 1; j <= 10; ++j) n[static_cast<std::size_t>(j - 1)] = indus_mod::ssniv[kDagGroep4][j];
    return n;
  }

  static double Invoer(double v) { return v - std::copysign(0.003, v); }

  static void Verplaats(std::string& tekst, int knoop, Punt p) {
    char kop[8], regel[48];
    std::snprintf(kop, sizeof kop, "\n%6d", knoop);
    const auto i = tekst.find(kop);
    ASSERT_NE(i, std::string::npos) << knoop;
    std::snprintf(regel, sizeof regel, "%6d%10.3f%10.3f", knoop, Invoer(p.x), Invoer(p.y));
    tekst.replace(i + 1, 26, regel);
  }
};

float Verschil(const Niveaus& a, const Niveaus& b) {
  float m = 0.0f;
  for (std::size_t j = 0; j < a.size(); ++j) m = std::max(m, std::fabs(a[j] - b[j]));
  return m;
}

// One sweep: the moving end starts on the outline at `rand` and steps 1 cm at
// a time along the outward normal n of the area; `ver` is the other end;
// `kant` the side the path runs at the moving end (-1 into the area, +1 out
// of it). From 1 cm on the other side up to 10 cm on the path's side no step
// moves any band or the total by more than 0.015 dB (moving an end by 1 cm
// changes the divergence of a 50 m path by 0.002 dB; 7 cm of other ground,
// where a shallow path leaves an end 2 cm from the outline, 0.01 dB at
// 250 Hz), and the end on the
// outline, or 1 cm on the other side, gets the level with the end 10 cm away
// on the path's side within 0.03 dB. Beyond 2 cm on the other side the path
// crosses the outline: a strip or a facade row then counts whole, but a few
// centimetres of other ground or terrain change next to nothing, so for
// those (`heel`) the whole sweep from 10 cm on the other side is smooth.
struct Sweep {
  const char* model;
  bool bronEinde;
  Punt rand, n, ver;
  int kant;
  bool heel;
};

constexpr double kWortelHalf = 0.70710678118654752;
constexpr Punt kBoven{0, 1}, kHoek{kWortelHalf, kWortelHalf};
constexpr Punt kRand{60, 20}, kHoekpunt{160, 20};
// Far ends: inside the area, 15 m beside the outline; outside it; straight
// across it; beyond it (the path leaves the area through its far side).
constexpr Punt kBinnen{110, 5}, kBuiten{110, 35}, kLoodBinnen{60, -31}, kLoodBuiten{60, 71};
constexpr Punt kHoekBinnen{110, -30}, kHoekBuiten{210, 70}, kVoorbij{110, -80};

TEST_F(Randen, SweepOverDeRand) {
  const Sweep sweeps[] = {
      // An absorption area of 100 % on ground of 0 %.
      {"absorptie.inp", true, kRand, kBoven, kBinnen, -1, true},
      {"absorptie.inp", true, kRand, kBoven, kBuiten, 1, true},
      {"absorptie.inp", true, kRand, kBoven, kLoodBinnen, -1, true},
      {"absorptie.inp", true, kRand, kBoven, kLoodBuiten, 1, true},
      {"absorptie.inp", true, kHoekpunt, kHoek, kHoekBinnen, -1, true},
      {"absorptie.inp", true, kHoekpunt, kHoek, kHoekBuiten, 1, true},
      {"absorptie.inp", false, kRand, kBoven, kBinnen, -1, true},
      {"absorptie.inp", false, kRand, kBoven, kBuiten, 1, true},
      {"absorptie.inp", false, kRand, kBoven, kLoodBinnen, -1, true},
      {"absorptie.inp", false, kRand, kBoven, kLoodBuiten, 1, true},
      {"absorptie.inp", false, kHoekpunt, kHoek, kHoekBinnen, -1, true},
      {"absorptie.inp", false, kHoekpunt, kHoek, kHoekBuiten, 1, true},
      // A terrain of 0.05 dB/m up to 5 dB, structures 15 m high.
      {"terrein.inp", true, kRand, kBoven, kVoorbij, -1, true},
      {"terrein.inp", true, kRand, kBoven, kBuiten, 1, true},
      {"terrein.inp", false, kRand, kBoven, kVoorbij, -1, true},
      {"terrein.inp", false, kRand, kBoven, kBuiten, 1, true},
      // A vegetation strip of 2 dB per band, 15 m high.
      {"vegetatie.inp", true, kRand, kBoven, kVoorbij, -1, false},
      {"vegetatie.inp", true, kRand, kBoven, kBuiten, 1, false},
      {"vegetatie.inp", false, kRand, kBoven, kVoorbij, -1, false},
      {"vegetatie.inp", false, kRand, kBoven, kBuiten, 1, false},
      // A district of 50 % facades 6 m high, minimum house attenuation 4 dB
      // (a source this near a facade stands on it, radiating outward).
      {"woonwijk.inp", true, kRand, kBoven, kLoodBuiten, 1, false},
      {"woonwijk.inp", false, kRand, kBoven, kVoorbij, -1, false},
      {"woonwijk.inp", false, kRand, kBoven, kLoodBuiten, 1, false},
      // A shallow path away: the facade the receiver lies on screens nothing.
      {"woonwijk.inp", false, kRand, kBoven, kBuiten, 1, false},
      // Areas of 100 % and 30 % sharing the edge, in both orders: a source on
      // the edge gets the area its path runs in.
      {"aangrenzend.inp", true, kRand, kBoven, kBinnen, -1, true},
      {"aangrenzend.inp", true, kRand, kBoven, kBuiten, 1, true},
      {"aangrenzend_omgekeerd.inp", true, kRand, kBoven, kBinnen, -1, true},
      {"aangrenzend_omgekeerd.inp", true, kRand, kBoven, kBuiten, 1, true},
  };
  for (const Sweep& s : sweeps) {
    SCOPED_TRACE(std::string(s.model) + (s.bronEinde ? " source" : " receiver") + " end, far end (" +
                 std::to_string(s.ver.x) + ", " + std::to_string(s.ver.y) + ")");
    auto niveaus = [&](int cm) {
      const double d = 0.01 * cm * s.kant;
      const Punt p{s.rand.x + d * s.n.x, s.rand.y + d * s.n.y};
      return s.bronEinde ? Bereken(s.model, p, s.ver) : Bereken(s.model, s.ver, p);
    };
    const Niveaus ver = niveaus(10);
    EXPECT_LE(Verschil(niveaus(-1), ver), 0.03f) << "1 cm on the other side";
    EXPECT_LE(Verschil(niveaus(0), ver), 0.03f) << "on the outline";
    const int eerste = s.heel ? -10 : -1;
    Niveaus vorig = niveaus(eerste);
    for (int cm = eerste + 1; cm <= 10; ++cm) {
      const Niveaus n = niveaus(cm);
      EXPECT_LE(Verschil(n, vorig), 0.015f) << cm << " cm";
      vorig = n;
    }
  }
}

// The same sweeps across outlines turned to 0°, 30°, 45°, 60°, 90°, 135°,
// 180° and 270° (edge direction (1, 0), (97, 56), (1, 1), (56, 97), (0, 1),
// (-1, 1), (-1, 0), (0, -1), so that every corner lies on the centimetre
// grid): the square of each model is turned about the edge point (60, 20), its inside on the right of the edge
// direction. The moving end steps 1 cm along the axis nearer the outline's
// normal, from 10 cm on the other side to 10 cm on the path's side. Up to
// 0.02 m on the other side every step gets the level of the end 10 cm from
// the outline on the side the path runs within 0.03 dB. Beyond it the path
// really crosses the outline: a few centimetres of other ground or terrain
// change next to nothing (no step more than 0.015 dB), a strip counts whole
// (the level of the end 10 cm on that side within 0.03 dB), and a facade row
// screens an end this near it more the farther it stands behind it (not
// compared).
enum class Voorbij { glad, strook, vrij };

struct Gedraaid {
  const char* model;
  bool bronEinde;
  double langs, binnen;  // the far end: along the edge and inward from it
  Voorbij voorbij;
};

class GedraaideRanden : public Randen {
 protected:
  void Sweep(std::initializer_list<Gedraaid> sweeps) {
    struct Richting {
      int p, q;
    };
    constexpr Richting richtingen[] = {{1, 0}, {97, 56}, {1, 1}, {56, 97}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}};
    constexpr Punt c = kRand;
    for (const Richting r : richtingen) {
      const double lengte = std::hypot(r.p, r.q);
      const Punt u{r.p / lengte, r.q / lengte}, in{u.y, -u.x};
      // The corners: 100 m or more along the edge either way, 80 m or more in.
      const double k = std::ceil(100.0 / std::max(std::abs(r.p), std::abs(r.q)));
      const double m = std::ceil(80.0 / std::max(std::abs(r.p), std::abs(r.q)));
      const Punt v{k * r.p, k * r.q}, w{m * r.q, -m * r.p};
      const std::vector<std::pair<int, Punt>> hoeken = {{1, {c.x - v.x + w.x, c.y - v.y + w.y}},
                                                        {2, {c.x + v.x + w.x, c.y + v.y + w.y}},
                                                        {3, {c.x + v.x, c.y + v.y}},
                                                        {4, {c.x - v.x, c.y - v.y}}};
      // The axis along which the end steps, pointing out of the area.
      const Punt as = std::abs(in.x) > std::abs(in.y) ? Punt{in.x > 0 ? -1.0 : 1.0, 0} : Punt{0, in.y > 0 ? -1.0 : 1.0};
      const double perStap = 0.01 * std::abs(as.x * in.x + as.y * in.y);
      auto cm = [](double x) { return std::round(100.0 * x) / 100.0; };
      for (const Gedraaid& s : sweeps) {
        const int kant = s.binnen > 0 ? -1 : 1;  // into the area or out of it
        const Punt ver{cm(c.x + s.langs * u.x + s.binnen * in.x), cm(c.y + s.langs * u.y + s.binnen * in.y)};
        SCOPED_TRACE(std::string(s.model) + (s.bronEinde ? " source" : " receiver") + " end, edge (" +
                     std::to_string(r.p) + ", " + std::to_string(r.q) + "), far end (" + std::to_string(ver.x) + ", " +
                     std::to_string(ver.y) + ")");
        auto niveaus = [&](Punt p) {
          return s.bronEinde ? Bereken(s.model, p, ver, hoeken) : Bereken(s.model, ver, p, hoeken);
        };
        // 10 cm from the outline on the path's side (zijde 1) or the other.
        auto tienCm = [&](int zijde) {
          const double d = -0.1 * kant * zijde;
          return niveaus({cm(c.x + d * in.x), cm(c.y + d * in.y)});
        };
        const Niveaus padzijde = tienCm(1), overzijde = tienCm(-1);
        Niveaus vorig{};
        for (int stap = -10; stap <= 10; ++stap) {
          const double d = 0.01 * stap * kant;
          const Niveaus n = niveaus({cm(c.x + d * as.x), cm(c.y + d * as.y)});
          if (-stap * perStap <= ind_eps) {
            EXPECT_LE(Verschil(n, padzijde), 0.03f) << stap << " cm";
          } else if (s.voorbij == Voorbij::strook) {
            EXPECT_LE(Verschil(n, overzijde), 0.03f) << stap << " cm";
          }
          if (s.voorbij == Voorbij::glad && stap > -10) {
            EXPECT_LE(Verschil(n, vorig), 0.015f) << stap << " cm";
          }
          vorig = n;
        }
      }
    }
  }
};

TEST_F(GedraaideRanden, Absorptiegebied) {
  Sweep({{"absorptie.inp", true, 50, 15, Voorbij::glad},
         {"absorptie.inp", true, 50, -15, Voorbij::glad},
         {"absorptie.inp", false, 50, 15, Voorbij::glad},
         {"absorptie.inp", false, 50, -15, Voorbij::glad}});
}

TEST_F(GedraaideRanden, Terrein) {
  Sweep({{"terrein.inp", true, 50, 100, Voorbij::glad},
         {"terrein.inp", true, 50, -15, Voorbij::glad},
         {"terrein.inp", false, 50, 100, Voorbij::glad},
         {"terrein.inp", false, 50, -15, Voorbij::glad}});
}

TEST_F(GedraaideRanden, Vegetatiestrook) {
  Sweep({{"vegetatie.inp", true, 50, 100, Voorbij::strook},
         {"vegetatie.inp", true, 50, -15, Voorbij::strook},
         {"vegetatie.inp", false, 50, 100, Voorbij::strook},
         {"vegetatie.inp", false, 50, -15, Voorbij::strook}});
}

// A source this near a facade stands on it, radiating outward: only away.
TEST_F(GedraaideRanden, Woonwijk) {
  Sweep({{"woonwijk.inp", true, 0, -51, Voorbij::vrij},
         {"woonwijk.inp", false, 50, 100, Voorbij::vrij},
         {"woonwijk.inp", false, 0, -51, Voorbij::vrij}});
}

// The model of the report: an area of 100 % on ground of 0 %, source 4 m on
// its outline, receiver 2 m 10 m inside, 51 m apart. The path runs into the
// area, so the source gets the level of a source inside it (10 cm inside:
// 65.67 dB(A), 49.41 dB at 250 Hz; 10 cm outside, where the first 10 cm are
// hard: 49.44 dB), not that of a path over hard ground (67.11, 56.61).
TEST_F(Randen, BronOpDeRandVanEenBodemgebied) {
  struct Geval {
    double y;
    float totaal, band250;
  } gevallen[] = {{19.9, 65.67f, 49.41f}, {20.0, 65.67f, 49.40f}, {20.1, 65.67f, 49.44f}};
  for (const auto& g : gevallen) {
    const Niveaus n = Bereken("absorptie.inp", {60, g.y}, {110, 5});
    EXPECT_NEAR(n[kTotaal - 1], g.totaal, 0.005f) << g.y;
    EXPECT_NEAR(n[kBand250 - 1], g.band250, 0.005f) << g.y;
  }
}

// Sources near an outline whose model check finds no area or finds it with a
// box, and sources near the inner corner of an L: each gets the level of the
// source on the side its path runs (the figures of the report, Laeq of the
// day). An outline running north-south with the area to its west, the source
// 1 cm inside, the path into the area: the level of the mirrored model. A 45°
// outline, the source 1.41 cm outside it (more than 0.02 m from it along y)
// or 0.71 cm either side, the path into the area. An L-shaped terrain or
// area, the source 3 or 6 cm from the inner corner on the line of one arm's
// edge, the path past that corner into the other arm: no crossing of the
// other arm's edge, which the path passes 1.2 or 2.4 cm beyond its end (the
// terrain: 0.1 dB/m over the whole path; 3 cm less of it at 49.97, 61.44).
TEST_F(Randen, VoorbeeldenBijEenRand) {
  struct Geval {
    const char* model;
    Punt s, r;
    float laeq;
  } gevallen[] = {
      {"oost.inp", {109.99, 60}, {70, 60}, 68.08f},         {"schuin.inp", {49.97, 50}, {90.96, 78.68}, 66.06f},
      {"schuin.inp", {49.98, 50}, {90.96, 78.68}, 66.06f},  {"schuin.inp", {49.99, 50}, {90.96, 78.68}, 66.06f},
      {"l_terrein.inp", {49.94, 50}, {100, 30}, 61.43f},    {"l_terrein.inp", {49.97, 50}, {100, 30}, 61.44f},
      {"l_gebied.inp", {49.94, 50}, {100, 30}, 65.38f},     {"l_gebied.inp", {49.97, 50}, {100, 30}, 65.38f},
  };
  for (const auto& g : gevallen) {
    EXPECT_NEAR(Bereken(g.model, g.s, g.r)[kTotaal - 1], g.laeq, 0.005f) << g.model << " " << g.s.x;
  }
}

// Nested areas whose top edges touch (the inner one's nodes 7 and 8 moved onto
// the outer one's edge y = 20), the source 1 m outside both, the path
// entering both at the shared edge: the inner area holds from there whatever
// the listing order, where the path never leaves it (receiver (60, -20)) and
// where it leaves it for the outer one (receiver (110, 5)).
TEST_F(Randen, GenesteGebiedenMetGedeeldeRand) {
  const std::vector<std::pair<int, Punt>> raak = {{7, {80, 20}}, {8, {40, 20}}};
  for (const Punt r : {Punt{60, -20}, Punt{110, 5}}) {
    SCOPED_TRACE(r.x);
    EXPECT_EQ(Bereken("genest_omgekeerd.inp", {60, 21}, r, raak), Bereken("genest.inp", {60, 21}, r, raak));
  }
}

// A path that leaves an area past one of its corners, from a source on an
// edge 10 cm before that corner (the path passes 0.2 cm from it): the area
// holds for those 10 cm and no further, in every turn by 90° and mirror image
// of the model (about the origin, so that every node stays on the centimetre
// grid). The same for nested areas whose top edges touch (the inner one's
// nodes 7 and 8 moved onto the outer one's edge), the source on the shared
// edge before the inner corner, in both listing orders: the outer area holds
// beyond the corner.
TEST_F(Randen, LangsEenHoekInElkeStand) {
  struct Geval {
    const char* model;
    std::vector<std::pair<int, Punt>> knopen;
  };
  const std::vector<std::pair<int, Punt>> genest = {
      {1, {-60, -60}}, {2, {160, -60}}, {3, {160, 20}}, {4, {-60, 20}}, {5, {40, -30}},
      {6, {80, -30}},  {7, {80, 20}},   {8, {40, 20}},  {10, {79.9, 20}}, {11, {100, 19}}};
  const Geval gevallen[] = {
      {"absorptie.inp", {{1, {-60, -60}}, {2, {160, -60}}, {3, {160, 20}}, {4, {-60, 20}}, {10, {159.9, 20}},
                         {11, {210, 19}}}},
      {"genest.inp", genest},
      {"genest_omgekeerd.inp", genest},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.model);
    std::vector<Niveaus> standen;
    for (int kwart = 0; kwart < 4; ++kwart) {
      for (bool spiegel : {false, true}) {
        std::vector<std::pair<int, Punt>> knopen;
        for (auto [k, p] : g.knopen) {
          if (spiegel) p.x = -p.x;
          for (int i = 0; i < kwart; ++i) p = {-p.y, p.x};
          knopen.push_back({k, p});
        }
        const Punt s = knopen[knopen.size() - 2].second, r = knopen.back().second;
        knopen.resize(knopen.size() - 2);
        standen.push_back(Bereken(g.model, s, r, knopen));
      }
    }
    for (const Niveaus& n : standen) EXPECT_LE(Verschil(n, standen.front()), 0.005f);
  }
}

// A reflecting screen along y = 40, source (30, 20), receiver (90, 20), and
// the reflection point (60, 40) near the oblique west edge of an area of
// 100 %, from (10 + s, -60) to (90 + s, 100), which crosses the screen at
// x = 60 + s: as the edge moves past the reflection point 1 cm at a time, no
// step moves any band by more than 0.015 dB (where the edge meets the screen
// 2 cm before the reflection point, both legs meet it within the tolerance).
TEST_F(Randen, WeerkaatsingBijEenSchuineRand) {
  Niveaus vorig{};
  for (int s = -6; s <= 6; ++s) {
    const double d = 0.01 * s;
    const Niveaus n = Bereken("reflectie_dwars.inp", {30, 20}, {90, 20}, {{1, {10 + d, -60}}, {4, {90 + d, 100}}});
    if (s > -6) {
      EXPECT_LE(Verschil(n, vorig), 0.015f) << s << " cm";
    }
    vorig = n;
  }
}

// An area of 100 % inside one of 50 %, in both orders, and the source 10 cm
// inside the inner one (warning 2837): the inner area holds from the source.
// Where the path leaves the inner area (receiver (110, 5)) the outer one
// resumes there; where it leaves neither (receiver (60, -20)) the inner one,
// whose outline lies inside the other's, holds to the receiver. Both give the
// model of the inner area alone on ground of 50 %, the same boundaries with
// the same fractions.
TEST_F(Randen, GenesteBodemgebieden) {
  for (const Punt r : {Punt{110, 5}, Punt{60, -20}}) {
    SCOPED_TRACE(r.x);
    const Niveaus verwacht = Bereken("genest_referentie.inp", {60, 9.9}, r);
    for (const char* model : {"genest.inp", "genest_omgekeerd.inp"}) {
      EXPECT_EQ(Bereken(model, {60, 9.9}, r), verwacht) << model;
      const std::vector<int> nummers = meldingtest::Meldnummers();
      EXPECT_EQ(std::count(nummers.begin(), nummers.end(), 2837), 1) << model;
    }
  }
}

// A vegetation strip counts alike whichever end of the path is the source:
// one end on the strip's outline, the path away from the strip or across it.
TEST_F(Randen, VegetatieWederkerig) {
  for (const Punt ver : {kBuiten, kVoorbij}) {
    SCOPED_TRACE(ver.y);
    EXPECT_LE(Verschil(Bereken("vegetatie.inp", kRand, ver), Bereken("vegetatie.inp", ver, kRand)), 1e-4f);
  }
}

// A reflecting screen along y = 40, source (30, 20), receiver (90, 20): the
// reflection point (60, 40) lies on the outline of an area of 100 %. Where
// the outline runs along the screen the path stays inside the area on both
// legs: the same level as with the outline 1 m beyond the screen. Where it
// runs across the screen (x = 60) the path enters the area there: the level
// of the outline 0.1 m further in.
TEST_F(Randen, WeerkaatsingOpDeRand) {
  struct Geval {
    const char* model;
    std::vector<std::pair<int, Punt>> op, naast;
    float tol;
  } gevallen[] = {
      {"reflectie_langs.inp", {{3, {160, 40}}, {4, {-60, 40}}}, {{3, {160, 41}}, {4, {-60, 41}}}, 1e-4f},
      {"reflectie_dwars.inp", {{1, {60, -60}}, {4, {60, 100}}}, {{1, {60.1, -60}}, {4, {60.1, 100}}}, 0.03f},
  };
  for (const auto& g : gevallen) {
    EXPECT_LE(Verschil(Bereken(g.model, {30, 20}, {90, 20}, g.op), Bereken(g.model, {30, 20}, {90, 20}, g.naast)),
              g.tol)
        << g.model;
  }
}

// What a point's calculation keeps of the ends of its paths belongs to the
// model at hand. The source 1 cm east of the area's east edge (the model
// check's box finds the area there), its path running east, away from it:
// the path decides that it starts on hard ground, as when the edge lies 10 m
// further west, clear of the source. Computed right after that model, with
// the source and the point at the same places, the end is not taken as clear
// of the outline, which would give the area the check found.
TEST_F(Randen, EindenVanHetModelZelf) {
  const Punt bron{110.01, 60.0}, punt{150.0, 60.0};
  const Niveaus ver = Bereken("oost.inp", bron, punt, {{2, {100.0, 10.0}}, {3, {100.0, 110.0}}});
  const Niveaus op = Bereken("oost.inp", bron, punt);
  EXPECT_LT(Verschil(op, ver), 0.002f);
}

}  // namespace
