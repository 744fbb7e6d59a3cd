// The work cursor, the filter of grid points near driving lines, and the
// merge of the workers' items in work-item order while the run goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "tests/traffic/instellingen_hulp.h"
#include "tests/traffic/punten_hulp.h"
#include "traffic/calc/output/un_c_itemuitvoer.h"
#include "traffic/calc/output/un_c_printRST.h"
#include "traffic/calc/output/un_c_printwnh.h"
#include "traffic/calc/output/un_c_printwns.h"
#include "traffic/calc/output/un_c_samenvoeging.h"
#include "traffic/calc/run/un_c_rastercheck.h"
#include "traffic/calc/run/un_c_rekenthread.h"
#include "traffic/calc/output/un_c_werkvoorraad.h"
#include "traffic/model/objects/un_c_gkmodel.h"

namespace fs = std::filesystem;

namespace {

using verkeerstest::MetPunten;

// (kind, variant, receiver or grid, point, phase, place in the hand-out) of
// a hand-out.
using Item = std::tuple<Trekenthreadsoort, int, int, int, int, long>;

Item Als(const TrekenThreadPositie& p) {
  return {p.Soort, p.isvr, p.Soort == rtsRasterpunt ? p.rstnr : p.wnpnr, p.rstxy, p.fase, p.volgnummer};
}

// Hands out until the cursor is done, and once more.
std::vector<Item> DeelUit(TWerkvoorraad v) {
  std::vector<Item> items;
  for (TrekenThreadPositie p = NeemWerkitem(v);; p = NeemWerkitem(v)) {
    items.push_back(Als(p));
    if (p.Soort == rtsKlaar) break;
  }
  items.push_back(Als(NeemWerkitem(v)));
  EXPECT_TRUE(WerkvoorraadOp(v));
  return items;
}

TWerkvoorraad Voorraad(std::vector<std::pair<int, int>> fasen) {  // (points, variants) per phase
  TWerkvoorraad v;
  for (std::size_t g = 0; g < fasen.size(); ++g) {
    v.PerVariant[static_cast<int>(g)] = fasen[g].first;
    v.Totaal[static_cast<int>(g)] = fasen[g].first * fasen[g].second;
  }
  return v;
}

const Item Klaar{rtsKlaar, 0, 0, 0, 0, 0};

TEST(Werkvoorraad, Uitdeling) {
  // Two receivers: items 1 and 2, then no work for every further worker.
  EXPECT_EQ(DeelUit(Voorraad({{2, 1}})),
            (std::vector<Item>{{rtsWaarneempunt, 1, 1, 0, 0, 0}, {rtsWaarneempunt, 1, 2, 0, 0, 1}, Klaar, Klaar}));
  // No receivers, grids of 2 and 3 points: phase 0 is passed over, and the
  // places run on across the grids.
  EXPECT_EQ(DeelUit(Voorraad({{0, 1}, {2, 1}, {3, 1}})),
            (std::vector<Item>{{rtsRasterpunt, 1, 1, 1, 1, 0},
                               {rtsRasterpunt, 1, 1, 2, 1, 1},
                               {rtsRasterpunt, 1, 2, 1, 2, 2},
                               {rtsRasterpunt, 1, 2, 2, 2, 3},
                               {rtsRasterpunt, 1, 2, 3, 2, 4},
                               Klaar,
                               Klaar}));
  // Two variants: every point of variant 1 first.
  EXPECT_EQ(DeelUit(Voorraad({{2, 2}})),
            (std::vector<Item>{{rtsWaarneempunt, 1, 1, 0, 0, 0},
                               {rtsWaarneempunt, 1, 2, 0, 0, 1},
                               {rtsWaarneempunt, 2, 1, 0, 0, 2},
                               {rtsWaarneempunt, 2, 2, 0, 0, 3},
                               Klaar,
                               Klaar}));
  // An empty grid ends the hand-out: the grid after it is never handed out.
  EXPECT_EQ(DeelUit(Voorraad({{1, 1}, {0, 1}, {2, 1}})), (std::vector<Item>{{rtsWaarneempunt, 1, 1, 0, 0, 0}, Klaar, Klaar}));
}

TEST(Werkvoorraad, NogNietOp) {
  TWerkvoorraad v = Voorraad({{1, 1}, {1, 1}});
  EXPECT_FALSE(WerkvoorraadOp(v));
  NeemWerkitem(v);
  EXPECT_FALSE(WerkvoorraadOp(v));  // the grid is left
  NeemWerkitem(v);
  EXPECT_TRUE(WerkvoorraadOp(v));
}

// A grid of 3 x 2 intervals has 4 points per row: point 6 is column 1, row 1
// (its line carries L 2, K 2); point 12 the last, column 3, row 2.
TEST(Werkvoorraad, Rasterplek) {
  const std::vector<std::tuple<int, int, int>> gevallen = {{1, 0, 0}, {4, 3, 0}, {5, 0, 1}, {6, 1, 1}, {12, 3, 2}};
  for (const auto& [p, c, r] : gevallen) {
    const TRasterplek plek = Rasterplek(p, 3);
    EXPECT_EQ(plek.c, c) << p;
    EXPECT_EQ(plek.r, r) << p;
  }
}

class Rastercheck : public ::testing::Test {
 protected:
  void Rijlijn(std::initializer_list<verkeerstest::Punt> punten, bool doetmee = true) {
    auto lijn = std::make_unique<Trijlijn>();
    MetPunten(*lijn, punten);
    lijn->MaakLijnVergelijkingen();
    lijn->doetmee = doetmee;
    model.rijlijnen.Add(std::move(lijn));
  }
  verkeerstest::BewaardeInstellingen bewaard;
  Tgkmodel model;
};

struct Rasterpunt {
  double x;
  double y;
  float afstand;
  bool berekend;
};

// Road (-100, 20)-(100, 20). The grid at origin (0, 0) with 4 x 2 intervals
// of 10 m and distance 15 computes exactly the five points of its middle row
// (10 m off); its first row is 20 m off and its last lies on the road.
TEST_F(Rastercheck, AfstandTotDeRijlijn) {
  Rijlijn({{-100, 20}, {100, 20}});
  for (int K = 1; K <= 3; ++K) {
    for (int L = 1; L <= 5; ++L) {
      EXPECT_EQ(RasterpuntNabijRijlijn(model, (L - 1) * 10.0, (K - 1) * 10.0, 15), K == 2) << L << " " << K;
    }
  }
  const std::vector<Rasterpunt> gevallen = {
      {112, 20, 15, true},     // 12 m beyond the segment's end
      {116, 20, 15, false},    // 16 m beyond it
      {-112, 23, 15, true},    // beyond the first point: sqrt(144 + 9)
      {0, 35, 15, true},       // exactly at the distance
      {0, 500, 0, true},       // distance 0: anywhere ...
      {0, 20.01, 0, false},    // ... but on the line (0.01 m counts as on it)
      {0, 20.02, 0, true},
      {50, 20, 1000, false},   // on the line, whatever the distance
  };
  for (const Rasterpunt& g : gevallen) {
    EXPECT_EQ(RasterpuntNabijRijlijn(model, g.x, g.y, g.afstand), g.berekend) << g.x << " " << g.y;
  }
}

// A point on one driving line is not computed although another lies within
// the distance; a driving line that takes no part counts for nothing.
TEST_F(Rastercheck, OpEenRijlijnOfZonderRijlijn) {
  Rijlijn({{-100, 0}, {100, 0}});
  Rijlijn({{-100, 20}, {100, 20}});
  EXPECT_FALSE(RasterpuntNabijRijlijn(model, 0, 20, 50));
  EXPECT_TRUE(RasterpuntNabijRijlijn(model, 0, 10, 50));
  Tgkmodel leeg;
  EXPECT_FALSE(RasterpuntNabijRijlijn(leeg, 0, 10, 0));
  model.rijlijnen[0]->doetmee = false;
  model.rijlijnen[1]->doetmee = false;
  EXPECT_FALSE(RasterpuntNabijRijlijn(model, 0, 10, 0));
}

// A point on a driving line: one from which the trace could meet a vertex or
// a crossing with a segment's line (within 0.01 m of the segment's box)
// within 0.01 m in x and in y, where the angle routine takes no direction;
// a line that takes no part counts for nothing.
TEST_F(Rastercheck, PuntOpRijlijn) {
  Rijlijn({{0, 0}, {100, 0}, {200, 50}});
  Rijlijn({{0, 500}, {100, 500}}, false);
  Rijlijn({{20, 21.76}, {90, 85.03}});
  const std::vector<std::tuple<double, double, bool>> gevallen = {
      {100, 0, true},        // a vertex
      {50, 0, true},         // between two
      {150, 25, true},       // on the sloping segment
      {50, 0.01, true},      // 0.01 m off
      {50, -0.0101, false},  // just beyond that
      {-0.005, 0, true},     // before the first point, within 0.01 m
      {-0.025, 0, false},    // its box ends 0.005 m short of the widened segment box
      {-0.015, 0.005, true}, // a crossing at (-0.01, 0), 0.005 m beyond the first point, is taken
      {-0.015, 0.0101, false},
      // 0.0109 m from the oblique line (cross product 1.0293 over the length
      // 94.357), which at x = 29.42 has y = 21.76 + 9.42 * 63.27 / 70 =
      // 30.2742: within 0.01 m in x and y.
      {29.41, 30.28, true},
      // Beside the sloping segment (direction (2, 1) / sqrt(5)): 0.0120 m
      // off, cross product (2 * 0.0107 + 0.0054) / sqrt(5); the point's box
      // reaches x = 150.0046, where the line has y = 25.0023, above its
      // lowest y 25.0007. 0.0224 m off, at (149.99, 25.02), it stays below.
      {149.9946, 25.0107, true},
      {149.99, 25.02, false},
      {50, 500, false},      // on the line that takes no part
      {50, 20, false},
  };
  for (const auto& [x, y, op] : gevallen) EXPECT_EQ(PuntOpRijlijn(model, x, y), op) << x << " " << y;
}

// The message text of a failed item: line breaks in the error's text would
// split the message line and become blanks; a grid point adds its column
// and row from 1.
TEST(Rekenthread, Fouttekst) {
  EXPECT_EQ(TRekenThread::Fouttekst("Rhoek: coordinaten gelijk", std::nullopt),
            "onverwachte fout:Rhoek: coordinaten gelijk");
  EXPECT_EQ(TRekenThread::Fouttekst("twee\r\nregels\nen\rmeer", std::nullopt),
            "onverwachte fout:twee  regels en meer");
  EXPECT_EQ(TRekenThread::Fouttekst("", TRasterplek{2, 0}), "onverwachte fout: (rasterpunt 3,1)");
}

class Samenvoegen : public ::testing::Test {
 protected:
  void SetUp() override {
    map = testhulp::TijdelijkeMap("samenvoegen_");
    invoer = (map / "model.inv").string();
    Versietekst = "versie";
    Titelregel1 = Titelregel2 = Titelregel3 = "titel";
    TprintWNH::OpenHoofdbestanden(invoer);
    TprintWNS::OpenWNS(invoer);
    TprintRST::OpenRST(invoer);
  }
  void TearDown() override {
    Versietekst.clear();
    Titelregel1.clear();
    Titelregel2.clear();
    Titelregel3.clear();
    fs::remove_all(map);
  }

