// The input echo in the listing file, through runs of the built industrial
// core: a small model whose whole listing is known line for line, and
// variants of it for paging, source groups, the echo switches and the runs
// that get no echo.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "industrial/prep/echo/echo.h"
#include "tests/bestand_hulp.h"
#include "tests/industrial/draai_hulp.h"

namespace {

namespace fs = std::filesystem;
using Regels = std::vector<std::string>;

const std::string kMap = std::string(FIXTURE_DIR) + "/industrie/echo/";

Regels LfRegels(const std::string& tekst) {
  Regels r;
  std::istringstream in(tekst);
  for (std::string regel; std::getline(in, regel);) r.push_back(regel);
  return r;
}

std::string Tekst(const Regels& regels) { return testhulp::Aaneen(regels, "\n"); }

// The first, second and third title lines as the page header writes them.
const std::string kPaginatitel = " " + testhulp::Tot("Echotest industrielawaai", 78);

// Line numbers (from 0) of the known listing: the date and time, the end of
// the general data, and the node, building and screen tables that the echo
// switches govern.
constexpr std::size_t kDatum = 9, kTijd = 10, kEindeAlgemeen = 35, kEindeObjecten = 84;

struct Uitkomst {
  int code = -1;
  Regels lijst;
};

class Echo : public ::testing::Test {
 protected:
  void SetUp() override {
    map_ = testhulp::TijdelijkeMap("galmkern_echo_");
    model_ = LfRegels(testhulp::LeesBytes(kMap + "model.inp"));
  }
  void TearDown() override { fs::remove_all(map_); }

  // Runs "model.inp --calc=no" in its folder on the model's lines.
  Uitkomst Draai(const Regels& model) {
    testhulp::SchrijfBytes((map_ / "model.inp").string(), Tekst(model));
    Uitkomst r;
    r.code = draaitest::DraaiKern(map_, "model.inp --calc=no");
    const testhulp::CrLfTekst t = testhulp::SplitsCrLf(testhulp::LeesBytes(map_ / "model.uit"));
    EXPECT_EQ(t.rest, "");
    r.lijst = t.regels;
    return r;
  }

  // The index of the model line that is exactly this text.
  std::size_t Regel(const std::string& tekst) const {
    for (std::size_t i = 0; i < model_.size(); ++i)
      if (model_[i] == tekst) return i;
    ADD_FAILURE() << "no line " << tekst;
    return model_.size();
  }

  // Replaces the two STUURVARIABELEN records.
  void Stuur(const std::string& record1, const std::string& record2) {
    const std::size_t i = Regel("STUURVARIABELEN");
    model_[i + 1] = record1;
    model_[i + 2] = record2;
  }

  void VoegIn(const std::string& na, const Regels& regels) {
    const std::size_t i = Regel(na) + 1;
    model_.insert(model_.begin() + static_cast<std::ptrdiff_t>(i), regels.begin(), regels.end());
  }

