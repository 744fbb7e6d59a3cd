/*
 * Checks the text of the .wnh result file, first as single lines and then as a whole file. One
 * receiver and one table of levels, built by two helpers, feed both parts: the line tests compare
 * the formatted strings exactly, and the merge test sends items through two workers' buffers and
 * reads the file back. The run settings and titles are globals, so the fixtures put them back
 * after each test. The merge needs a fixed order: open the files, begin, fill and deliver the
 * items, end, close, and only then read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "traffic/calc/output/un_c_itemuitvoer.h"
#include "traffic/calc/output/un_c_printwnh.h"
#include "traffic/calc/output/un_c_samenvoeging.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/objects/un_c_waarneempunt.h"
#include "traffic/model/core/un_globaal.h"

namespace {

// A receiver 101 at ground height 2.25 with heights 1.5, 4.5 and 6 in the
// input slots 1, 3 and 4 (slot 2 empty).
std::unique_ptr<Twaarneempunt> Waarneempunt() {
  auto wnp = std::make_unique<Twaarneempunt>();
  wnp->Zonn_Id = 101;
  wnp->VoegPuntToe(10, 20, 0, 2.25f);
  // Every slot is marked empty first; slot 2 (index 1) keeps its -1.
  wnp->reltab.Vul(-1);
  wnp->hbm[0] = 1.5f;
  wnp->hbm[1] = 4.5f;
  wnp->hbm[2] = 6;
  // reltab goes from slot to height index, and hbm is filled without gaps: slot index 2 gives
  // height index 1, so 4.5 m.
  wnp->reltab[0] = 0;
  wnp->reltab[2] = 1;
  wnp->reltab[3] = 2;
  // The last slot index in use, not a count; NRH is the number of heights.
  wnp->maxreltab = 3;
  wnp->NRH = 3;
  return wnp;
}

// Height 0: totals 50 + p + v/4 (the first one 48.3, not exact in binary),
// band b of variant 1 30 + b + p/8, of variant 2 20 + b; heights 1 and 2
// without any level.
TToniv Niveaus() {
  TToniv toniv{};
  // The indices are height, band, period and variant, with the total in band 9. Whatever the loops
  // below do not set keeps -999, including band 0, which therefore opens each printed spectrum as
  // -999.00.
  for (auto& hoogte : toniv)
    for (auto& band : hoogte)
      for (auto& periode : band) periode.Vul(-999);
  for (int p = 1; p <= 3; ++p) {
    // Period 2, variant 3 gives 50 + 2 + 0.75 = 52.75, the seventh value of Totalen0.
    for (int v = 1; v <= 4; ++v) toniv[0][9][p][v] = 50.0f + p + v / 4.0f;
    for (int b = 1; b <= 8; ++b) {
      // Band 1 in period 1 is 31.125, which is exact in binary and expected as 31.13: a tie has to
      // round up, where rounding half to even would give 31.12.
      toniv[0][b][p][1] = 30.0f + b + p / 8.0f;
      toniv[0][b][p][2] = 20.0f + b;
    }
  }
  // Must follow the loop, which puts 51.25 here. The nearest float to 48.3 shows as 48.29999924 in
  // eight decimals.
  toniv[0][9][1][1] = 48.3f;
  return toniv;
}

const std::string Voorloop0 = "     0,     0,   101,     1,  1.50,     1,  2.25, 0,";
// Period by period, with the four variants of a period next to each other; each number is 14
// characters wide.
const std::string Totalen0 =
    "   48.29999924,   51.50000000,   51.75000000,   52.00000000,"
    "   52.25000000,   52.50000000,   52.75000000,   53.00000000,"
    "   53.25000000,   53.50000000,   53.75000000,   54.00000000";
// One period without levels: -999 is printed as a number, not left blank. Three of these fill a
// line.
const std::string Leeg4 = " -999.00000000, -999.00000000, -999.00000000, -999.00000000";

class WnhRegels : public ::testing::Test {
 protected:
  void SetUp() override {
    wnp = Waarneempunt();
    toniv = Niveaus();
  }
  // Rekensoort selects the variant of the spectra, so a value left behind would change the lines
  // of later tests.
  void TearDown() override {
    Rekensoort = 0;
    Stuurvariabelen.UitvoerSpectra = false;
  }
  std::unique_ptr<Twaarneempunt> wnp;
  TToniv toniv;
};

TEST_F(WnhRegels, WaarneempuntZonderSpectra) {
  EXPECT_EQ(TprintWNH::WnpRegel(*wnp, toniv, 1, 0, false), Voorloop0 + Totalen0);
  // Slot 3 holds height index 1, written with height number 3.
  EXPECT_EQ(TprintWNH::WnpRegel(*wnp, toniv, 2, 2, false),
            "     0,     0,   101,     2,  4.50,     3,  2.25, 0," + Leeg4 + "," + Leeg4 + "," + Leeg4);
}

// With spectra, each period has its four totals followed by nine band values, band 0 up to 8.
TEST_F(WnhRegels, SpectraVanVariant1BijWegverkeerEnVariant2AndersDan) {
  Rekensoort = 1;
  EXPECT_EQ(TprintWNH::WnpRegel(*wnp, toniv, 1, 0, true),
            Voorloop0 +
                "   48.29999924,   51.50000000,   51.75000000,   52.00000000,"
                "-999.00,  31.13,  32.13,  33.13,  34.13,  35.13,  36.13,  37.13,  38.13,"
                "   52.25000000,   52.50000000,   52.75000000,   53.00000000,"
                "-999.00,  31.25,  32.25,  33.25,  34.25,  35.25,  36.25,  37.25,  38.25,"
                "   53.25000000,   53.50000000,   53.75000000,   54.00000000,"
                "-999.00,  31.38,  32.38,  33.38,  34.38,  35.38,  36.38,  37.38,  38.38");
  Rekensoort = 2;
  // Variant 2 is 20 + b whatever the period, so the same text serves all three periods.
  const std::string banden = "-999.00,  21.00,  22.00,  23.00,  24.00,  25.00,  26.00,  27.00,  28.00";
  EXPECT_EQ(TprintWNH::WnpRegel(*wnp, toniv, 1, 0, true),
            Voorloop0 + "   48.29999924,   51.50000000,   51.75000000,   52.00000000," + banden +
                ",   52.25000000,   52.50000000,   52.75000000,   53.00000000," + banden +
                ",   53.25000000,   53.50000000,   53.75000000,   54.00000000," + banden);
}

TEST_F(WnhRegels, RegelPerWeg) {
  // [road][period][height][variant]: road 1, height 0, 40 + p + v/2.
  Tweg_toniv weg;
  // The sizes are highest indices, not counts: weg[1][3][0][4] is written below. The last argument
  // fills all cells.
  weg.Maak(1, 3, 2, 4, -999);
  for (std::size_t p = 1; p <= 3; ++p)
    for (std::size_t v = 1; v <= 4; ++v) weg[1][p][0][v] = 40.0f + p + v / 2.0f;
  // After the table come the variant, the slot index, the road index in the table and the road
  // number to print. Period 1, variant 1 gives 40 + 1 + 0.5 = 41.5.
  EXPECT_EQ(TprintWNH::WegRegel(*wnp, weg, 1, 0, 1, 902),
            "     0,     0,   101,     1,  1.50,     1,  2.25,  902, 0,"
            "   41.50000000,   42.00000000,   42.50000000,   43.00000000,"
            "   42.50000000,   43.00000000,   43.50000000,   44.00000000,"
            "   43.50000000,   44.00000000,   44.50000000,   45.00000000");
  // Slot index 3 leads to height index 2, so 6.00 with height number 4. Road index 0 was never
  // given levels and prints the fill value.
  EXPECT_EQ(TprintWNH::WegRegel(*wnp, weg, 1, 3, 0, 7),
            "     0,     0,   101,     1,  6.00,     4,  2.25,    7, 0," + Leeg4 + "," + Leeg4 + "," + Leeg4);
}

// The merge of a run with two workers: the header, the per-road section only
// with two roads or more, the receiver lines in work-item order whichever
// worker computed the item and whichever item was done first, and the
// messages. With two roads the receiver lines wait in a file without a
// name: only the result file is left.
class WnhSamenvoegen : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // The parameter is part of the folder name, which keeps the runs with one and two roads apart.
    map = testhulp::TijdelijkeMap("wnh_samenvoegen_" + std::to_string(GetParam()) + "_");
    invoer = (map / "model.inv").string();
    AantalThreads = 2;
    Bestandsuffix.clear();
    Rekensoort = 1;
    Versietekst = "Zwerkin galmkern geluid 1.0.0    (build 7)";
    Titelregel1 = "titel een";
    Titelregel2 = "titel twee";
    Titelregel3 = "titel drie";
  }
  void TearDown() override {
    AantalThreads = 1;
    Rekensoort = 0;
    Versietekst.clear();
    Titelregel1.clear();
    Titelregel2.clear();
    Titelregel3.clear();
    std::filesystem::remove_all(map);
  }
  std::filesystem::path map;
  std::string invoer;
};

TEST_P(WnhSamenvoegen, KopSectiesEnMeldingenInItemvolgorde) {
  const int wegen = GetParam();
  Tgkmodel model;
  // The roads are numbered 11 and 12, the numbers expected in the per-road lines.
  for (int w = 0; w < wegen; ++w) model.Wegen.Add(std::make_unique<Tweg>(11 + w));
  auto wnp = Waarneempunt();
  wnp->reltab[2] = -1;
  wnp->reltab[3] = -1;
  wnp->maxreltab = 0;
  auto tweede = Waarneempunt();
  tweede->Zonn_Id = 102;
  // The slots above 0 stay filled in reltab, but with maxreltab 0 only one line is expected for
  // this receiver.
  tweede->maxreltab = 0;
  const TToniv toniv = Niveaus();
  Tweg_toniv weg;
  weg.Maak(wegen - 1, 3, 0, 4, -999);

  TprintWNH::OpenHoofdbestanden(invoer);
  // Reported before the merge begins, and still expected in the message section at the end of the
  // file.
  SchrijfAlgemeneFout("een melding", ft_waarschuwing, 0);
  Samenvoeging.Begin(model, invoer);
  // Worker 2 computes the first receiver, worker 1 the second, which is
  // done first.
  Itemuitvoer[1] = TItemuitvoer{};
  Itemuitvoer[2] = TItemuitvoer{};
  // Worker 1 holds item 1 and worker 2 keeps the default number, which places receiver 101 before
  // 102.
  Itemuitvoer[1].volgnummer = 1;
  TprintWNH::WNP(*wnp, toniv, 1, 2);
  TprintWNH::WNP(*tweede, toniv, 1, 1);
  if (wegen > 1) {
    TprintWNH::WEG(model, *wnp, weg, 1, 2);
    TprintWNH::WEG(model, *tweede, weg, 1, 1);
  }
  // Item 1 arrives first and has to be held back until item 0 is delivered.
  Samenvoeging.Lever(std::move(Itemuitvoer[1]));
  Samenvoeging.Lever(std::move(Itemuitvoer[2]));
  Samenvoeging.Einde(model, invoer);
  TprintWNH::SluitBestanden(invoer);

  std::vector<std::string> regels;
  ASSERT_TRUE(platform::LeesAlleRegels((map / "model.wnh").string(), regels));
  ASSERT_GE(regels.size(), 5u);
  EXPECT_TRUE(std::regex_match(regels[1], std::regex(R"(\d\d-\d\d-\d{4})"))) << regels[1];
  // The date differs from day to day, so only its pattern is checked before a fixed word takes its
  // place in the full comparison.
  regels[1] = "datum";
  const std::string leeg = Leeg4 + "," + Leeg4 + "," + Leeg4;
  std::vector<std::string> verwacht = {"Zwerkin galmkern geluid 1.0.0    (build 7)", "datum", "titel een",
                                       "titel twee", "titel drie"};
  if (wegen > 1) {
    // All roads of one receiver come before the next receiver: 101 with 11 and 12, then 102 with
    // 11 and 12.
    verwacht.insert(verwacht.end(),
                    {"[ZONNEDAL]", "[KOP]   WAARNEEMPUNTEN BIJDRAGEN PER WEG",
                     "\"volgnummer\",\"nummer\",\"Zonnedal_ID\",\"schermvariant\",\"waarneemhoogte\","
                     "\"waarneemhoogtenr\",\"maaiveldhoogte\",\"wegnummer\",\"vrepcode\",\"Laeq_eo_ep_p1\","
                     "\"Laeq_io_ep_p1\",\"Laeq_eo_ip_p1\",\"Laeq_io_ip_p1\",\"Laeq_eo_ep_p2\",\"Laeq_io_ep_p2\","
                     "\"Laeq_eo_ip_p2\",\"Laeq_io_ip_p2\",\"Laeq_eo_ep_p3\",\"Laeq_io_ep_p3\",\"Laeq_eo_ip_p3\","
                     "\"Laeq_io_ip_p3\"",
                     "     0,     0,   101,     1,  1.50,     1,  2.25,   11, 0," + leeg,
                     "     0,     0,   101,     1,  1.50,     1,  2.25,   12, 0," + leeg,
                     "     0,     0,   102,     1,  1.50,     1,  2.25,   11, 0," + leeg,
                     "     0,     0,   102,     1,  1.50,     1,  2.25,   12, 0," + leeg});
  }
  // This column line ends with a comma, unlike the per-road one, and the comparison is exact.
  verwacht.insert(verwacht.end(),
                  {"[ZONNEDAL]", "[KOP]   WAARNEEMPUNTEN",
                   "\"volgnummer\",\"nummer\",\"Zonnedal_ID\",\"schermvariant\",\"waarneemhoogte\","
                   "\"waarneemhoogtenr\",\"maaiveldhoogte\",\"vrepcode\",\"Laeq_eo_ep_p1\",\"Laeq_io_ep_p1\","
                   "\"Laeq_eo_ip_p1\",\"Laeq_io_ip_p1\",\"Laeq_eo_ep_p2\",\"Laeq_io_ep_p2\",\"Laeq_eo_ip_p2\","
                   "\"Laeq_io_ip_p2\",\"Laeq_eo_ep_p3\",\"Laeq_io_ep_p3\",\"Laeq_eo_ip_p3\",\"Laeq_io_ip_p3\",",
                   "     0,     0,   101,     1,  1.50,     1,  2.25, 0," + Totalen0,
                   "     0,     0,   102,     1,  1.50,     1,  2.25, 0," + Totalen0, "[ZONNEDAL]",
                   "[KOP]   FOUTMELDINGEN", "\"type\",\"foutmelding\",\"bloknaam\",\"Zonnedal_ID\"",
                   "3,\"een melding\",,0"});
  EXPECT_EQ(regels, verwacht);

  // The raw bytes are needed here, since the list of lines does not show how each line ended. The
  // last 17 bytes are 15 characters of text plus CR and LF.
  const std::string inhoud = testhulp::LeesBytes(map / "model.wnh");
  // Every line ends with CR LF.
  EXPECT_EQ(inhoud.substr(inhoud.size() - 17), "een melding\",,0\r\n");
  EXPECT_EQ(std::count(inhoud.begin(), inhoud.end(), '\n'), static_cast<long>(verwacht.size()));
  EXPECT_EQ(std::count(inhoud.begin(), inhoud.end(), '\r'), static_cast<long>(verwacht.size()));
  // Only the result file is left.
  EXPECT_EQ(testhulp::Bestandsnamen(map), std::set<std::string>{"model.wnh"});
}

// One road leaves the per-road section out; two is the smallest number that has it.
INSTANTIATE_TEST_SUITE_P(Wegen, WnhSamenvoegen, ::testing::Values(1, 2));

}  // namespace