  // Item n: a receiver (phase 0) or a grid point (phase 1) with a line per
  // section and file (per-road lines with two roads), a message, and the
  // once-only warning of a screen.
  static TItemuitvoer Item(long n, int fase, bool& eenmalig, bool perweg = true) {
    TItemuitvoer item;
    item.volgnummer = n;
    item.fase = fase;
    const std::string naam = std::to_string(n);
    if (fase == 0) {
      item.SchrijfRegel(usWnp, "wnp " + naam);
      if (perweg) {
        item.SchrijfRegel(usWeg, "weg " + naam + "a");
        item.SchrijfRegel(usWeg, "weg " + naam + "b");
      }
      item.SchrijfRegel(usWns, "wns " + naam);
    } else {
      item.SchrijfRegel(usRst, "rst " + naam);
    }
    item.meldingen.push_back({"melding " + naam});
    item.meldingen.push_back({"eenmalig " + naam, &eenmalig});
    return item;
  }

  // Ends the merge and closes the files; the lines of the three files.
  std::vector<std::vector<std::string>> Einde(const Tgkmodel& model) {
    Samenvoeging.Einde(model, invoer);
    TprintWNH::SluitBestanden(invoer);
    TprintWNS::SluitWNS(invoer);
    TprintRST::SluitRST(invoer);
    std::vector<std::vector<std::string>> bestanden(3);
    const char* namen[] = {"model.wnh", "model.wns", "model.rst"};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(platform::LeesAlleRegels((map / namen[i]).string(), bestanden[i]));
    EXPECT_EQ(testhulp::Bestandsnamen(map), (std::set<std::string>{"model.wnh", "model.wns", "model.rst"}));
    return bestanden;
  }

