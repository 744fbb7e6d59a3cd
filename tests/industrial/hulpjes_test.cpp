/*
 * Tests small helpers of a run: splitting seconds into a clock time, splitting a path, date and
 * time texts, page headers and the start banner. Several helpers leave their result in shared
 * variables instead of returning it, so a test calls the helper and then reads those variables.
 * The header and banner tests compare the written text, one through a listing file and one through
 * captured standard output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "industrial/model/run/datum.h"
#include "industrial/model/run/fil_bdwn.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/hoofd.h"
#include "industrial/model/run/minits.h"
#include "industrial/model/run/wind_01.h"
#include "tests/bestand_hulp.h"

namespace {

using namespace gkn_wri_mod;

// Fractions of a second are cut off, not rounded: 7199.999 stays 1:59:59 and does not become
// 2:00:00. 3725.9 is 3600 + 2 * 60 + 5.9, so 1, 2, 5.
TEST(Minits, UrenMinutenSeconden) {
  struct Geval {
    double sec;
    int ih, im, is;
  };
  const Geval gevallen[] = {
      {3725.9, 1, 2, 5},  {59.99, 0, 0, 59}, {0.0, 0, 0, 0},       {60.0, 0, 1, 0},
      {3600.0, 1, 0, 0},  {7199.999, 1, 59, 59}, {86399.5, 23, 59, 59},
  };
  for (const Geval& g : gevallen) {
    // No valid result is -1, so an output that minits leaves unset is noticed.
    int ih = -1, im = -1, is = -1;
    minits(g.sec, ih, im, is);
    EXPECT_EQ(ih, g.ih) << g.sec;
    EXPECT_EQ(im, g.im) << g.sec;
    EXPECT_EQ(is, g.is) << g.sec;
  }
}

// The path is split at its last "/" and the name at its last "." after that. A backslash does not
// separate, so such a path stays whole in the base name and the directory is empty.
TEST(FilBdwn, StamUitPad) {
  struct Geval {
    const char* pad;
    const char* stam;
    const char* dir;
    const char* basis;
    const char* ext;
  };
  const Geval gevallen[] = {
      {"/data/model.inv", "/data/model", "/data/", "model", "inv"},
      {"C:\\data\\model.inv", "C:\\data\\model", "", "C:\\data\\model", "inv"},
      {"model.inv", "model", "", "model", "inv"},
      {"/data/model.v2.inv", "/data/model.v2", "/data/", "model.v2", "inv"},
      // a "." in a directory name is no extension
      {"/data/my.dir/model", "/data/my.dir/model", "/data/my.dir/", "model", ""},
      {"run.v2/model.x.inv", "run.v2/model.x", "run.v2/", "model.x", "inv"},
      // no extension at all: the whole path
      {"model", "model", "", "model", ""},
  };
  // The parts in wd are overwritten by each call. The cases with an empty extension or directory
  // come after cases that filled them, so a part left over from the previous path would fail.
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.pad);
    fil_bdwn(industrie::Tekst<256>(g.pad).sv());  // as the file-name slot holds it
    EXPECT_EQ(wd.stam.Bijgesneden(), g.stam);
    // lstam counts the stem without the blanks that fill its slot.
    EXPECT_EQ(wd.lstam, static_cast<int>(std::string(g.stam).size()));
    EXPECT_EQ(wd.dir.Bijgesneden(), g.dir);
    EXPECT_EQ(wd.basis.Bijgesneden(), g.basis);
    EXPECT_EQ(wd.ext.Bijgesneden(), g.ext);
  }
}

// Every '9' of the pattern stands for a digit, every other byte for itself.
bool VolgtPatroon(const std::string& tekst, const std::string& patroon) {
  // Equal lengths are needed before the loop, which indexes both texts with the same i.
  if (tekst.size() != patroon.size()) return false;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const bool cijfer = tekst[i] >= '0' && tekst[i] <= '9';
    if (patroon[i] == '9' ? !cijfer : tekst[i] != patroon[i]) return false;
  }
  return true;
}

// Day and month are filled to two digits and the milliseconds (678) are dropped. Without an
// argument the time is not known beforehand, so only the form of the texts is compared.
TEST(Datum, DatumEnTijdTekst) {
  datum(platform::DatumTijd{2024, 2, 1, 3, 4, 5, 678});
  EXPECT_EQ(idat, "01-02-2024");
  EXPECT_EQ(itim, "03:04:05 UTC");
  datum(platform::DatumTijd{1999, 12, 31, 23, 59, 59, 0});
  EXPECT_EQ(idat, "31-12-1999");
  EXPECT_EQ(itim, "23:59:59 UTC");
  datum();
  EXPECT_TRUE(VolgtPatroon(idat.str(), "99-99-9999")) << idat.str();
  EXPECT_TRUE(VolgtPatroon(itim.str(), "99:99:99 UTC")) << itim.str();
}

TEST(Hoofd, TitelsOpEerstePaginaDaarnaAlleenEerste) {
  const std::string naam = ::testing::TempDir() + "hoofd_test.uit";
  ASSERT_TRUE(lu_uit.Open(naam, platform::SchrijfModus::Herschrijven));
  itext[1] = "titel een";
  itext[2] = "titel twee";
  itext[3] = "titel drie";
  // With nb at 0 the first call makes the first page, with all three titles; the second call
  // writes only the first title. nb ends at 2, one for each call, and npreg keeps the value it
  // had.
  nb = 0;
  npreg = 17;
  hoofd();
  hoofd();
  // Closed before the file is read back, so that everything written is in it.
  lu_uit.Sluit();
  // A listing line is a blank, the title filled to 78 columns, and CR LF. The title must not be
  // longer than 78, or the count of blanks wraps around.
  auto regel = [](const std::string& t) { return " " + t + std::string(78 - t.size(), ' ') + "\r\n"; };
  EXPECT_EQ(testhulp::LeesBytes(naam),
            regel("titel een") + regel("titel twee") + regel("titel drie") + "\r\n" + regel("titel een") + "\r\n");
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(npreg, 17);
}

// The banner is eleven drawn lines, an empty line and the version, filled to 20 columns after a
// leading blank. getline removes only the LF, so the sizes 75 and 40 also show that no CR is
// written.
TEST(Wind01, BanierMetVersie) {
  ::testing::internal::CaptureStdout();
  wind_01("versie 4.12");
  const std::string uit = ::testing::internal::GetCapturedStdout();
  std::vector<std::string> regels;
  std::istringstream s(uit);
  for (std::string r; std::getline(s, r);) regels.push_back(r);
  ASSERT_EQ(regels.size(), 13u);
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(regels[k].size(), k == 10 ? 40u : 75u);
    EXPECT_EQ(regels[k][0], ' ');
    EXPECT_EQ(regels[k].find_first_not_of(" _|\\/~`"), std::string::npos);
  }
  EXPECT_EQ(regels[3], std::string(75, ' '));
  EXPECT_EQ(regels[7], std::string(75, ' '));
  EXPECT_EQ(regels[11], "");
  EXPECT_EQ(regels[12], " versie 4.12         ");
}

}  // namespace
