// Runs of the industrial core one after another in one process, as the fuzz
// target makes them: a run leaves nothing to the next, whatever way it ended,
// so that every run writes the files and the exit code that the program run
// alone on its model writes.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "industrial/engine/run/Zediv.h"
#include "industrial/model/run/onderbreking.h"
#include "tests/bestand_hulp.h"
#include "tests/industrial/draai_hulp.h"

namespace {

namespace fs = std::filesystem;

// The console of the program run alone; no file of the run.
const char* const kConsole[] = {"stdout.txt", "stderr.txt"};

// What a run leaves: its exit code and every file of its directory, dates
// and times masked (they differ from run to run).
struct Uitkomst {
  int code = -1;
  std::map<std::string, std::string> bestanden;
};

std::map<std::string, std::string> Bestanden(const fs::path& map) {
  static const std::regex tijd(R"(\d\d-\d\d-\d{4}|\d\d:\d\d:\d\d)");
  std::map<std::string, std::string> bestanden;
  for (const auto& e : fs::directory_iterator(map)) {
    const std::string naam = e.path().filename().string();
    if (naam != kConsole[0] && naam != kConsole[1])
      bestanden[naam] = std::regex_replace(testhulp::LeesBytes(e.path()), tijd, "*");
  }
  return bestanden;
}

// A model of the project (a path from its folder); with `draden` the thread
// limit of its control record (columns 73-76) set to it.
struct Model {
  std::string pad;
  int draden = 0;
};

std::ostream& operator<<(std::ostream& os, const Model& m) { return os << m.pad << " (" << m.draden << ")"; }

std::string Modeltekst(const Model& m) {
  std::string tekst = testhulp::LeesBytes(fs::path(FIXTURE_DIR).parent_path().parent_path() / m.pad);
  if (m.draden == 0) return tekst;
  constexpr std::size_t kLimiet = 72, kBreedte = 4;
  const std::size_t begin = tekst.find('\n', tekst.find("STUURVARIABELEN")) + 1;
  const std::size_t eind = tekst.find('\n', begin);
  std::string regel = tekst.substr(begin, eind - begin);
  regel.resize(std::max(regel.size(), kLimiet + kBreedte), ' ');
  const std::string limiet = std::to_string(m.draden);
  regel.replace(kLimiet, kBreedte, std::string(kBreedte - limiet.size(), ' ') + limiet);
  return tekst.replace(begin, eind - begin, regel);
}

// The model as "model.inp" in a new directory.
fs::path MapMetModel(const Model& model) {
  const fs::path map = testhulp::TijdelijkeMap("galmkern_herstart_");
  testhulp::SchrijfBytes(map / "model.inp", Modeltekst(model));
  return map;
}

// The program run alone on the model.
Uitkomst Alleen(const Model& model) {
  const fs::path map = MapMetModel(model);
  Uitkomst u{draaitest::DraaiKern(map, "model.inp"), {}};
  u.bestanden = Bestanden(map);
  fs::remove_all(map);
  return u;
}

// The core run in this process on the model, with the model's directory as
// the working directory, as the program alone has it.
Uitkomst HierGedraaid(const Model& model) {
  const fs::path map = MapMetModel(model);
  const fs::path terug = fs::current_path();
  fs::current_path(map);
  const std::string argumenten[] = {"model.inp"};
  Uitkomst u{Zediv(argumenten), {}};
  fs::current_path(terug);
  u.bestanden = Bestanden(map);
  fs::remove_all(map);
  return u;
}

void VergelijkMetAlleen(const Model& model, int run) {
  const Uitkomst hier = HierGedraaid(model);
  const Uitkomst alleen = Alleen(model);
  EXPECT_EQ(hier.code, alleen.code) << "run " << run << ": " << model;
  EXPECT_EQ(hier.bestanden, alleen.bestanden) << "run " << run << ": " << model;
}

class Herstart : public ::testing::TestWithParam<std::vector<Model>> {
 protected:
  void SetUp() override { ::setenv("GALMKERN_GEEN_PAUZE", "1", 1); }
};

// Each run of the list in one process.
TEST_P(Herstart, ElkeRunAlsAlleen) {
  int run = 0;
  for (const Model& model : GetParam()) VergelijkMetAlleen(model, ++run);
}

const Model kVoorbeeld{"examples/industrie.inp"};

INSTANTIATE_TEST_SUITE_P(
    Reeksen, Herstart,
    ::testing::Values(
        // A model with receivers, a grid, a mobile source and a screen
        // without ground lines (message 6006), twice.
        std::vector<Model>{kVoorbeeld, kVoorbeeld},
        // The same on four threads.
        std::vector<Model>{{kVoorbeeld.pad, 4}, {kVoorbeeld.pad, 4}},
        // After a model error found by the reader.
        std::vector<Model>{{"tests/fixtures/industrie/getal_fout.inp"}, kVoorbeeld},
        // After errors at receivers on four threads, its receiver rows and
        // the receiver-row file of another model, and it once more.
        std::vector<Model>{{"tests/fixtures/industrie/reken/meldingen_4.inp"},
                           {"tests/fixtures/industrie/reken/m1_raai.inp"},
                           {"tests/fixtures/industrie/reken/meldingen_4.inp"}}));

// A run stopped by a signal (here before its first stage) leaves no stop to
// the next run.
TEST(HerstartNaStop, VolgendeRunHeel) {
  ::setenv("GALMKERN_GEEN_PAUZE", "1", 1);
  struct sigaction oud[2] {};
  ::sigaction(SIGINT, nullptr, &oud[0]);
  ::sigaction(SIGTERM, nullptr, &oud[1]);
  vang_stopsignalen();
  ::raise(SIGINT);
  const Uitkomst gestopt = HierGedraaid(kVoorbeeld);
  ::sigaction(SIGINT, &oud[0], nullptr);
  ::sigaction(SIGTERM, &oud[1], nullptr);
  EXPECT_EQ(gestopt.code, 1);
  EXPECT_NE(gestopt.bestanden.at("model.WNH").find(std::to_string(kMeldGestopt)), std::string::npos);
  VergelijkMetAlleen(kVoorbeeld, 2);
}

}  // namespace