  fs::path map_;
  Regels model_;
};

const std::string kRecord1 = "   1   0   1   1   0   0   1   0   1  30       0       0     500       0   1   0";
const std::string kRecord2 = "   1   1   0   0   0   0   0   0   0   0   0   0   0   0   0     0     0     0";

// The known listing with the run's own date and time, which must have their
// forms.
Regels Verwacht(const Regels& lijst) {
  Regels v = LfRegels(testhulp::LeesBytes(kMap + "model.uit"));
  if (lijst.size() <= kTijd) return v;
  const std::regex datum("    Datum                          : \\d\\d-\\d\\d-\\d{4}");
  const std::regex tijd("    Tijd                           : \\d\\d:\\d\\d:\\d\\d UTC");
  EXPECT_TRUE(std::regex_match(lijst[kDatum], datum)) << lijst[kDatum];
  EXPECT_TRUE(std::regex_match(lijst[kTijd], tijd)) << lijst[kTijd];
  v[kDatum] = lijst[kDatum];
  v[kTijd] = lijst[kTijd];
  return v;
}

TEST_F(Echo, HeleLijstVanHetModel) {
  const Uitkomst r = Draai(model_);
  EXPECT_EQ(r.code, 0);
  const Regels v = Verwacht(r.lijst);
  ASSERT_EQ(r.lijst.size(), 163u);
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(r.lijst[i], v[i]) << "line " << i + 1;
}

// Both echo switches off: the general data, then the tables of sources,
// spectra, grids and receivers as before; no nodes, buildings or screens.
TEST_F(Echo, SchakelaarsUit) {
  Stuur(kRecord1, "   0   0");
  const Uitkomst r = Draai(model_);
  EXPECT_EQ(r.code, 0);
  const Regels alles = Verwacht(r.lijst);
  Regels v(alles.begin(), alles.begin() + kEindeAlgemeen);
  v.insert(v.end(), alles.begin() + kEindeObjecten, alles.end());
  EXPECT_EQ(Tekst(r.lijst), Tekst(v));
}

// A multi-threaded run and a run with an error in the checks get the
// opening block, but no general data and no table.
TEST_F(Echo, GeenEchoBijMeerdereThreadsOfFout) {
  struct Geval {
    std::string naam;
    std::string record1;
    Regels waarneempunt;  // an extra receiver record
    int code;
  };
  // A free receiver on node 14, which the model does not define.
  char nietBestaand[200];
  std::snprintf(nietBestaand, sizeof nietBestaand, "%6d%4d  %-20s%6.2f%82sWNP0000009", 14, 1, "Nergens", 1.5, "");
  const std::vector<Geval> gevallen = {
      {"twee threads", kRecord1.substr(0, 72) + "   2   0", {}, 0},
      {"fout", kRecord1, {nietBestaand}, 1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SetUp();
    Stuur(g.record1, kRecord2);
    VoegIn("WAARNEEMPUNTEN", g.waarneempunt);
    const Uitkomst r = Draai(model_);
    EXPECT_EQ(r.code, g.code);
    const Regels v = Verwacht(r.lijst);
    ASSERT_GE(r.lijst.size(), kTijd + 1);
    EXPECT_EQ(Regels(r.lijst.begin(), r.lijst.begin() + kTijd + 1), Regels(v.begin(), v.begin() + kTijd + 1));
    for (const std::string& regel : r.lijst) {
      EXPECT_NE(regel, "    Invoerbestand                  :");
      EXPECT_NE(regel, " Knooppunten");
      EXPECT_NE(regel, " Bronpunten");
    }
    TearDown();
  }
}

// A node row: "(1X,I6,2X,3(F11.2),2X,F11.2,4X,A)" with a blank label.
std::string Knooprij(int nr, double x, double y) {
  char s[80];
  std::snprintf(s, sizeof s, "%7d%13.2f%11.2f%11.2f%13.2f       ", nr, x, y, 0.0, 0.0);
  return s;
}

// 31 nodes: the heading before row 1 and again, after a page header, before
// row 31; empty lines after rows 5, 10, 15, 20 and 25 only.
TEST_F(Echo, TabelVan31Rijen) {
  Regels extra;
  for (int k = 14; k <= 31; ++k) {
    char s[80];
    std::snprintf(s, sizeof s, "%6d%10.2f%10.2f%10.2f%10.2f", k, 200.0 + k, 300.0, 0.0, 0.0);
    extra.push_back(s);
  }
  VoegIn("    13    -40.00     20.00      0.00      0.00", extra);
  const Uitkomst r = Draai(model_);
  EXPECT_EQ(r.code, 0);
  const Regels alles = Verwacht(r.lijst);
  // Page header and heading: the title line, an empty line, the title with
  // its dashes, an empty line, the rule, three headings, the rule.
  const Regels kop(alles.begin() + kEindeAlgemeen, alles.begin() + kEindeAlgemeen + 10);
  Regels rijen;  // rows 1 to 13 as in the known listing, then the new ones
  for (std::size_t i = kEindeAlgemeen + 10; i < kEindeAlgemeen + 25; ++i)
    if (!alles[i].empty()) rijen.push_back(alles[i]);
  ASSERT_EQ(rijen.size(), 13u);
  for (int k = 14; k <= 31; ++k) rijen.push_back(Knooprij(k, 200.01 + k, 300.01));
  Regels v = kop;
  for (int k = 1; k <= 30; ++k) {
    v.push_back(rijen[static_cast<std::size_t>(k - 1)]);
    if (k % 5 == 0 && k < 30) v.push_back("");
  }
  v.insert(v.end(), kop.begin(), kop.end());
  v.push_back(rijen[30]);
  v.push_back(kop[5]);  // the closing rule
  ASSERT_EQ(kop[0], kPaginatitel);
  ASSERT_GE(r.lijst.size(), kEindeAlgemeen + v.size());
  EXPECT_EQ(Tekst(Regels(r.lijst.begin() + kEindeAlgemeen, r.lijst.begin() + kEindeAlgemeen + v.size())), Tekst(v));
}

// 27 sources of which 2 are switched off: three groups of 10, 10 and 5
// active sources, each with its source-point table on a new page, the
// footnote and the power table; one sub-source each, so the power rows are
// also grouped by five.
TEST_F(Echo, VijfentwintigBronnenInDrieGroepen) {
  const std::size_t b = Regel("BRONNEN");
  model_.erase(model_.begin() + static_cast<std::ptrdiff_t>(b) + 1, model_.begin() + static_cast<std::ptrdiff_t>(b) + 6);
  Regels bronnen, knopen;
  for (int j = 1; j <= 27; ++j) {
    char s[200];
    std::snprintf(s, sizeof s, "%6d%10.2f%10.2f%10.2f%10.2f", 13 + j, 200.0 + 10 * j, 300.0, 0.0, 0.0);
    knopen.push_back(s);
    const char uit = (j == 5 || j == 17) ? '*' : ' ';
    std::snprintf(s, sizeof s, "%6d   0  %-20s   100   100   100 1 0 0   1.0%48s%c%9sBRON%06d", 13 + j, "Bron", "", uit,
                  "", j);
    bronnen.push_back(s);
    bronnen.push_back("   0 360   80.0   80.0   80.0   80.0   80.0   80.0   80.0   80.0   80.0");
  }
  VoegIn("BRONNEN", bronnen);
  VoegIn("    13    -40.00     20.00      0.00      0.00", knopen);
  Stuur(kRecord1, "   0   0");
  const Uitkomst r = Draai(model_);
  ASSERT_EQ(r.code, 0);

  const std::vector<std::vector<int>> groepen = {
      {1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, {12, 13, 14, 15, 16, 18, 19, 20, 21, 22}, {23, 24, 25, 26, 27}};
  // Per group: the row numbers as shown (I6 after one blank), with an
  // empty line after the fifth.
  const auto rijen = [](const std::vector<int>& g) {
    Regels v;
    for (std::size_t k = 0; k < g.size(); ++k) {
      if (k == 5) v.push_back("");
      char s[16];
      std::snprintf(s, sizeof s, "%7d", g[k]);
      v.push_back(s);
    }
    return v;
  };
  const std::string regel79 = " " + std::string(79, '-');
  std::size_t i = kEindeAlgemeen;
  for (const std::vector<int>& g : groepen) {
    SCOPED_TRACE(g.front());
    ASSERT_LT(i + 10, r.lijst.size());
    EXPECT_EQ(r.lijst[i], kPaginatitel);
    EXPECT_EQ(r.lijst[i + 2], " Bronpunten");
    i += 10;
    Regels punten, sterkten;
    for (; r.lijst.at(i) != regel79; ++i) punten.push_back(r.lijst[i].substr(0, 7));
    EXPECT_EQ(punten, rijen(g));
    EXPECT_EQ(r.lijst.at(i + 5), "");
    EXPECT_EQ(r.lijst.at(i + 6), "");
    EXPECT_EQ(r.lijst.at(i + 7), " Bronsterkten");
    i += 14;
    for (; r.lijst.at(i) != regel79; ++i) sterkten.push_back(r.lijst[i].substr(0, 7));
    EXPECT_EQ(sterkten, rijen(g));
    ++i;
  }
  // The last power row, before the closing rule; nine bands of 80 dB:
  // 80 + 10 lg 9 = 89.54.
  EXPECT_EQ(r.lijst.at(i - 2),
            "     27    0 360  80.0  80.0  80.0  80.0  80.0  80.0  80.0  80.0  80.0   89.5");
  EXPECT_EQ(r.lijst.at(i), kPaginatitel);
  EXPECT_EQ(r.lijst.at(i + 2), " Reflektie-spectra");
}

// The total of a sub-source: 10 lg of the energy sum of the bands above
// -99 dB.
TEST(Totaalvermogen, Banden) {
  struct Geval {
    std::vector<float> banden;
    float totaal;
  };
  const std::vector<Geval> gevallen = {
      // 90 and 85: 90 + 10 lg(1 + 10^-0.5) = 91.1933; blank (-999) and
      // -150 count for nothing.
      {{90, -999, 85, -150, -150, -150, -150, -150, -150}, 91.1933f},
      // Nine times 80: 80 + 10 lg 9 = 89.5424.
      {{80, 80, 80, 80, 80, 80, 80, 80, 80}, 89.5424f},
      // One band of 0 dB: 10 lg 1 = 0; -99 itself counts for nothing.
      {{0, -99, -99, -99, -99, -99, -99, -99, -99}, 0.0f},
      // No band above -99: 0.
      {{-99, -999, -150, -99, -99, -99, -99, -99, -99}, 0.0f},
      // -98 counts: 10 lg(10^-9.8) = -98.
      {{-98, -999, -999, -999, -999, -999, -999, -999, -999}, -98.0f},
  };
  for (const Geval& g : gevallen) {
    industrie::Spectrum9 s;
    for (int b = 1; b <= 9; ++b) s[b] = g.banden[static_cast<std::size_t>(b - 1)];
    EXPECT_NEAR(Totaalvermogen(s), g.totaal, 1e-3f) << g.banden[0];
  }
}

}  // namespace
