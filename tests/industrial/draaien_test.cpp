// A model turned by a quarter, a half or three quarters of a full turn, or
// mirrored, in whole centimetres, gives the levels of the model itself: every
// level of every receiver row of ".WNH" within 0.05 dB. Run over every
// industrial fixture and example without a grid (a grid's points lie along
// the axes) and without a directional source (its sectors keep their compass
// directions), and over generated sites of one building between a source
// and a receiver. The runs are processes of the built core, side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/bestand_hulp.h"
#include "tests/industrial/draai_hulp.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMarge = 0.05;  // dB
constexpr int kGelijktijdig = 6;

struct Variant {
  int kwartslagen;
  bool spiegel;
};
constexpr Variant kVarianten[] = {{1, false}, {2, false}, {3, false}, {0, true}};

// The lines of a model's block, record by record; empty when it has none.
std::vector<std::string> Blok(const std::string& model, const std::string& naam) {
  std::istringstream in(model);
  std::vector<std::string> regels;
  std::string regel, blok;
  while (std::getline(in, regel)) {
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    if (draaitest::IsBloknaam(regel)) {
      blok = regel.substr(0, regel.find(' '));
    } else if (blok == naam) {
      regels.push_back(regel);
    }
  }
  return regels;
}

// A sub-source whose sector is not the full circle, or not the one from 0,
// radiates by compass direction.
bool HeeftRichtbron(const std::string& model) {
  const auto regels = Blok(model, "BRONNEN");
  for (std::size_t i = 0; i < regels.size(); ++i) {
    double n = 0.0;
    if (regels[i].size() < 52 || !draaitest::LeesGetal(regels[i].substr(50, 2), n)) continue;
    for (int k = 1; k <= static_cast<int>(n) && i + 1 < regels.size(); ++k) {
      const std::string& s = regels[++i];
      double richting = 0.0, hoek = 0.0;
      if (s.size() < 8 || !draaitest::LeesGetal(s.substr(0, 4), richting) ||
          !draaitest::LeesGetal(s.substr(4, 4), hoek) || richting != 0.0 || hoek != 360.0)
        return true;
    }
  }
  return false;
}

bool Draaibaar(const std::string& model) {
  return Blok(model, "RASTERS").empty() && !HeeftRichtbron(model);
}

// The fields of every receiver row of a ".WNH" text.
using Rijen = std::vector<std::vector<std::string>>;
Rijen WnhRijen(const std::string& wnh) {
  Rijen rijen;
  std::istringstream in(wnh);
  std::string regel;
  while (std::getline(in, regel)) {
    const auto eerste = regel.find_first_not_of(' ');
    if (eerste == std::string::npos || !std::isdigit(static_cast<unsigned char>(regel[eerste]))) continue;
    std::vector<std::string> velden;
    std::istringstream r(regel);
    for (std::string v; std::getline(r, v, ',');) velden.push_back(v);
    if (velden.size() > 1) rijen.push_back(velden);
  }
  return rijen;
}

// One run of the core on the model text in a directory of its own: its exit
// code and its receiver rows.
struct Uitkomst {
  int code = -1;
  Rijen rijen;
};

Uitkomst Reken(const std::string& model) {
  const fs::path map = testhulp::TijdelijkeMap("draaien_");
  std::ofstream(map / "model.inp", std::ios::binary) << model;
  Uitkomst u;
  u.code = draaitest::DraaiKern(map, "model.inp");
  u.rijen = WnhRijen(testhulp::LeesBytes((map / "model.WNH").string()));
  fs::remove_all(map);
  return u;
}

