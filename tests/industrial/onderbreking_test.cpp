// Runs of the built industrial core that others meet while it computes: a
// stop signal, and a second run of the model it is running. The long model
// computes a million grid points from twenty sources on four threads, far
// longer than a test waits: every step waits on a line of the run's console,
// never on time. It is made here, not kept among the fixtures, which the
// fuzz test runs whole.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/bestand_hulp.h"
#include "tests/industrial/draai_hulp.h"
#include "tests/industrial/invoer_hulp.h"
#include "tests/industrial/meldingen_hulp.h"
#include "tests/proces_hulp.h"

namespace {

namespace fs = std::filesystem;
using testhulp::LeesBytes;
using testhulp::SchrijfBytes;

// A record with the identifier in columns 121 to 130.
std::string MetKenmerk(const std::string& regel, const std::string& kenmerk) {
  return invoertest::Record({{1, regel}, {121, kenmerk}});
}

// Twenty sources of 80 dB per band on a line south of a grid of 1000 x 1000
// points 0.5 m apart, one receiver, four threads.
std::string LangModel() {
  std::string m = "Lang model\nTitel 2\nTitel 3\nCOORDINATEN\n";
  char regel[128];
  for (int k = 9; k <= 30; ++k) {
    const double x = k == 9 ? 50.0 : k == 10 ? 60.0 : 40.0 + 3.0 * (k - 11);
    const double y = k == 9 || k == 10 ? 50.0 : 20.0 + 1.5 * (k - 11);
    std::snprintf(regel, sizeof regel, "%6d%10.2f%10.2f      0.00      0.00\n", k, x, y);
    m += regel;
  }
  m += "BRONNEN\n";
  for (int b = 1; b <= 20; ++b) {
    std::snprintf(regel, sizeof regel, "%6d   0  Bron                   100   100   100 1 0 0   2.0", 10 + b);
    char kenmerk[11];
    std::snprintf(kenmerk, sizeof kenmerk, "BRON%03d", b);
    m += MetKenmerk(regel, kenmerk) + "\n";
    m += "   0 360   80.0   80.0   80.0   80.0   80.0   80.0   80.0   80.0   80.0\n";
  }
  m += "RASTERS\n" + MetKenmerk("     9       0.5   0.5 999 999   2.0", "RASTER1") + "\n";
  m += "WAARNEEMPUNTEN\n" + MetKenmerk("    10   1  Wnp                    1.5", "WNP001") + "\n";
  m += "STUURVARIABELEN\n   1   0   1   1   0   0   1   1   1   0                                   4   1\n";
  return m;
}

// The program on a model in a directory, standard error in "stderr.txt"
// beside the model.
testhulp::LopendProgramma Achtergrondrun(const fs::path& map, const std::string& model) {
  return testhulp::LopendProgramma(GALMKERN_RIREDUDIR, {model},
                                   {.map = map, .fout = map / "stderr.txt", .omgeving = {"GALMKERN_GEEN_PAUZE=1"}});
}

// Every file of a directory: its content and its time of last change.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Stand(const fs::path& map) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> stand;
  for (const auto& e : fs::directory_iterator(map))
    stand[e.path().filename().string()] = {LeesBytes(e.path()), fs::last_write_time(e.path())};
  return stand;
}

class Onderbreking : public ::testing::Test {
 protected:
  void SetUp() override {
    map_ = testhulp::TijdelijkeMap("galmkern_onderbreking_");
    SchrijfBytes(map_ / "model.inp", LangModel());
  }
  void TearDown() override { fs::remove_all(map_); }

  fs::path map_;
};

// A stop signal while the grid loop computes: the run ends with exit code 1
// through its orderly close. The receiver result file is whole, its message
// section ends with the stop; the grid file, which the stop cut short, goes
// as a file the run did not write, an earlier run's included.
TEST_F(Onderbreking, StopsignaalTijdensHetRekenen) {
  for (int signaal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signaal);
    SchrijfBytes(map_ / "model.rst", "oud\r\n");
    testhulp::LopendProgramma run = Achtergrondrun(map_, "model.inp");
    ASSERT_TRUE(run.Gestart());
    ASSERT_TRUE(run.WachtOp("% - Rasterpunt ")) << run.Uit();
    EXPECT_EQ(run.Signaal(signaal), 1);
    EXPECT_EQ(LeesBytes(map_ / "stderr.txt"), "");
    const std::string& console = run.Uit();
    EXPECT_NE(console.find("\n   Berekening gestopt op verzoek: "), std::string::npos) << console;
    EXPECT_EQ(console.find("Klaar met berekening rasterpunten"), std::string::npos) << console;
    EXPECT_NE(console.find("\n ~~~ FIN ~~~\n"), std::string::npos) << console;

    const testhulp::CrLfTekst wnh = testhulp::SplitsCrLf(LeesBytes(map_ / "model.WNH"));
    EXPECT_EQ(wnh.rest, "");
    ASSERT_GE(wnh.regels.size(), 4u);
    const std::size_t n = wnh.regels.size();
    EXPECT_EQ(wnh.regels[0], "Galmkern Zaruzidav  KT.1.2.0            ");
    EXPECT_EQ(wnh.regels[n - 4], "[Galmkern]");
    EXPECT_EQ(wnh.regels[n - 3], "[KOP]   FOUTMELDINGEN");
    EXPECT_EQ(wnh.regels[n - 1],
              meldingtest::Meldingsregel(5, 5020, "berekening gestopt door stopsignaal, resultaten onvolledig", "",
                                         "      ", ""));
    // The receiver, computed before the grid, keeps its row.
    EXPECT_EQ(wnh.regels[n - 5].rfind("     1,    10,WNP001    , 1, 1.50, 1,  0.00,  67.20,", 0), 0u)
        << wnh.regels[n - 5];
    EXPECT_FALSE(fs::exists(map_ / "model.rst"));
    const testhulp::CrLfTekst lijst = testhulp::SplitsCrLf(LeesBytes(map_ / "model.uit"));
    EXPECT_EQ(lijst.rest, "");
    EXPECT_EQ(lijst.regels.back(), " In geval van multicore berekening wordt geen printeruitvoer geschreven.");
  }
}

// A second run of the model while the first computes is refused before it
// opens or makes any file: the first run's files, its diagnostics file in the
// working directory among them, keep their content and their time.
TEST_F(Onderbreking, TweedeRunVanEenLopendModel) {
  testhulp::LopendProgramma eerste = Achtergrondrun(map_, "model.inp");
  ASSERT_TRUE(eerste.Gestart());
  ASSERT_TRUE(eerste.WachtOp("% - Rasterpunt ")) << eerste.Uit();
  const auto voor = Stand(map_);
  ASSERT_TRUE(voor.contains("FOUTEN.txt"));
  ASSERT_TRUE(voor.contains("model.WNH"));

  const fs::path elders = testhulp::TijdelijkeMap("galmkern_onderbreking_uit_");
  EXPECT_EQ(draaitest::DraaiKern(map_, "model.inp", "", elders / "stdout.txt", elders / "stderr.txt"), 1);
  EXPECT_EQ(LeesBytes(elders / "stderr.txt"), " het model wordt door een ander proces doorgerekend: model.inp\n");
  EXPECT_EQ(LeesBytes(elders / "stdout.txt").find("Inlezen rekenbestand"), std::string::npos);
  fs::remove_all(elders);
  EXPECT_EQ(Stand(map_), voor);

  EXPECT_EQ(eerste.Signaal(SIGTERM), 1);
}

}  // namespace
