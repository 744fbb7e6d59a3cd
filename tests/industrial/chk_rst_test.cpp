/*
 * Exercises chk_rst_exist, which decides whether an existing grid results file belongs to the
 * current model. The fixture puts grids, variant count and checksum in the global tables and the
 * path in fname[4]; a test then writes a file, runs the check and reads the next line from the
 * shared rasterbestand. That line shows the verdict: "@END" or the end of the file after a match,
 * the header after a mismatch. An unopened file means there was nothing to check or another holder
 * had it locked. Because rasterbestand is global, it is closed between checks and after each test.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "industrial/model/run/chk_rst_exist.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/run/rasterbestand.h"
#include "tests/bestand_hulp.h"
#include "tests/industrial/invoer_hulp.h"

namespace {

using namespace gkn_wri_mod;
using industrie::rasterbestand;
using invoertest::Tot;

constexpr std::int32_t kSom = 1234567;

// Header: the first title line in 72 columns, the checksum in 20.
std::string Kop(std::int32_t som) {
  // The number is right-aligned in 20 columns behind the 72 of the title, so it fills columns
  // 73-92 of the header.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%20d", som);
  return Tot("Rekenraster fabriek", 72) + buf;
}

// "@RASTER", the identifier in columns 11-20, then (20X,2I10,14X,2I10,2F10.2,2I10).
std::string Sectie(const std::string& kenmerk, int nx1, int ny1, int variant, int knoop, const char* dx, const char* dy) {
  // One section line is 114 characters: 20 of text, two counts of 10, 14 blanks, then six fields
  // of 10, which fits the buffer with its terminator.
  char buf[160];
  std::snprintf(buf, sizeof buf, "%-10s%-10s%10d%10d%14s%10d%10d%10s%10s%10d%10d", "@RASTER", kenmerk.c_str(), nx1, ny1,
                "", variant, knoop, dx, dy, 1, 55);
  return buf;
}

// Two variants and three grids with grid 2 switched off give four expected sections, as (variant,
// grid): (1,1), (1,3), (2,1), (2,3).
class ChkRst : public ::testing::Test {
 protected:
  void SetUp() override {
    invoertest::VrijAlleTabellen();
    init01_ind();
    init02();
    var.nvar = 2;
    var.ichksum = kSom;
    swits.lraster = true;
    ASSERT_TRUE(raster.Maak(1, 3));
    ASSERT_TRUE(lras.Maak(1, 3));
    ntalrs = 3;
    // The tables hold steps, the file holds points: nx 10 and ny 4 here must match 11 and 5 in the
    // section line.
    Zet(1, "RASTER1", 7, 10, 4, 10.0f, 5.0f, true);
    Zet(2, "UIT", 8, 1, 1, 1.0f, 1.0f, false);
    Zet(3, "RASTER3", 9, 2, 3, 2.5f, 0.25f, true);
    pad_ = testhulp::TestBestand("chk_rst_") + ".rst";
    fname[4] = pad_;
  }
  // Closing also ends the lock the check takes on the file, so nothing stays held for the next
  // test.
  void TearDown() override {
    rasterbestand.Sluit();
    swits.lraster = false;
    invoertest::VrijAlleTabellen();
  }
  static void Zet(int i, const char* kenmerk, int knoop, int nx, int ny, float dx, float dy, bool actief) {
    raster[i].kenmerk = kenmerk;
    raster[i].knp = knoop;
    raster[i].nx = nx;
    raster[i].ny = ny;
    raster[i].dx = dx;
    raster[i].dy = dy;
    lras[i] = actief;
  }
  void Schrijf(const std::vector<std::string>& regels) {
    invoertest::SchrijfBytes(pad_, testhulp::Aaneen(regels, "\r\n"));
  }
  // The line where the grid loop would go on reading.
  static std::string Volgende() {
    std::string regel;
    return rasterbestand.LeesRegel(regel) ? regel : "<einde>";
  }
  static void ExpectGeenResultaten() {
    EXPECT_EQ(var.nras_gev, 0);
    EXPECT_EQ(var.npnt_gev, 0);
    EXPECT_FALSE(var.lrst_kop);
  }

  // Sections in the order of the grid loop: variant 1 and 2, the active
  // grids 1 and 3 each.
  std::vector<std::string> Passend() {
    // The last RASTER3 section writes its steps as "250" and "25": without a decimal point, F10.2
    // takes the last two digits as decimals, giving 2.50 and 0.25.
    return {Kop(kSom),
            Sectie("RASTER1", 11, 5, 1, 7, "10.00", "5.00"),
            "  punt 1",
            Sectie("RASTER3", 3, 4, 1, 9, "2.50", "0.25"),
            "  punt 2",
            Sectie("RASTER1", 11, 5, 2, 7, "10.00", "5.00"),
            Sectie("RASTER3", 3, 4, 2, 9, "250", "25"),
            "  punt 3",
            "@END"};
  }

  std::string pad_;
};

TEST_F(ChkRst, PassendBestandStaatOpEnd) {
  Schrijf(Passend());
  chk_rst_exist();
  ASSERT_TRUE(rasterbestand.IsOpen());
  EXPECT_EQ(Volgende(), "@END");
  EXPECT_EQ(isvr, 2);
  ExpectGeenResultaten();
}

TEST_F(ChkRst, AfwijkingenZetBestandTerug) {
  struct Geval {
    const char* naam;
    // Zero-based index into Passend(): 0 is the header, 1 and 3 are the variant 1 sections of
    // grids 1 and 3, and 5 is grid 1 in variant 2.
    int regel;
    std::string vervanging;
  };
  const Geval gevallen[] = {
      {"ander controlegetal", 0, Kop(kSom + 1)},
      {"kop zonder getal", 0, Tot("Rekenraster", 72) + "    geen getal"},
      {"stap in y", 1, Sectie("RASTER1", 11, 5, 1, 7, "10.00", "5.01")},
      {"aantal in x", 1, Sectie("RASTER1", 10, 5, 1, 7, "10.00", "5.00")},
      {"nulpunt", 3, Sectie("RASTER3", 3, 4, 1, 8, "2.50", "0.25")},
      {"variant", 5, Sectie("RASTER1", 11, 5, 1, 7, "10.00", "5.00")},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    std::vector<std::string> regels = Passend();
    regels[static_cast<std::size_t>(g.regel)] = g.vervanging;
    Schrijf(regels);
    chk_rst_exist();
    ASSERT_TRUE(rasterbestand.IsOpen());
    EXPECT_EQ(Volgende(), regels[0]);
    ExpectGeenResultaten();
    rasterbestand.Sluit();
  }
}

// A section of another grid is passed over, and the next section line
// belongs to the next (variant, grid) pair.
TEST_F(ChkRst, AndereKenmerkWordtOvergeslagen) {
  std::vector<std::string> regels = Passend();
  // This line uses up pair (1,1) although its counts, variant and node fit nothing, so the RASTER3
  // section after it still meets pair (1,3).
  regels[1] = Sectie("ANDER", 99, 99, 9, 99, "1.00", "1.00");
  Schrijf(regels);
  chk_rst_exist();
  EXPECT_EQ(Volgende(), "@END");

  // The second section is compared with grid 3: its node differs.
  rasterbestand.Sluit();
  regels[3] = Sectie("RASTER3", 3, 4, 1, 8, "2.50", "0.25");
  Schrijf(regels);
  chk_rst_exist();
  EXPECT_EQ(Volgende(), regels[0]);
}

TEST_F(ChkRst, EindeZonderEnd) {
  std::vector<std::string> regels = Passend();
  regels.pop_back();
  Schrijf(regels);
  chk_rst_exist();
  // Behind the last point line, at the end of the file.
  EXPECT_EQ(Volgende(), "<einde>");

  // Only section lines: back to the start.
  rasterbestand.Sluit();
  Schrijf({Kop(kSom), Sectie("RASTER1", 11, 5, 1, 7, "10.00", "5.00")});
  chk_rst_exist();
  EXPECT_EQ(Volgende(), Kop(kSom));

  // More sections than pairs.
  rasterbestand.Sluit();
  regels = Passend();
  // Inserted just before "@END", this is a fifth section where two variants of two active grids
  // allow four.
  regels.insert(regels.end() - 1, Sectie("RASTER1", 11, 5, 3, 7, "10.00", "5.00"));
  Schrijf(regels);
  chk_rst_exist();
  EXPECT_EQ(Volgende(), Kop(kSom));
}

TEST_F(ChkRst, ZonderActiefRasterOfBestandNietsGeopend) {
  swits.lraster = false;
  Schrijf(Passend());
  chk_rst_exist();
  EXPECT_FALSE(rasterbestand.IsOpen());

  swits.lraster = true;
  std::remove(pad_.c_str());
  chk_rst_exist();
  EXPECT_FALSE(rasterbestand.IsOpen());
  ExpectGeenResultaten();
}

TEST_F(ChkRst, BezetBestandWordtOvergeslagen) {
  Schrijf(Passend());
  // flock locks belong to the open file description, so this separate open conflicts with the
  // check's own even within one process.
  const int fd = ::open(pad_.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  chk_rst_exist();
  EXPECT_FALSE(rasterbestand.IsOpen());
  ::close(fd);
}

// Held exclusively once checked, and rewritten from its start: nothing of
// the old contents stays behind.
TEST_F(ChkRst, VergrendeldEnHerschreven) {
  Schrijf(Passend());
  chk_rst_exist();
  ASSERT_TRUE(rasterbestand.IsOpen());
  const int fd = ::open(pad_.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);

  ASSERT_TRUE(rasterbestand.Herschrijf());
  rasterbestand.SchrijfRegel("nieuw");
  EXPECT_TRUE(rasterbestand.Sluit());
  // SchrijfRegel ends the line with CR LF, and the exact comparison shows that the longer old
  // contents were cut off.
  EXPECT_EQ(invoertest::LeesBytes(pad_), "nieuw\r\n");
}

}  // namespace