// Where the turned rows leave the unturned ones: empty when every field
// agrees, a number within kMarge.
std::string Verschil(const Uitkomst& a, const Uitkomst& b) {
  if (a.code != b.code) return "exit code " + std::to_string(a.code) + " against " + std::to_string(b.code);
  if (a.rijen.size() != b.rijen.size()) return "rows " + std::to_string(a.rijen.size()) + " against " + std::to_string(b.rijen.size());
  for (std::size_t i = 0; i < a.rijen.size(); ++i) {
    const auto& ra = a.rijen[i];
    const auto& rb = b.rijen[i];
    if (ra.size() != rb.size()) return "fields of row " + std::to_string(i + 1);
    for (std::size_t j = 0; j < ra.size(); ++j) {
      double x = 0.0, y = 0.0;
      const bool getallen = draaitest::LeesGetal(ra[j], x) && draaitest::LeesGetal(rb[j], y);
      if (getallen ? std::fabs(x - y) <= kMarge : ra[j] == rb[j]) continue;
      return "row " + std::to_string(i + 1) + " field " + std::to_string(j + 1) + ": " + ra[j] + " against " + rb[j];
    }
  }
  return "";
}

// A small pseudo-random series of its own, the same on every machine.
class Reeks {
 public:
  explicit Reeks(std::uint64_t zaad) : s_(zaad * 0x9E3779B97F4A7C15ULL + 1) {}
  long Tussen(long van, long tot) {
    s_ = s_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return van + static_cast<long>((s_ >> 33) % static_cast<std::uint64_t>(tot - van));
  }

 private:
  std::uint64_t s_;
};

std::string Record(const std::string& tekst, const std::string& kenmerk) {
  return testhulp::Tot(testhulp::Tot(tekst, 120) + kenmerk, 130) + "\n";
}

std::string Knoop(int nr, long x, long y, const char* z = "0.00") {
  char regel[80];
  std::snprintf(regel, sizeof regel, "%6d%s%s%10s      0.00\n", nr, draaitest::CoordinaatTekst(x).c_str(),
                draaitest::CoordinaatTekst(y).c_str(), z);
  return regel;
}

constexpr long kMeter = 100;  // cm

// The kinds of generated site: one obstacle on whole metres in a frame of
// 42 x 43 m, whose blocks are 1 m square, so its sides lie on block edges.
enum class Soort { kGebouw, kWijk, kBebouwing };

// A rectangle (x1, y1)-(x2, y2) of whole metres, in cm.
struct Rechthoek {
  long x1, y1, x2, y2;
};

// A point 1 to 8 m outside side `zijde` (0 west, 1 east, 2 south, 3
// north) of the rectangle, beside that side, in whole cm.
std::pair<long, long> Buiten(Reeks& r, const Rechthoek& h, int zijde) {
  const long af = r.Tussen(kMeter, 8 * kMeter);
  const long langsX = r.Tussen(h.x1, h.x2), langsY = r.Tussen(h.y1, h.y2);
  switch (zijde) {
    case 0:
      return {h.x1 - af, langsY};
    case 1:
      return {h.x2 + af, langsY};
    case 2:
      return {langsX, h.y1 - af};
    default:
      return {langsX, h.y2 + af};
  }
}

