// Small models of the traffic core, run by the built program: a half-line
// along a facade runs ahead of the receiver whichever way the model is
// turned, a road end across 0 degrees gets its share, and each piece of a
// driving line is counted once however it is drawn and wherever its ends lie
// against the half-lines. The sweeps in 1 mm steps are scripts/zwaai.py; a
// few of their steps stand here. With every receiver 40 m up and a source
// limit of 400 m every source lies within 10 (hs + hr) of the receiver,
// where the meteo term (tied to compass directions) is 0, so a turned model
// must print what the unturned one prints.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "tests/proces_hulp.h"

namespace fs = std::filesystem;

namespace {

struct Punt {
  double x;
  double y;
};

struct Ontvanger {
  Punt p;
  int tiepe;  // 0 on a facade, 1 free field
  std::vector<double> hoogten;
};

struct Indeling {
  std::vector<std::vector<Punt>> wegen;
  std::vector<Punt> blok;  // a built-up area, closed, or none
  double blokhoogte = 0;
  std::vector<Ontvanger> ontvangers;
  int bronafstand = 0;  // 0: no limit
  std::vector<std::vector<Punt>> schermen;  // absorbing, 10 m high
};

// p turned by a quarter turn `kwart` times about the origin: exact, as a
// user turns a model by changing signs and swapping x and y.
Punt Gedraaid(Punt p, int kwart) {
  for (int i = 0; i < kwart; ++i) p = {-p.y, p.x};
  return p;
}

std::string Getal(double v) {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%.4f", v);
  return tekst;
}

std::string Coordinaten(const std::vector<Punt>& punten, int kwart, const std::string& z) {
  std::string regel;
  for (const Punt& p : punten) {
    const Punt q = Gedraaid(p, kwart);
    regel += (regel.empty() ? "" : ",") + Getal(q.x) + "," + Getal(q.y) + "," + z + ",0";
  }
  return regel + "\n";
}

std::string Model(const Indeling& m, int kwart) {
  std::string tekst = "Halflijnen\nt\nt\nW\nWEGVAKKEN\n";
  for (std::size_t i = 0; i < m.wegen.size(); ++i) {
    tekst += "<0>," + std::to_string(i + 1) + ",weg,1,0,0,1,0\n<1>,1,6000,300,200,50,80,80,70,80\n";
    tekst += Coordinaten(m.wegen[i], kwart, "0");
  }
  if (!m.blok.empty()) tekst += "BEBOUWING\n<0>,1,0\n" + Coordinaten(m.blok, kwart, Getal(m.blokhoogte));
  if (!m.schermen.empty()) tekst += "SCHERMEN\n";
  for (std::size_t i = 0; i < m.schermen.size(); ++i) {
    // No reflection on either face, no tilt, 10 m in the first variant.
    tekst += "<0>," + std::to_string(i + 1) + ",0,0,0,0,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
    tekst += Coordinaten(m.schermen[i], kwart, "0");
  }
  tekst += "WAARNEEMPUNTEN\n";
  for (std::size_t i = 0; i < m.ontvangers.size(); ++i) {
    const Ontvanger& o = m.ontvangers[i];
    std::string hoogten;
    for (std::size_t k = 0; k < 10; ++k) hoogten += "," + (k < o.hoogten.size() ? Getal(o.hoogten[k]) : "0");
    tekst += "<0>," + std::to_string(i + 1) + ",p," + std::to_string(o.tiepe) + ",x" + hoogten + ",0,0\n";
    tekst += Coordinaten({o.p}, kwart, "0");
  }
  return tekst + "STUURVARIABELEN\n<0>,0,1,0,0," + std::to_string(m.bronafstand) + ",1,0\n";
}

// Laeq_eo_ep_p1 of every receiver line, in order.
std::vector<double> Niveaus(const Indeling& m, int kwart) {
  const fs::path map = testhulp::TijdelijkeMap("halflijnen_");
  testhulp::SchrijfBytes((map / "model.inv").string(), Model(m, kwart));
  EXPECT_EQ(testhulp::DraaiIn(map, "'" GALMKERN_KT1 "' model.inv /s </dev/null >uit 2>fout"), 0);
  std::vector<std::string> regels;
  EXPECT_TRUE(platform::LeesAlleRegels((map / "model.wnh").string(), regels));
  fs::remove_all(map);
  std::vector<double> niveaus;
  bool inSectie = false;
  for (const std::string& regel : regels) {
    if (regel.rfind("[", 0) == 0) inSectie = regel == "[KOP]   WAARNEEMPUNTEN";
    if (!inSectie || regel.empty() || regel[0] == '"' || regel[0] == '[') continue;
    std::size_t van = 0;
    for (int veld = 0; veld < 8; ++veld) van = regel.find(',', van) + 1;
    niveaus.push_back(std::stod(regel.substr(van)));
  }
  return niveaus;
}

// A facade receiver on the south-west face of a block; its face runs at
// 137.86 degrees, so its last half-line (318 degrees) runs 0.14 degrees into
// the block ahead of it, where it meets nothing. The road lies behind the
// receiver along the face, 0.41 degrees in front of the face's plane,
// between the face and its first half-line (140 degrees): no sector holds
// it, and every turn prints -999. Traced backward, the unturned model heard
// the road (43 dB) and the half turn did not.
const Indeling LangsDeGevel{{{{26.40, 191.80}, {256.40, 191.80}}},
                            {{169.61, 64.04}, {162.17, 70.77}, {171.73, 81.35}, {179.17, 74.62}, {169.61, 64.04}},
                            50,
                            {{{167.51, 65.46}, 0, {40, 41}}},
                            400,
                            {}};

TEST(Halflijnen, LangsDeGevelNietAchteruit) {
  for (int kwart = 0; kwart < 4; ++kwart) {
    EXPECT_EQ(Niveaus(LangsDeGevel, kwart), (std::vector<double>{-999, -999})) << kwart << " kwart";
  }
}

// A facade receiver on the west face (x = 0) of a block: the last half-line
// of its face runs south along the face, the line it starts on, through a
// screen across that line at y = -20 to a road of 1 m across it at y = -60,
// which no other half-line meets. Ahead of the receiver on its start line,
// the screen is an obstacle of the trace in every turn (it was only where
// the face ran along x; a face along y dropped the half-line: -999).
TEST(Halflijnen, SchermLangsDeGevelInElkeDraaiing) {
  const Indeling m{{{{-0.5, -60}, {0.5, -60}}},
                   {{0, 0}, {0, 40}, {20, 40}, {20, 0}, {0, 0}},
                   50,
                   {{{-0.3, 20}, 0, {40}}},
                   400,
                   {{{-5, -20}, {5, -20}}}};
  const std::vector<double> ongedraaid = Niveaus(m, 0);
  ASSERT_EQ(ongedraaid.size(), 1U);
  EXPECT_GT(ongedraaid[0], 0);
  for (int kwart = 1; kwart < 4; ++kwart) EXPECT_NEAR(Niveaus(m, kwart).at(0), ongedraaid[0], 0.005) << kwart;
}

// A road from (60, -0.4) to (60, 25) seen from the origin: its end lies at
// 359.62 degrees, 0.38 short of the half-line at 0, whose sector holds
// 0.38 + 1 degrees of it in every turn (not the whole sector unturned).
TEST(Halflijnen, WegeindOver0Graden) {
  const Indeling m{{{{60, -0.4}, {60, 25}}}, {}, 0, {{{0, 0}, 1, {40}}}, 400, {}};
  const std::vector<double> ongedraaid = Niveaus(m, 0);
  ASSERT_EQ(ongedraaid.size(), 1U);
  for (int kwart = 1; kwart < 4; ++kwart) EXPECT_NEAR(Niveaus(m, kwart).at(0), ongedraaid[0], 0.005) << kwart;
}

// Receivers at (x, 0), 1.5 m, for each x given.
std::vector<Ontvanger> Rij(const std::vector<double>& xs) {
  std::vector<Ontvanger> rij;
  for (double x : xs) rij.push_back({{x, 0}, 1, {1.5}});
  return rij;
}

struct Telgeval {
  const char* naam;
  std::vector<Punt> weg;
  std::vector<double> xs;      // receivers
  std::vector<Punt> vergelijk;  // the same road drawn otherwise, or none
  double grens;                 // dB between the receivers, or against the other drawing
};

class EenKeerGeteld : public ::testing::TestWithParam<Telgeval> {};

TEST_P(EenKeerGeteld, Stappen) {
  const Telgeval& g = GetParam();
  const std::vector<double> a = Niveaus({{g.weg}, {}, 0, Rij(g.xs), 0, {}}, 0);
  ASSERT_EQ(a.size(), g.xs.size());
  if (!g.vergelijk.empty()) {
    const std::vector<double> b = Niveaus({{g.vergelijk}, {}, 0, Rij(g.xs), 0, {}}, 0);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b.at(i), g.grens) << g.xs[i];
    return;
  }
  for (std::size_t i = 1; i < a.size(); ++i) EXPECT_NEAR(a[i], a[i - 1], g.grens) << g.xs[i];
}

