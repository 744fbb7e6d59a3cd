// A receiver or a source swept across the outline of an absorption area in
// 1 cm steps, from 10 cm inside to 10 cm outside, by the built program. A
// path's end near an outline lies on the side the path runs: within 2 cm of
// the outline its level is that of the end 10 cm away on that side, to the
// last printed digit, wherever the end stands in that margin.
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

// How far the end lies inside the outline, m; below 0 outside.
const std::vector<double> Stappen = {0.10, 0.09, 0.08,  0.07,  0.06,  0.05,  0.04,  0.03,
                                     0.02, 0.01, 0.005, 0,     -0.005, -0.01, -0.02, -0.03,
                                     -0.04, -0.05, -0.06, -0.07, -0.08, -0.09, -0.10};
constexpr double Marge = 0.02;       // an edge this near an end of the path is no crossing
constexpr double Tussenruimte = 200;  // between the copies of the layout, m

struct Punt {
  double x;
  double y;
};

// The layout of a sweep: a road of 0.6 m, so that one path of the receiver
// meets it, and the receiver. Every step gets a copy of it with an area
// below the line y = the step, so that the swept end at y = 0 lies the step
// inside the area.
struct Sweep {
  const char* naam;
  Punt weg1, weg2;
  Punt ontvanger;
  bool padNaarBinnen;  // the path runs from the swept end into the area
  // Largest difference, dB, of a step where the path really crosses the
  // outline (beyond the margin) from the end 10 cm away on the path's side.
  double verschil;
};

// The path of the receiver sweeps runs from the receiver at (0, 0) to the
// road 10 m below (into the area) or above it (out of it); that of the
// source sweeps from the road, at 45 degrees through (0, 0), to the receiver
// 20 m below or above.
//
// Beyond the margin the path itself changes; its day total then lies within
// the given difference of the end 10 cm away on the path's side. Receiver
// outside, road inside: the path now has a profile point, so the road's hard
// strip of 5 m counts (source zone 10 m: ground factor (5 - |d|) / 10
// instead of 1), a step of 0.75 dB, and 0.0025 dB more per cm of mean
// ground at the receiver: 0.77 dB at 10 cm. Receiver inside, road outside:
// the stretch d at the receiver absorbs (receiver zone factor d / 10 instead
// of 0), 0.026 dB at 10 cm. Source sweeps: the stretch |d| of the other
// ground at the source, 0.014 dB (path in) and 0.006 dB (path out) at 10 cm.
const std::vector<Sweep> Sweeps = {
    {"receiver, path into the area", {-0.3, -10}, {0.3, -10}, {0, 0}, true, 0.78},
    {"receiver, path out of the area", {-0.3, 10}, {0.3, 10}, {0, 0}, false, 0.03},
    {"source, path into the area", {-0.3, 0.3}, {0.3, -0.3}, {0, -20}, true, 0.015},
    {"source, path out of the area", {-0.3, 0.3}, {0.3, -0.3}, {0, 20}, false, 0.006},
};

std::string Getal(double v) {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%.3f", v);
  return tekst;
}

std::string Coordinaten(const std::vector<Punt>& punten, double dx) {
  std::string regel;
  for (const Punt& p : punten) {
    regel += (regel.empty() ? "" : ",") + Getal(p.x + dx) + "," + Getal(p.y) + ",0,0";
  }
  return regel;
}

// A model of copies of a layout, copy i shifted i * Tussenruimte along x,
// each with its own road, areas (on mean ground 0 %) and receiver i + 1;
// sources farther than 50 m count not, so no copy hears another.
class Kopieen {
 public:
  // An area: its absorbing share in percent and its closed outline.
  struct Gebied {
    int procent;
    std::vector<Punt> omtrek;
  };

  void Voeg(Punt weg1, Punt weg2, Punt ontvanger, const std::vector<Gebied>& gebieden) {
    const double dx = Tussenruimte * aantal++;
    const std::string nr = std::to_string(aantal);
    wegen += "<0>," + nr + ",weg,1,0,0,1,0\n<1>,1,600,0,0,0,85,0,0,0\n";
    wegen += Coordinaten({weg1, weg2}, dx) + "\n";
    for (const Gebied& g : gebieden) {
      absorptie += "<0>," + std::to_string(++aantalGebieden) + "," + std::to_string(g.procent) + "\n";
      absorptie += Coordinaten(g.omtrek, dx) + "\n";
    }
    ontvangers += "<0>," + nr + ",vrij veld,1,tuin,2,0,0,0,0,0,0,0,0,0,1,0\n";
    ontvangers += Coordinaten({ontvanger}, dx) + "\n";
  }