// A generated site: a building 10 m high with the source 2 m high south of
// it and the receiver 5 m high north of it (reflections on in every other
// site), or a district or built-up area 8 m high with the source and the
// receiver on one side of it, reflections on. Every node at a whole
// centimetre drawn from the series.
std::string Terrein(Soort soort, int zaad) {
  Reeks r(static_cast<std::uint64_t>(zaad) * 3 + static_cast<std::uint64_t>(soort));
  Rechthoek h{};
  h.x1 = kMeter * r.Tussen(10, 28);
  h.x2 = h.x1 + kMeter * r.Tussen(3, 12);
  h.y1 = kMeter * r.Tussen(10, 24);
  h.y2 = h.y1 + kMeter * r.Tussen(3, 12);
  const bool gebouw = soort == Soort::kGebouw;
  const char* z = gebouw ? "0.00" : "8.00";
  std::string m = "Gegenereerd terrein\nEen object\nBron en waarneempunt\nVERSIE\n8\nCOORDINATEN\n";
  m += Knoop(1, h.x1, h.y1, z) + Knoop(2, h.x1, h.y2, z) + Knoop(3, h.x2, h.y2, z) + Knoop(4, h.x2, h.y1, z);
  const int zijde = static_cast<int>(r.Tussen(0, 4));
  const auto bron = gebouw ? std::pair{r.Tussen(150, 4000), r.Tussen(150, h.y1 - kMeter)} : Buiten(r, h, zijde);
  const auto punt = gebouw ? std::pair{r.Tussen(150, 4000), r.Tussen(h.y2 + kMeter, 4100)} : Buiten(r, h, zijde);
  m += Knoop(5, bron.first, bron.second) + Knoop(6, punt.first, punt.second);
  m += Knoop(7, kMeter, kMeter) + Knoop(8, 41 * kMeter, 42 * kMeter);
  switch (soort) {
    case Soort::kGebouw:
      m += "GEBOUWEN\n" + Record("     1     2     3     4              80  80  80  80          10.0  10.0  10.0  10.0", "GEB1");
      break;
    case Soort::kWijk:
      m += "WIJKEN\n" + Record("     1     2     3     4     1        40  80   9.3", "WYK1");
      break;
    case Soort::kBebouwing:
      m += "BEBOUWING\n" + Record("     1     2     3     4     1            80", "BEB1");
      break;
  }
  m += "BRONNEN\n" + Record(std::string("     5   0  Bron 1                 100     0     0 1 0 0  ") + (gebouw ? "2.00" : "1.00"), "BRN1");
  m += "   0 360   90.0   90.0   90.0   90.0   90.0   90.0   90.0   90.0   90.0\n";
  m += "WAARNEEMPUNTEN\n" + Record("     6   1  Wnp 1                  5.0", "WNP1");
  m += "STUURVARIABELEN\n";
  m += std::string("   ") + (gebouw && zaad % 2 == 0 ? "0" : "1") +
       "   0   1   1   0   0   1   0   0   0       0       0       0       0   1   0\n";
  m += "   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0     6     0     0\nEND\n";
  return m;
}


// The generated sites of each kind. A building side on a block edge loses
// its crossing by a rounding error in a few turns of one site in fifteen; a
// facade of a district or built-up area faces west in some turn of every
// site.
struct Gegenereerd {
  Soort soort;
  const char* naam;
  int aantal;
};
constexpr Gegenereerd kGegenereerd[] = {
    {Soort::kGebouw, "gebouw", 100}, {Soort::kWijk, "wijk", 20}, {Soort::kBebouwing, "bebouwing", 20}};

struct Model {
  std::string naam, tekst;
  bool gegenereerd = false;  // a site that runs; a fixture may be made to fail
};

std::vector<Model> Modellen() {
  std::vector<Model> modellen;
  const fs::path fixtures = FIXTURE_DIR;
  for (const fs::path& map : {fixtures / "industrie", fixtures.parent_path().parent_path() / "examples"}) {
    for (const auto& e : fs::recursive_directory_iterator(map)) {
      if (e.path().extension() != ".inp") continue;
      const std::string tekst = testhulp::LeesBytes(e.path().string());
      if (Draaibaar(tekst)) modellen.push_back({fs::relative(e.path(), map).string(), tekst});
    }
  }
  for (const auto& [soort, naam, aantal] : kGegenereerd)
    for (int z = 1; z <= aantal; ++z)
      modellen.push_back({std::string("gegenereerd: ") + naam + " " + std::to_string(z), Terrein(soort, z), true});
  std::sort(modellen.begin(), modellen.end(), [](const Model& a, const Model& b) { return a.naam < b.naam; });
  return modellen;
}

