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
#include <map>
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

// Models that still change when turned, each with the fault that turns them:
// the areas decided along the path (those faults are mended elsewhere).
const std::map<std::string, std::string> kVerontschuldigd = {};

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

std::string Knoop(int nr, long x, long y) {
  char kop[8];
  std::snprintf(kop, sizeof kop, "%6d", nr);
  return kop + draaitest::CoordinaatTekst(x) + draaitest::CoordinaatTekst(y) + "      0.00      0.00\n";
}

// A site of 41 x 42 m: one building 10 m high, a source 2 m high south of
// it, a receiver 5 m high north of it, every node at a whole centimetre
// drawn from the series; reflections on in every other site.
std::string EenGebouw(int zaad) {
  Reeks r(static_cast<std::uint64_t>(zaad));
  const long x1 = r.Tussen(200, 2800), x2 = x1 + r.Tussen(300, 1200);
  const long y1 = r.Tussen(400, 2400), y2 = y1 + r.Tussen(300, 1200);
  std::string m = "Gegenereerd terrein\nEen gebouw\nTussen bron en waarneempunt\nVERSIE\n8\nCOORDINATEN\n";
  m += Knoop(1, x1, y1) + Knoop(2, x1, y2) + Knoop(3, x2, y2) + Knoop(4, x2, y1);
  m += Knoop(5, r.Tussen(150, 4000), r.Tussen(150, y1 - 100));
  m += Knoop(6, r.Tussen(150, 4000), r.Tussen(y2 + 100, 4100));
  m += Knoop(7, 100, 100) + Knoop(8, 4100, 4200);
  m += "GEBOUWEN\n" + Record("     1     2     3     4              80  80  80  80          10.0  10.0  10.0  10.0", "GEB1");
  m += "BRONNEN\n" + Record("     5   0  Bron 1                 100     0     0 1 0 0  2.00", "BRN1");
  m += "   0 360   90.0   90.0   90.0   90.0   90.0   90.0   90.0   90.0   90.0\n";
  m += "WAARNEEMPUNTEN\n" + Record("     6   1  Wnp 1                  5.0", "WNP1");
  m += "STUURVARIABELEN\n";
  m += std::string("   ") + (zaad % 2 ? "1" : "0") + "   0   1   1   0   0   1   0   0   0       0       0       0       0   1   0\n";
  m += "   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0     6     0     0\nEND\n";
  return m;
}

constexpr int kGegenereerd = 60;

struct Model {
  std::string naam, tekst;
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
  for (int z = 1; z <= kGegenereerd; ++z) modellen.push_back({"gegenereerd " + std::to_string(z), EenGebouw(z)});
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

TEST(Draaien, ElkNiveauBlijftBijDraaienEnSpiegelen) {
  const auto modellen = Modellen();
  const std::size_t nv = std::size(kVarianten) + 1;
  std::vector<Uitkomst> uitkomsten(modellen.size() * nv);
  std::vector<std::string> teksten(modellen.size() * nv);
  for (std::size_t m = 0; m < modellen.size(); ++m) {
    teksten[m * nv] = modellen[m].tekst;
    for (std::size_t v = 1; v < nv; ++v) {
      const Variant& var = kVarianten[v - 1];
      teksten[m * nv + v] = draaitest::DraaiModel(modellen[m].tekst, var.kwartslagen, var.spiegel).value_or("");
    }
  }
  NaastElkaar(teksten.size(), [&](std::size_t i) {
    if (!teksten[i].empty()) uitkomsten[i] = Reken(teksten[i]);
  });
  int vergeleken = 0;
  for (std::size_t m = 0; m < modellen.size(); ++m) {
    const Uitkomst& basis = uitkomsten[m * nv];
    if (basis.code != 0 || basis.rijen.empty()) continue;
    ++vergeleken;
    const auto excuus = kVerontschuldigd.find(modellen[m].naam);
    for (std::size_t v = 1; v < nv; ++v) {
      const Variant& var = kVarianten[v - 1];
      SCOPED_TRACE(modellen[m].naam + ": " + std::to_string(90 * var.kwartslagen) + " degrees" +
                   (var.spiegel ? ", mirrored" : ""));
      ASSERT_FALSE(teksten[m * nv + v].empty());
      const std::string verschil = Verschil(basis, uitkomsten[m * nv + v]);
      if (excuus == kVerontschuldigd.end()) {
        EXPECT_EQ(verschil, "");
      }
    }
  }
  EXPECT_GT(vergeleken, kGegenereerd);
}

}  // namespace