  std::string Model() const {
    return "Randen\nontvanger en bron bij de rand van een gebied\nstappen van 1 cm\nW\n" + wegen + absorptie +
           ontvangers + "STUURVARIABELEN\n<0>,1,1,0,0,50,1,0\n<1>,0,0,0,0,0,0,0,0,0,0,0,0,1,0\n";
  }

 private:
  int aantal = 0;
  int aantalGebieden = 0;
  std::string wegen = "WEGVAKKEN\n";
  std::string absorptie = "BODEMABSORPTIE\n";
  std::string ontvangers = "WAARNEEMPUNTEN\n";
};

Kopieen::Gebied Rechthoek(int procent, Punt van, Punt tot) {
  return {procent, {{van.x, van.y}, {van.x, tot.y}, {tot.x, tot.y}, {tot.x, van.y}, {van.x, van.y}}};
}

// Every sweep's every step: an area (100 %) below the line y = the step,
// so that the swept end at y = 0 lies the step inside it.
std::string Model() {
  Kopieen kopieen;
  for (const Sweep& s : Sweeps) {
    for (double d : Stappen) kopieen.Voeg(s.weg1, s.weg2, s.ontvanger, {Rechthoek(100, {-60, -60}, {60, d})});
  }
  return kopieen.Model();
}

// The levels of each receiver line (day totals and spectra of the four
// variants), without its numbers.
std::vector<std::vector<std::string>> Niveaus(const fs::path& wnh) {
  std::vector<std::string> regels;
  EXPECT_TRUE(platform::LeesAlleRegels(wnh.string(), regels));
  std::vector<std::vector<std::string>> niveaus;
  bool inSectie = false;
  for (const std::string& regel : regels) {
    if (regel.rfind("[", 0) == 0) inSectie = regel == "[KOP]   WAARNEEMPUNTEN";
    if (!inSectie || regel.empty() || regel[0] == '"' || regel[0] == '[') continue;
    std::vector<std::string> velden;
    std::size_t van = 0;
    for (std::size_t komma; (komma = regel.find(',', van)) != std::string::npos; van = komma + 1) {
      velden.push_back(regel.substr(van, komma - van));
    }
    velden.push_back(regel.substr(van));
    niveaus.emplace_back(velden.begin() + 8, velden.end());
  }
  return niveaus;
}

// The difference of the day totals, dB.
double Verschil(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return std::fabs(std::stod(a.at(0)) - std::stod(b.at(0)));
}

class Randen : public ::testing::Test {
 protected:
  void SetUp() override { map = testhulp::TijdelijkeMap("randen_"); }
  void TearDown() override { fs::remove_all(map); }
  fs::path map;
};

TEST_F(Randen, EenEindBijDeRandLigtAanDeKantVanHetPad) {
  testhulp::SchrijfBytes((map / "model.inv").string(), Model());
  ASSERT_EQ(testhulp::DraaiIn(map, "'" GALMKERN_KT1 "' model.inv /s </dev/null >uit 2>fout"), 0)
      << testhulp::LeesBytes((map / "fout").string());
  const auto niveaus = Niveaus(map / "model.wnh");
  const std::size_t n = Stappen.size();
  ASSERT_EQ(niveaus.size(), Sweeps.size() * n);
  for (std::size_t s = 0; s < Sweeps.size(); ++s) {
    const Sweep& sweep = Sweeps[s];
    const std::size_t eerste = s * n;
    const auto& referentie = niveaus[sweep.padNaarBinnen ? eerste : eerste + n - 1];
    for (std::size_t k = 0; k < n; ++k) {
      SCOPED_TRACE(std::string(sweep.naam) + ", end " + Getal(Stappen[k]) + " m inside");
      const double overkant = sweep.padNaarBinnen ? -Stappen[k] : Stappen[k];
      if (overkant < Marge - 1e-9) {
        EXPECT_EQ(niveaus[eerste + k], referentie);
      } else {
        EXPECT_LE(Verschil(niveaus[eerste + k], referentie), sweep.verschil);
      }
    }
  }
}