// Runs f(0..n-1) on kGelijktijdig threads.
template <class F>
void NaastElkaar(std::size_t n, F f) {
  std::atomic<std::size_t> volgende{0};
  std::vector<std::thread> draden;
  for (int t = 0; t < kGelijktijdig; ++t)
    draden.emplace_back([&] {
      for (std::size_t i; (i = volgende++) < n;) f(i);
    });
  for (auto& d : draden) d.join();
}

// The texts of a model and its turned and mirrored variants, as
// kVarianten lists them, each run.
std::vector<Uitkomst> RekenVarianten(const std::vector<Model>& modellen) {
  std::vector<std::string> teksten;
  for (const Model& m : modellen) {
    teksten.push_back(m.tekst);
    for (const Variant& v : kVarianten) teksten.push_back(draaitest::DraaiModel(m.tekst, v.kwartslagen, v.spiegel).value_or(""));
  }
  std::vector<Uitkomst> uitkomsten(teksten.size());
  NaastElkaar(teksten.size(), [&](std::size_t i) {
    if (!teksten[i].empty()) uitkomsten[i] = Reken(teksten[i]);
  });
  return uitkomsten;
}

constexpr std::size_t kPerModel = std::size(kVarianten) + 1;

std::string Stand(std::size_t v) {
  if (v == 0) return "as given";
  const Variant& var = kVarianten[v - 1];
  return std::to_string(90 * var.kwartslagen) + " degrees" + (var.spiegel ? ", mirrored" : "");
}

TEST(Draaien, ElkNiveauBlijftBijDraaienEnSpiegelen) {
  const auto modellen = Modellen();
  const auto uitkomsten = RekenVarianten(modellen);
  for (std::size_t m = 0; m < modellen.size(); ++m) {
    const Uitkomst& basis = uitkomsten[m * kPerModel];
    if (modellen[m].gegenereerd) {
      EXPECT_EQ(basis.code, 0) << modellen[m].naam;
      EXPECT_FALSE(basis.rijen.empty()) << modellen[m].naam;
    }
    if (basis.code != 0 || basis.rijen.empty()) continue;
    for (std::size_t v = 1; v < kPerModel; ++v) {
      SCOPED_TRACE(modellen[m].naam + ": " + Stand(v));
      EXPECT_EQ(Verschil(basis, uitkomsten[m * kPerModel + v]), "");
    }
  }
}

// The day level (Laeq, group 1) of the first receiver row, as printed, in
// every variant:
// - niveau/blokrand.inp: building (16, 20)-(28, 28), 10 m high, between a
//   source at (11.77, 6.96) and a receiver at (21.34, 33.71), in a frame of
//   1 m blocks: its west and east sides lie on block edges, and both screen
//   in every turn, as they do as given.
// - niveau/wijkgevel_reflectie.inp: a district (10, 10)-(30, 30) with facades
//   8 m high, source and receiver west of it: the reflection on its west
//   facade counts as it does on a facade facing any other way.
TEST(Draaien, ModellenVanDeRandgevallen) {
  const std::pair<const char*, const char*> gevallen[] = {
      {"niveau/blokrand.inp", "52.22"},
      {"niveau/wijkgevel_reflectie.inp", "72.61"},
  };
  std::vector<Model> modellen;
  for (const auto& [naam, niveau] : gevallen)
    modellen.push_back({naam, testhulp::LeesBytes(std::string(FIXTURE_DIR) + "/industrie/" + naam)});
  const auto uitkomsten = RekenVarianten(modellen);
  for (std::size_t m = 0; m < modellen.size(); ++m) {
    for (std::size_t v = 0; v < kPerModel; ++v) {
      SCOPED_TRACE(modellen[m].naam + ": " + Stand(v));
      const Uitkomst& u = uitkomsten[m * kPerModel + v];
      ASSERT_EQ(u.code, 0);
      ASSERT_FALSE(u.rijen.empty());
      ASSERT_GT(u.rijen[0].size(), 7u);
      EXPECT_EQ(u.rijen[0][7], std::string("  ") + gevallen[m].second);
    }
  }
}

}  // namespace
