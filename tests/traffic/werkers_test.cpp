// The work cursor, the filter of grid points near driving lines, and the
// merge of the workers' temporary files in work-item order.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "tests/traffic/instellingen_hulp.h"
#include "tests/traffic/punten_hulp.h"
#include "traffic/calc/output/un_c_bestandsnamen.h"
#include "traffic/calc/run/un_c_rastercheck.h"
#include "traffic/calc/run/un_c_rekenthread.h"
#include "traffic/calc/output/un_c_werkvoorraad.h"
#include "traffic/model/objects/un_c_gkmodel.h"

namespace fs = std::filesystem;

namespace {

using verkeerstest::MetPunten;

// (kind, variant, receiver or grid, point, phase, counter) of a hand-out.
using Item = std::tuple<Trekenthreadsoort, int, int, int, int, int>;

Item Als(const TrekenThreadPositie& p) {
  return {p.Soort, p.isvr, p.Soort == rtsRasterpunt ? p.rstnr : p.wnpnr, p.rstxy, p.fase, p.teller};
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
            (std::vector<Item>{{rtsWaarneempunt, 1, 1, 0, 0, 1}, {rtsWaarneempunt, 1, 2, 0, 0, 2}, Klaar, Klaar}));
  // No receivers, grids of 2 and 3 points: phase 0 is passed over.
  EXPECT_EQ(DeelUit(Voorraad({{0, 1}, {2, 1}, {3, 1}})),
            (std::vector<Item>{{rtsRasterpunt, 1, 1, 1, 1, 1},
                               {rtsRasterpunt, 1, 1, 2, 1, 2},
                               {rtsRasterpunt, 1, 2, 1, 2, 1},
                               {rtsRasterpunt, 1, 2, 2, 2, 2},
                               {rtsRasterpunt, 1, 2, 3, 2, 3},
                               Klaar,
                               Klaar}));
  // Two variants: every point of variant 1 first.
  EXPECT_EQ(DeelUit(Voorraad({{2, 2}})),
            (std::vector<Item>{{rtsWaarneempunt, 1, 1, 0, 0, 1},
                               {rtsWaarneempunt, 1, 2, 0, 0, 2},
                               {rtsWaarneempunt, 2, 1, 0, 0, 3},
                               {rtsWaarneempunt, 2, 2, 0, 0, 4},
                               Klaar,
                               Klaar}));
  // An empty grid ends the hand-out: the grid after it is never handed out.
  EXPECT_EQ(DeelUit(Voorraad({{1, 1}, {0, 1}, {2, 1}})), (std::vector<Item>{{rtsWaarneempunt, 1, 1, 0, 0, 1}, Klaar, Klaar}));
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

// The message text of a failed item names the worker; line breaks in the
// error's text would split the message line and become blanks.
TEST(Rekenthread, Fouttekst) {
  const std::vector<std::tuple<int, std::string, std::string>> gevallen = {
      {1, "Rhoek: coordinaten gelijk", "RekenThread1 :Rhoek: coordinaten gelijk"},
      {12, "twee\r\nregels\nen\rmeer", "RekenThread12 :twee  regels en meer"},
      {3, "", "RekenThread3 :"},
  };
  for (const auto& [nummer, tekst, verwacht] : gevallen) EXPECT_EQ(TRekenThread::Fouttekst(nummer, tekst), verwacht);
}

class Samenvoegen : public ::testing::Test {
 protected:
  void SetUp() override {
    map = testhulp::TijdelijkeMap("samenvoegen_");
    invoer = (map / "model.inv").string();
  }
  void TearDown() override {
    for (auto& items : Itemregels) items.clear();
    fs::remove_all(map);
  }

  // Worker k's temporary file with its lines, and its items.
  void Werker(int k, const std::vector<std::string>& regels, std::vector<TItemregels> items) {
    ASSERT_TRUE(tijdelijk[k].Open(TBestandsnamen::Tijdelijk(invoer, ".rst", k, "_tmp"), platform::SchrijfModus::Nieuw));
    for (const std::string& r : regels) tijdelijk[k].SchrijfRegel(r);
    Itemregels[k] = std::move(items);
  }

  std::vector<std::string> Voegsamen() {
    const std::string doelnaam = (map / "model.rst").string();
    platform::TekstSchrijver doel;
    EXPECT_TRUE(doel.Open(doelnaam, platform::SchrijfModus::Nieuw));
    verloren = TBestandsnamen::KopieerInItemvolgorde(tijdelijk, invoer, ".rst", "_tmp", tsRst, doel);
    doel.Sluit();
    std::vector<std::string> regels;
    platform::LeesAlleRegels(doelnaam, regels);
    return regels;
  }

  static TItemregels Item(int fase, int teller, long regels) {
    TItemregels item{fase, teller, {}};
    item.regels[tsRst] = regels;
    return item;
  }

  verkeerstest::BewaardeInstellingen bewaard;
  fs::path map;
  std::string invoer;
  TReeks<platform::TekstSchrijver, 1, 99> tijdelijk;
  std::vector<std::string> verloren;  // files the last merge could not take whole
};

// Three workers took the items in an order of their own; the merge gives the
// order of the hand-out, an item's lines together, items without lines
// skipped, and the lines a file holds beyond its items at the end.
TEST_F(Samenvoegen, InItemvolgorde) {
  AantalThreads = 3;
  Werker(1, {"0-2", "1-1a", "1-1b"}, {Item(0, 2, 1), Item(1, 1, 2)});
  Werker(2, {"0-1", "1-3", "los"}, {Item(0, 1, 1), Item(0, 3, 0), Item(1, 3, 1)});
  Werker(3, {"1-2"}, {Item(1, 2, 1), Item(1, 4, 0)});
  EXPECT_EQ(Voegsamen(), (std::vector<std::string>{"0-1", "0-2", "1-1a", "1-1b", "1-2", "1-3", "los"}));
  EXPECT_TRUE(verloren.empty());
}

// A worker file that cannot be read is left out; the others keep their
// order.
TEST_F(Samenvoegen, OnleesbaarBestandOvergeslagen) {
  AantalThreads = 2;
  Werker(1, {"0-1", "0-3"}, {Item(0, 1, 1), Item(0, 3, 1)});
  Werker(2, {"0-2"}, {Item(0, 2, 1)});
  tijdelijk[2].Sluit();
  fs::remove(TBestandsnamen::Tijdelijk(invoer, ".rst", 2, "_tmp"));
  EXPECT_EQ(Voegsamen(), (std::vector<std::string>{"0-1", "0-3"}));
  EXPECT_EQ(verloren, std::vector<std::string>{TBestandsnamen::Tijdelijk(invoer, ".rst", 2, "_tmp")});
}

// A file that ends before the lines its items wrote has lost lines: what it
// holds is merged, and it is named. Worker 3, whose file this run never
// opened and which took no item, lost nothing.
TEST_F(Samenvoegen, AfgebrokenBestandGenoemd) {
  AantalThreads = 3;
  Werker(1, {"0-1", "0-3a"}, {Item(0, 1, 1), Item(0, 3, 2), Item(0, 4, 1)});
  Werker(2, {"0-2"}, {Item(0, 2, 1)});
  EXPECT_EQ(Voegsamen(), (std::vector<std::string>{"0-1", "0-2", "0-3a"}));
  EXPECT_EQ(verloren, std::vector<std::string>{TBestandsnamen::Tijdelijk(invoer, ".rst", 1, "_tmp")});
}

}  // namespace