// Layouts with two absorption areas, each in both listings, and a model
// with one area (or two that neither nest nor overlap) that gives the same
// ground along the path: every model of a case prints the same levels, to
// the last digit. The road of 0.6 m lies at the origin, on mean ground 0 %;
// outer areas 50 %, inner ones 100 %.
struct Gelijken {
  const char* naam;
  Punt weg1, weg2;
  Punt ontvanger;
  std::vector<std::vector<Kopieen::Gebied>> modellen;
};

const Kopieen::Gebied Buiten = Rechthoek(50, {-60, -60}, {60, 30});
const Kopieen::Gebied Binnen = Rechthoek(100, {-10, -10}, {10, 10});
const Kopieen::Gebied BinnenTotDeRand = Rechthoek(100, {-10, -10}, {10, 30});
const Kopieen::Gebied BuitenVanafDeRand = Rechthoek(50, {-60, 10}, {60, 60});
const Kopieen::Gebied BinnenVanafDeRand = Rechthoek(100, {-10, 10}, {10, 30});
const Kopieen::Gebied West = Rechthoek(100, {-30, -60}, {0, 60});
const Kopieen::Gebied Oost = Rechthoek(50, {0, -60}, {30, 60});
const Kopieen::Gebied Noord = Rechthoek(100, {-60, 0}, {60, 30});
const Kopieen::Gebied Zuid = Rechthoek(50, {-60, -30}, {60, 0});

const std::vector<Gelijken> GelijkeModellen = {
    // The source inside the inner area, the path north to the receiver at
    // y = 40: inner factor to y = 10, outer to y = 30, mean ground beyond;
    // the same as the inner area beside a band of 50 % from y = 10 to 30.
    {"nested, the path leaves the inner area first", {-0.3, 0}, {0.3, 0}, {0, 40},
     {{Buiten, Binnen}, {Binnen, Buiten}, {Binnen, Rechthoek(50, {-60, 10}, {60, 30})}}},
    // Both areas left at y = 30: the inner one holds up to there.
    {"nested, both left at one point", {-0.3, 0}, {0.3, 0}, {0, 40},
     {{Buiten, BinnenTotDeRand}, {BinnenTotDeRand, Buiten}, {BinnenTotDeRand}}},
    // The receiver at y = 20 inside both, the path entering both at y = 10:
    // the inner one holds from there.
    {"nested, both entered at one point", {-0.3, 0}, {0.3, 0}, {0, 20},
     {{BuitenVanafDeRand, BinnenVanafDeRand}, {BinnenVanafDeRand, BuitenVanafDeRand}, {BinnenVanafDeRand}}},
    // The source on the edge x = 0 that two areas share (the road crosses
    // it at 45 degrees): the path takes the area it runs into.
    {"adjacent, the path runs west", {-0.3, 0.3}, {0.3, -0.3}, {-40, 0}, {{West, Oost}, {Oost, West}, {West}}},
    {"adjacent, the path runs east", {-0.3, 0.3}, {0.3, -0.3}, {40, 0}, {{West, Oost}, {Oost, West}, {Oost}}},
    {"adjacent, the path runs north", {-0.3, 0.3}, {0.3, -0.3}, {0, 40}, {{Noord, Zuid}, {Zuid, Noord}, {Noord}}},
    {"adjacent, the path runs south", {-0.3, 0.3}, {0.3, -0.3}, {0, -40}, {{Noord, Zuid}, {Zuid, Noord}, {Zuid}}},
};

TEST_F(Randen, TweeGebiedenGevenDeGrondVanHetPadWelkEerstStaat) {
  Kopieen kopieen;
  for (const Gelijken& g : GelijkeModellen) {
    for (const auto& gebieden : g.modellen) kopieen.Voeg(g.weg1, g.weg2, g.ontvanger, gebieden);
  }
  testhulp::SchrijfBytes((map / "model.inv").string(), kopieen.Model());
  ASSERT_EQ(testhulp::DraaiIn(map, "'" GALMKERN_KT1 "' model.inv /s </dev/null >uit 2>fout"), 0)
      << testhulp::LeesBytes((map / "fout").string());
  const auto niveaus = Niveaus(map / "model.wnh");
  std::size_t k = 0;
  for (const Gelijken& g : GelijkeModellen) {
    const std::size_t n = g.modellen.size();
    ASSERT_LE(k + n, niveaus.size());
    for (std::size_t m = 0; m + 1 < n; ++m) EXPECT_EQ(niveaus[k + m], niveaus[k + n - 1]) << g.naam << ", model " << m;
    k += n;
  }
  EXPECT_EQ(k, niveaus.size());
}

}  // namespace
