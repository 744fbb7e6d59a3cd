// The detail table of one sector source in the listing file, for a sector
// built by hand on a road whose emission the program computes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "tests/bestand_hulp.h"
#include "tests/proces_hulp.h"
#include "tests/traffic/niveau_hulp.h"
#include "traffic/calc/emission/un_c_berekenemissieweg.h"
#include "traffic/calc/levels/un_c_nivo.h"
#include "traffic/model/reader/un_c_standaardwegdekcorrecties.h"

namespace {

using niveautest::Niveau;

// The detail table of the source in sector 45 of the receiver's second side
// (half-line 272°): emission of the two categories, DLGU = -10·lg(2·30.02/
// 30.04/(30.04·sin 88°)), air 0.001·30.04 at 250 Hz, ground -6 and -2 on
// hard ground (q = 0), meteo for a source just west of due south
// 3.2250·(1 - 27.5/30.02) = 0.27; the totals as the sums of the terms.
const std::vector<std::string> Sector45 = {
    "sector     45",
    "",
    " Bron rij-  afst. bron-w    mv hoogte     mv hoogte  bodemabsorptie  schermwk.",
    "  nr  lijn   hor.  werk.   bron   wnpt br-geb wn-geb bron m.g. wnpt  omwg  cp",
    "   1     0  30.02  30.04   0.00   0.00   0.00   0.00 0.00 1.00 0.00  0.00 0.0",
    "",
    " Periode 1      o  k  t  a  a  f  b  a  n  d  e  n                 tot/gm bijdr.",
    "             63Hz  125Hz  250Hz  500Hz   1KHz   2KHz   4KHz   8KHz",
    " Emissie    81.70  92.19  98.97 107.91 114.82 109.70 100.88  89.38 116.83",
    "  overdrachttermen ",
    "   DLGU(-)  11.77  11.77  11.77  11.77  11.77  11.77  11.77  11.77  11.77",
    "   DLDL      0.00   0.00   0.03   0.06   0.12   0.30   0.69   1.74   0.16*",
    "   DLDB     -6.00  -2.00  -2.00  -2.00  -2.00  -2.00  -2.00  -2.00  -2.00*",
    "   DLCM      0.27   0.27   0.27   0.27   0.27   0.27   0.27   0.27   0.27*",
    "   DLSW      0.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00*",
    "   Cdiff     0.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00* (verdisconteerd in DLSW=DLSWN+Cmbs+Cdiff)",
    "   DLR       0.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00*",
    "   restterm 58.60  58.60  58.60  58.60  58.60  58.60  58.60  58.60  58.60",
    "  Totaal    64.64  68.64  68.67  68.70  68.76  68.94  69.33  70.38  68.80*",
    " Bijdrage   17.06  23.55  30.30  39.21  46.06  40.76  31.55  19.00  48.03* 48.03",
    "  * - benadering van gemiddelde waarde",
};

class Detailtabel : public Niveau {
 protected:
  // Road (-1500, 0)-(1500, 0), surface type 1, day only: category 1 Q 800
  // at 85 km/h, category 3 Q 40 at 80. Free-field receiver (75, 30) at 2 m
  // on ground 0; sector 45 of width 2° with its half-line at 272° meets the
  // road 30.02 m away, at 88° to it. Ground factor 0.
  void SetUp() override {
    Niveau::SetUp();
    TstandaardWegdekcorrecties::VulStandaardWegdekcorrecties(*model);
    Trijlijn& rln = Rijlijn(1, 0, {{-1500, 0}, {1500, 0}});
    rln.dek = 1;
    rln.per[1] = true;
    rln.bel[1][1] = 800;
    rln.sp[1][1] = 85;
    rln.bel[1][3] = 40;
    rln.sp[1][3] = 80;
    BerekenEmissieWeg(*model);
    Ontvanger(75, 30, 2);
    const double r = 272 * std::numbers::pi / 180;
    const double t = -30 / std::sin(r);
    Been(75 + 40 * std::cos(r), 30 + 40 * std::sin(r), 0, 0);
    Bron(75 + t * std::cos(r), 0, 1, static_cast<float>(t), 88);
    Sommen();
  }
};

TEST_F(Detailtabel, EenSectorbron) {
  Stuurvariabelen.UitvoerDetails = true;
  NiveauPerSectorbron(*model, *seef, 45, 0, 1, 0.75F, 1);
  EXPECT_EQ(Listing(), Sector45);
}

// With more than one worker, or without the option, nothing is written.
TEST_F(Detailtabel, AlleenMetEenWerker) {
  Stuurvariabelen.UitvoerDetails = true;
  EenThread = false;
  NiveauPerSectorbron(*model, *seef, 45, 0, 1, 0.75F, 1);
  EenThread = true;
  Stuurvariabelen.UitvoerDetails = false;
  NiveauPerSectorbron(*model, *seef, 45, 0, 1, 0.75F, 1);
  EXPECT_TRUE(Listing().empty());
}

// The summaries are formed for the listing alone: the level sums are the
// same to the bit with and without the option.
TEST_F(Detailtabel, SommenZonderDetails) {
  Stuurvariabelen.UitvoerDetails = true;
  NiveauPerSectorbron(*model, *seef, 45, 0, 1, 0.75F, 1);
  const TToniv toniv = seef->Toniv;
  const float sector = seef->sectn[45][0][1][2];
  const float lijn = seef->lijn_niv[0][1][0][2];
  Stuurvariabelen.UitvoerDetails = false;
  Sommen();
  NiveauPerSectorbron(*model, *seef, 45, 0, 1, 0.75F, 1);
  for (int b = 1; b <= 8; ++b) {
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(seef->Toniv[0][b][1][v], toniv[0][b][1][v]) << b << " " << v;
  }
  EXPECT_GT(toniv[0][4][1][2], 0);
  EXPECT_EQ(seef->sectn[45][0][1][2], sector);
  EXPECT_EQ(seef->lijn_niv[0][1][0][2], lijn);
}

// The same model as an input file, run by the program with one worker and
// the details option: its listing holds this block once, among the blocks of
// the other sectors that reach the road.
TEST(DetailtabelProgramma, SectorVijfenveertig) {
  const std::filesystem::path map = testhulp::TijdelijkeMap("detailtabel_");
  std::filesystem::copy_file(std::string(FIXTURE_DIR) + "/verkeer/niveau/detail.inv", map / "model.inv");
  ASSERT_EQ(testhulp::DraaiIn(map, "'" GALMKERN_KT1 "' model.inv /s >/dev/null 2>&1"), 0);
  const std::vector<std::string> regels = testhulp::SplitsCrLf(testhulp::LeesBytes(map / "model.uit")).regels;
  std::filesystem::remove_all(map);
  ASSERT_EQ(std::count(regels.begin(), regels.end(), Sector45.front()), 1);
  const auto begin = std::find(regels.begin(), regels.end(), Sector45.front());
  ASSERT_GE(regels.end() - begin, static_cast<std::ptrdiff_t>(Sector45.size()));
  EXPECT_EQ(std::vector<std::string>(begin, begin + static_cast<std::ptrdiff_t>(Sector45.size())), Sector45);
}

}  // namespace
