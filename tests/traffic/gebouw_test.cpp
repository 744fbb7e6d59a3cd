#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "tests/traffic/punten_hulp.h"
#include "traffic/model/objects/un_c_gebouw.h"
#include "traffic/model/core/un_globaal.h"

namespace {

using Hoek = verkeerstest::Punt;

// Collects the message lines that the checks write.
class Gebouw : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = testhulp::TestBestand(
              "gebouw_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_") +
          ".wnh_fout";
    ASSERT_TRUE(FoutBestand.Open(pad, platform::SchrijfModus::Herschrijven));
    FoutGevonden = false;
  }
  void TearDown() override {
    FoutBestand.Sluit();
    std::filesystem::remove(pad);
    FoutGevonden = false;
  }

  std::vector<std::string> Meldingen() {
    FoutBestand.Flush();
    std::vector<std::string> regels;
    platform::LeesAlleRegels(pad, regels);
    return regels;
  }

  // A building as the preparation hands it to the check: points and area.
  static std::unique_ptr<Tgebouw> Maak(std::initializer_list<Hoek> punten, int id = 7) {
    auto g = std::make_unique<Tgebouw>();
    verkeerstest::MetPunten(*g, punten);
    g->Zonn_Id = id;
    for (int j = 1; j <= 4; ++j) g->spect[j] = 10 * j;
    g->BerekenOppervlakte();
    return g;
  }

  static std::unique_ptr<Tgebouw> Gecontroleerd(std::initializer_list<Hoek> punten) {
    auto g = Maak(punten);
    g->DIF_GB();
    g->berekenboundingbox();
    return g;
  }

  std::string pad;
};

TEST_F(Gebouw, RechtsomBlijftLinksomWordtOmgekeerdMetDeGevelspectra) {
  auto rechtsom = Maak({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  rechtsom->DIF_GB();
  EXPECT_EQ(rechtsom->crd(1).y, 10);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(rechtsom->spect[j], 10 * j);

  // The same walls given anticlockwise: side 1 (0,0)-(10,0) ... side 4 (0,10)-(0,0).
  auto linksom = Maak({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}});
  linksom->DIF_GB();
  const Hoek verwacht[] = {{0, 10, 4}, {10, 10, 3}, {10, 0, 2}, {0, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(linksom->crd(i).x, verwacht[i].x) << i;
    EXPECT_EQ(linksom->crd(i).y, verwacht[i].y) << i;
    EXPECT_EQ(linksom->crd(i).z, verwacht[i].z) << i;
  }
  // New side 1 (0,10)-(10,10) was side 3, side 2 stays, side 3 (10,0)-(0,0)
  // was side 1, side 4 (0,0)-(0,10) stays.
  const int spectra[] = {30, 20, 10, 40};
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(linksom->spect[j], spectra[j - 1]) << j;
  EXPECT_EQ(linksom->Oppervlakte(), -100);  // the area from before the reversal
  EXPECT_EQ(linksom->lijnvglist.aantal(), 4);
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_FALSE(FoutGevonden);
}

TEST_F(Gebouw, OmkerenHoudtDeNokpunten) {
  auto g = Maak({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 0, 9}, {5, 10, 9}});
  g->DIF_GB();
  ASSERT_EQ(g->AantalPunten(), 6);
  EXPECT_EQ(g->crd(0).y, 10);
  EXPECT_EQ(g->crd(4).x, 5);
  EXPECT_EQ(g->crd(4).y, 0);
  EXPECT_EQ(g->crd(5).y, 10);
  EXPECT_TRUE(Meldingen().empty());
}

TEST_F(Gebouw, OmtrekcontroleMeldingen) {
  struct Geval {
    std::initializer_list<Hoek> punten;
    const char* melding;  // nullptr: none
  } gevallen[] = {
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, nullptr},
      {{{0, 0}, {0, 10}, {10, 10}, {0.005, 0.008}}, "coordinaten van gebouw vallen samen"},
      {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, "vorm gebouw is niet correct"},   // bow-tie
      // A side of 0.02 m is too short for its direction flag.
      {{{0, 0}, {0, 10}, {10, 10}, {0.02, 0}}, "coordinaten te dicht bij elkaar. Lijnvergelijking kan niet gemaakt worden"},
      {{{0, 0}, {0, 10}, {0, 20}, {0, 30}}, "vorm gebouw is niet correct"},    // no area
      // Ridge from the middle of one wall to the middle of the opposite one.
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 5}, {10, 5}}, nullptr},
      // A ridge inside the outline still meets both gable walls on its line.
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {2, 5}, {8, 5}}, nullptr},
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 5}, {5, 10}}, "nok moet naar tegenoverliggende gevel lopen"},
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {20, 30}, {30, 30}}, "noklijn niet goed ingevoerd"},
      // Both walls it meets lie nearer ridge point 4: tally 2.
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 5}, {-1, 5}}, "noklijn niet goed ingevoerd"},
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {4, 4}, {4.005, 4.005}}, "coordinaten van de noklijn van gebouw vallen samen"},
      // Five points: a ridge is claimed but not checked.
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {40, 40}}, nullptr},
  };
  int verwachtAantal = 0;
  for (const auto& g : gevallen) {
    Maak(g.punten)->DIF_GB();
    const auto regels = Meldingen();
    if (g.melding == nullptr) {
      EXPECT_EQ(static_cast<int>(regels.size()), verwachtAantal) << "geen melding verwacht";
      continue;
    }
    ++verwachtAantal;
    ASSERT_EQ(static_cast<int>(regels.size()), verwachtAantal) << g.melding;
    EXPECT_EQ(regels.back(), std::string("2,\"") + g.melding + "\",gebouw,7");
  }
  EXPECT_TRUE(FoutGevonden);
}