  verkeerstest::BewaardeInstellingen bewaard;
  fs::path map;
  std::string invoer;
};

// Items done in any order, by three workers at once, are written in the
// order of the hand-out: with two roads the per-road lines first and the
// receiver lines after them, the grid lines, the sector lines, and the
// messages in item order, the once-only warning at its first item only.
TEST_F(Samenvoegen, InItemvolgordeTerwijlDeRunLoopt) {
  Tgkmodel model;
  model.Wegen.Add(std::make_unique<Tweg>(1));
  model.Wegen.Add(std::make_unique<Tweg>(2));
  constexpr long Ontvangers = 40;
  constexpr long Items = 100;
  bool eenmalig = false;
  Samenvoeging.Begin(model, invoer);
  // Worker k delivers items k, k + 3, ... from the last one down, so that
  // nearly every item waits for another worker's.
  std::vector<std::thread> werkers;
  for (long k = 0; k < 3; ++k) {
    werkers.emplace_back([&, k] {
      for (long n = Items - 1 - (Items - 1 - k) % 3; n >= 0; n -= 3) {
        Samenvoeging.Lever(Item(n, n < Ontvangers ? 0 : 1, eenmalig));
      }
    });
  }
  for (std::thread& w : werkers) w.join();
  EXPECT_EQ(Samenvoeging.Geschreven(), Items);
  const auto bestanden = Einde(model);

  std::vector<std::string> wnh = {"versie", bestanden[0].at(1), "titel", "titel", "titel"};
  wnh.insert(wnh.end(), {"[ZONNEDAL]", "[KOP]   WAARNEEMPUNTEN BIJDRAGEN PER WEG"});
  wnh.push_back(bestanden[0].at(7));
  for (long n = 0; n < Ontvangers; ++n) {
    wnh.push_back("weg " + std::to_string(n) + "a");
    wnh.push_back("weg " + std::to_string(n) + "b");
  }
  wnh.insert(wnh.end(), {"[ZONNEDAL]", "[KOP]   WAARNEEMPUNTEN"});
  wnh.push_back(bestanden[0].at(wnh.size()));
  for (long n = 0; n < Ontvangers; ++n) wnh.push_back("wnp " + std::to_string(n));
  wnh.insert(wnh.end(), {"[ZONNEDAL]", "[KOP]   FOUTMELDINGEN", "\"type\",\"foutmelding\",\"bloknaam\",\"Zonnedal_ID\""});
  for (long n = 0; n < Items; ++n) {
    wnh.push_back("melding " + std::to_string(n));
    if (n == 0) wnh.push_back("eenmalig 0");
  }
  EXPECT_EQ(bestanden[0], wnh);

  std::vector<std::string> wns(bestanden[1].begin(), bestanden[1].begin() + 3);
  for (long n = 0; n < Ontvangers; ++n) wns.push_back("wns " + std::to_string(n));
  EXPECT_EQ(bestanden[1], wns);
  std::vector<std::string> rst;
  for (long n = Ontvangers; n < Items; ++n) rst.push_back("rst " + std::to_string(n));
  EXPECT_EQ(bestanden[2], rst);
}

// With one road the receiver lines go straight into their section; a run
// that ends without items (a model error) has the heads of the sections.
TEST_F(Samenvoegen, EenWegEnZonderItems) {
  Tgkmodel model;
  model.Wegen.Add(std::make_unique<Tweg>(1));
  bool eenmalig = false;
  Samenvoeging.Begin(model, invoer);
  Samenvoeging.Lever(Item(1, 0, eenmalig, false));
  Samenvoeging.Lever(Item(0, 0, eenmalig, false));
  const auto bestanden = Einde(model);
  ASSERT_EQ(bestanden[0].size(), 16U) << testhulp::Aaneen(bestanden[0], "\n");
  EXPECT_EQ(std::vector<std::string>(bestanden[0].begin() + 5, bestanden[0].end()),
            (std::vector<std::string>{"[ZONNEDAL]", "[KOP]   WAARNEEMPUNTEN", bestanden[0][7], "wnp 0", "wnp 1",
                                      "[ZONNEDAL]", "[KOP]   FOUTMELDINGEN",
                                      "\"type\",\"foutmelding\",\"bloknaam\",\"Zonnedal_ID\"", "melding 0",
                                      "eenmalig 0", "melding 1"}));
  TprintWNH::OpenHoofdbestanden(invoer);
  TprintWNS::OpenWNS(invoer);
  TprintRST::OpenRST(invoer);
  const auto leeg = Einde(model);
  EXPECT_EQ(leeg[0].size(), 11U);
  EXPECT_EQ(leeg[0].back(), "\"type\",\"foutmelding\",\"bloknaam\",\"Zonnedal_ID\"");
  EXPECT_EQ(leeg[2], std::vector<std::string>{});
}

}  // namespace