std::vector<Punt> FijnGetekend() {
  std::vector<Punt> weg;
  for (int i = 0; i <= 200; ++i) weg.push_back({-50 + 0.5 * i, -20});
  return weg;
}

INSTANTIATE_TEST_SUITE_P(
    Wegen, EenKeerGeteld,
    ::testing::Values(
        // y = -20 drawn with a point every 0.5 m prints what its two ends
        // print, with a point on the half-line at 270 degrees, 1 cm and
        // 5.8 cm beside it (the neighbouring segments were counted twice:
        // 0.41 dB more).
        Telgeval{"puntOpHalflijn", FijnGetekend(), {0, 0.001, 0.01, 0.058}, {{-50, -20}, {50, -20}}, 0.02},
        // A 3 cm road 5 m away, its end 1.1 and 1.0 cm from the half-line
        // at 270 degrees (at 1.0 cm it was also found by the half-line:
        // twice, +4.26 dB).
        Telgeval{"kortEindBijHalflijn", {{-0.04, -5}, {-0.01, -5}}, {0.001, 0, -0.001, -0.01}, {}, 0.05},
        // A 1 m road 5 m away whose west end lies 1.46, 0.96 and 0.46 cm
        // short of the half-line at 268 degrees (within 1 cm its crossing
        // beyond the end took a degree the next sector holds: +0.4 dB).
        Telgeval{"wegeindBijHalflijn", {{-0.1746, -5}, {0.8254, -5}}, {-0.0146, -0.0096, -0.0046, 0.0054}, {}, 0.05}),
    [](const ::testing::TestParamInfo<Telgeval>& info) { return info.param.naam; });

}  // namespace
