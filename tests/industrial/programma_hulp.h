#pragma once
// Runs of the built industrial core in a directory of their own: the exit
// code, the console output on standard output and standard error, and the
// lines of the result files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/bestand_hulp.h"

namespace programmatest {

struct Uitkomst {
  int code = -1;
  std::string uit;
  std::string fout;
};

inline std::string Fixture(const std::string& naam) { return std::string(FIXTURE_DIR) + "/industrie/" + naam; }

// The lines of a result file, each of which must end with CR LF.
inline std::vector<std::string> Regels(const std::filesystem::path& naam) {
  const testhulp::CrLfTekst tekst = testhulp::SplitsCrLf(testhulp::LeesBytes(naam));
  EXPECT_EQ(tekst.rest, "") << naam << ": last line without CR LF";
  return tekst.regels;
}

// Free-format console lines: one blank before each text.
inline std::string Console(const std::vector<std::string>& teksten) {
  std::string s;
  for (const std::string& t : teksten) s += " " + t + "\n";
  return s;
}

inline const std::string kKolommenMeldingen =
    "\"type\",\"foutcode\",\"foutmelding\"" + std::string(94, ' ') + ",\"bloknaam\",\"nr_element\",\"ID\"";

// One line of the message section: 140 characters, padded to 160.
inline std::string Meldregel(const std::string& kern) { return testhulp::Tot(kern, 160); }

// The message line of type, number, text, the first label, the value as
// shown (six positions) and the identifier.
inline std::string Meldregel(int type, int nr, const std::string& tekst, const std::string& label,
                             const std::string& waarde, const std::string& kenmerk) {
  using testhulp::Tot;
  std::string nummer = std::to_string(nr);
  nummer.insert(0, 6 - nummer.size(), ' ');
  return Meldregel("\"" + std::to_string(type) + "\",\"" + nummer + "\",\"" + Tot(tekst, 80) + "\",\"" + Tot(label, 20) +
                   "\",\"" + waarde + "\",\"" + Tot(kenmerk, 10) + "\"");
}

class Programma : public ::testing::Test {
 protected:
  void SetUp() override { map_ = testhulp::TijdelijkeMap("galmkern_programma_"); }
  void TearDown() override { std::filesystem::remove_all(map_); }

  // Goes on in a new, empty directory.
  void NieuweMap() {
    std::filesystem::remove_all(map_);
    map_ = testhulp::TijdelijkeMap("galmkern_programma_");
  }

  void Kopieer(const std::string& fixture, const std::string& naam) {
    std::filesystem::create_directories((map_ / naam).parent_path());
    std::filesystem::copy_file(Fixture(fixture), map_ / naam, std::filesystem::copy_options::overwrite_existing);
  }

  Uitkomst Draai(const std::string& argumenten) {
    const std::string opdracht = "cd '" + map_.string() + "' && GALMKERN_GEEN_PAUZE=1 '" + GALMKERN_RIREDUDIR +
                                 "' " + argumenten + " >stdout.txt 2>stderr.txt </dev/null";
    const int status = std::system(opdracht.c_str());
    Uitkomst u;
    u.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    u.uit = testhulp::LeesBytes(map_ / "stdout.txt");
    u.fout = testhulp::LeesBytes(map_ / "stderr.txt");
    return u;
  }

  bool Bestaat(const std::string& naam) const { return std::filesystem::exists(map_ / naam); }

  std::filesystem::path map_;
};

}  // namespace programmatest
