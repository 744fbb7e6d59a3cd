// Runs of the industrial core one after another in one process, as the fuzz
// target makes them: a run leaves nothing to the next, whatever way it ended,
// so that every run writes the files and the exit code that the program run
// alone on its model writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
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

// The model (a path from the project) as "model.inp" in a new directory.
fs::path MapMetModel(const std::string& model) {
  const fs::path map = testhulp::TijdelijkeMap("galmkern_herstart_");
  fs::copy_file(fs::path(FIXTURE_DIR).parent_path().parent_path() / model, map / "model.inp");
  return map;
}

// The program run alone on the model.
Uitkomst Alleen(const std::string& model) {
  const fs::path map = MapMetModel(model);
  Uitkomst u{draaitest::DraaiKern(map, "model.inp"), {}};
  u.bestanden = Bestanden(map);
  fs::remove_all(map);
  return u;
}

// The core run in this process on the model, with the model's directory as
// the working directory, as the program alone has it.
Uitkomst HierGedraaid(const std::string& model) {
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

void VergelijkMetAlleen(const std::string& model, int run) {
  const Uitkomst hier = HierGedraaid(model);
  const Uitkomst alleen = Alleen(model);
  EXPECT_EQ(hier.code, alleen.code) << "run " << run << ": " << model;
  EXPECT_EQ(hier.bestanden, alleen.bestanden) << "run " << run << ": " << model;
}

class Herstart : public ::testing::TestWithParam<std::vector<std::string>> {
 protected:
  void SetUp() override { ::setenv("GALMKERN_GEEN_PAUZE", "1", 1); }
};

// Each run of the list in one process.
TEST_P(Herstart, ElkeRunAlsAlleen) {
  int run = 0;
  for (const std::string& model : GetParam()) VergelijkMetAlleen(model, ++run);
}

INSTANTIATE_TEST_SUITE_P(
    Reeksen, Herstart,
    ::testing::Values(
        // A model with receivers, a grid, a mobile source and screens, twice.
        std::vector<std::string>{"examples/industrie.inp", "examples/industrie.inp"},
        // After a model error found by the reader.
        std::vector<std::string>{"tests/fixtures/industrie/getal_fout.inp", "examples/industrie.inp"},
        // After errors at receivers on four threads, its receiver rows and
        // the receiver-row file of another model, and it once more.
        std::vector<std::string>{"tests/fixtures/industrie/reken/meldingen_4.inp",
                                 "tests/fixtures/industrie/reken/m1_raai.inp",
                                 "tests/fixtures/industrie/reken/meldingen_4.inp"}));

// A run stopped by a signal (here before its first stage) leaves no stop to
// the next run.
TEST(HerstartNaStop, VolgendeRunHeel) {
  ::setenv("GALMKERN_GEEN_PAUZE", "1", 1);
  struct sigaction oud[2] {};
  ::sigaction(SIGINT, nullptr, &oud[0]);
  ::sigaction(SIGTERM, nullptr, &oud[1]);
  vang_stopsignalen();
  ::raise(SIGINT);
  const Uitkomst gestopt = HierGedraaid("examples/industrie.inp");
  ::sigaction(SIGINT, &oud[0], nullptr);
  ::sigaction(SIGTERM, &oud[1], nullptr);
  EXPECT_EQ(gestopt.code, 1);
  EXPECT_NE(gestopt.bestanden.at("model.WNH").find(std::to_string(kMeldGestopt)), std::string::npos);
  VergelijkMetAlleen("examples/industrie.inp", 2);
}

}  // namespace