TEST_F(Gebouw, NokKantenEnDichtstbijzijndNokpunt) {
  struct Geval {
    std::initializer_list<Hoek> punten;
    bool l_nok[4];
    int n_nok[4];
  } gevallen[] = {
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 5}, {10, 5}}, {true, false, true, false}, {4, 0, 5, 0}},
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {7, 0}, {7, 10}}, {false, true, false, true}, {0, 5, 0, 4}},
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 5}, {5, 10}}, {true, true, false, false}, {4, 5, 0, 0}},
  };
  for (const auto& g : gevallen) {
    auto geb = Maak(g.punten);
    geb->DIF_GB();
    ASSERT_EQ(geb->lijnvglist.aantal(), 5);
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(geb->l_nok[j], g.l_nok[j - 1]) << j;
      EXPECT_EQ(geb->n_nok[j], g.n_nok[j - 1]) << j;
    }
  }
  EXPECT_TRUE(Maak({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {4, 4}})->heeftnoklijn());
  EXPECT_FALSE(Maak({{0, 0}, {0, 10}, {10, 10}, {10, 0}})->heeftnoklijn());
}

TEST_F(Gebouw, GebouwtestBijHoekenEnGevels) {
  const auto g = Gecontroleerd({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  // A narrow corner at (0,0) between the wall x = 0 and the wall to (1, 2).
  const auto smal = Gecontroleerd({{0, 0}, {0, 10}, {2, 10}, {1, 2}});
  ASSERT_TRUE(Meldingen().empty());
  struct Geval {
    const Tgebouw* gebouw;
    double x, y, dmin;
    int ligging;
    int nll;
  } gevallen[] = {
      {g.get(), 0.005, 0.005, 0.5, 3, 0},   // within 0.01 of a corner
      {g.get(), 10.3, 9.8, 0.5, 3, 2},      // within DMIN of corner 2
      {g.get(), 0.2, 5, 0.5, 2, 0},         // on the middle of wall 0 within DMIN
      {g.get(), 5, -0.4, 0.5, 2, 3},        // outside, within DMIN of wall 3
      {g.get(), 5, -0.6, 0.5, 0, 0},        // beyond DMIN: the chain decides
      {g.get(), 5, 5, 0.5, 1, 0},
      {g.get(), 0.004, 9.996, 0.01, 3, 1},
      {smal.get(), 0.1, 0.8, 0.5, 3, 3},    // near two walls, not near the corner
      {smal.get(), 0.1, 0.8, 0.05, 1, 0},   // with a small DMIN simply inside
  };
  for (const auto& c : gevallen) {
    int ligging = 99;
    const Tgkcoord* kpp = nullptr;
    int nll = 77;
    c.gebouw->PuntInPolygoon(c.x, c.y, ligging, kpp, nll, c.dmin);
    EXPECT_EQ(ligging, c.ligging) << c.x << "," << c.y;
    EXPECT_EQ(nll, c.nll) << c.x << "," << c.y;
  }
}

TEST_F(Gebouw, GebouwtestZonderZijdelijnenIsEenProgrammafout) {
  // The check stopped before the side lines were made: the building test
  // must not read past the line list.
  auto g = Maak({{0, 0}, {0, 10}, {10, 10}, {0.005, 0.008}});
  g->DIF_GB();
  g->berekenboundingbox();
  int ligging = 0;
  const Tgkcoord* kpp = nullptr;
  int nll = 0;
  EXPECT_THROW(g->PuntInPolygoon(5, 5, ligging, kpp, nll, 0.01), std::logic_error);
}

TEST_F(Gebouw, HoogteOpDeSluitendeGevelKomtNietVanDeNok) {
  // Corner heights 8, 8, 4, 4; the ridge at 100 must not take part in the
  // height of wall 3, which runs from corner 3 back to corner 0.
  const auto g = Gecontroleerd({{0, 0, 8}, {0, 10, 8}, {10, 10, 4}, {10, 0, 4}, {0, 5, 100}, {10, 5, 100}});
  ASSERT_TRUE(Meldingen().empty());
  EXPECT_TRUE(g->PuntInPolygoon3D(5, 0, 6));
  EXPECT_FALSE(g->PuntInPolygoon3D(5, 0, 6.01));
  EXPECT_TRUE(g->PuntInPolygoon3D(5, 5, 4));  // inside: the lowest point
  EXPECT_FALSE(g->PuntInPolygoon3D(5, 5, 4.01));
}

}  // namespace
