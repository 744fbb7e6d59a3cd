// One work item's steps: the worker's dummy building, the facade sides and
// their sectors, the source heights and distances, and the sums of the
// octave-band energies into levels, per receiver and per road.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/opmaak.h"
#include "platform/tekstbestand.h"
#include "tests/bestand_hulp.h"
#include "tests/traffic/instellingen_hulp.h"
#include "tests/traffic/item_hulp.h"
#include "tests/traffic/punten_hulp.h"
#include "tests/traffic/sectoren_hulp.h"
#include "tests/traffic/voorbereiding_hulp.h"
#include "traffic/calc/paths/un_c_bepaalsectoren.h"
#include "traffic/calc/levels/un_c_wnp_niv.h"
#include "traffic/model/grid/un_c_blokken.h"
#include "traffic/model/objects/un_c_gkmodel.h"

namespace {

using verkeerstest::MetPunten;

using verkeerstest::Reeks;
using verkeerstest::Richtingen;

class WnpNiv : public ::testing::Test {
 protected:
  void SetUp() override {
    AantalThreads = 2;
    model.MaakDummyGebouwen();
    Stuurvariabelen.Sectorhoek = 2;
    niv.BewaarModel(model, blokken);
  }

  Twaarneempunt& VrijVeld(double x, double y, float m, std::vector<float> hoogten) {
    auto wnp = std::make_unique<Twaarneempunt>();
    wnp->VoegPuntToe(x, y, 0, m);
    wnp->tiepe = 1;
    wnp->NRH = static_cast<int>(hoogten.size());
    for (std::size_t i = 0; i < hoogten.size(); ++i) wnp->hbm[static_cast<int>(i)] = hoogten[i];
    model.Waarneempunten.Add(std::move(wnp));
    return *model.Waarneempunten[model.Waarneempunten.Count() - 1];
  }

  verkeerstest::BewaardeInstellingen bewaard;
  Tgkmodel model;
  Tblokken blokken{&model};
  Twnp_niv niv;
  Tseef& seef = niv.seef();
};

// A free-field receiver at (100, 200), heights 1.5 and 4.5 m on ground 2 m,
// computed by worker 2 of 2: the last building of the list becomes a wall
// from (99, 200) to (101, 200), its top 1 m above 2 + 4.5. Side 1 faces
// north (half-lines 2 ... 180), side 2 south (182 ... 358, 0).
TEST_F(WnpNiv, DummyGebouwEnZijden) {
  Twaarneempunt& wnp = VrijVeld(100, 200, 2, {1.5F, 4.5F});
  niv.ZetWaarneempunt(wnp, 2);
  EXPECT_EQ(seef.wp.IGBW, 2);  // the worker number, not a list index
  niv.VormDummyGebouw(2);
  const Tgebouw& gebouw = *model.Gebouwen[model.Gebouwen.Count() - 1];
  const std::vector<std::pair<double, double>> hoeken = {{99, 200}, {99, 200}, {101, 200}, {101, 200}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(gebouw.crd(i).x, hoeken[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(gebouw.crd(i).y, hoeken[static_cast<std::size_t>(i)].second);
    EXPECT_EQ(gebouw.crd(i).z, 7.5F);
    EXPECT_EQ(gebouw.crd(i).m, 2.0F);
  }
  // The other worker's dummy building is untouched.
  EXPECT_EQ(model.Gebouwen[model.Gebouwen.Count() - 2]->crd(2).x, 0);

  niv.ZetGevelzijde(1, 2);
  EXPECT_EQ(seef.wp.IGVW, 1);
  Tbepaalsectoren::Start(seef);
  EXPECT_EQ(Richtingen(seef.sh), Reeks(2));
  niv.ZetGevelzijde(2, 2);
  EXPECT_EQ(seef.wp.IGVW, 3);
  Tbepaalsectoren::Start(seef);
  EXPECT_EQ(Richtingen(seef.sh), Reeks(182));
}

// A facade receiver 0.2 m before the south wall of the block (0,0)-(40,40)
// is moved onto the wall; the wall faces south.
TEST_F(WnpNiv, GevelpuntOpDeGevel) {
  Twaarneempunt& wnp = VrijVeld(20, -0.2, 0, {1.5F});
  wnp.tiepe = 0;
  const Tgkcoord links(40, 0, 0, 0);
  const Tgkcoord rechts(0, 0, 0, 0);
  wnp.CRD_L = &links;
  wnp.CRD_R = &rechts;
  niv.ZetWaarneempunt(wnp, 1);
  niv.ZetGevelzijde(1, 1);
  EXPECT_NEAR(seef.wp.CW.x, 20, 1e-12);
  EXPECT_NEAR(seef.wp.CW.y, 0, 1e-12);
  Tbepaalsectoren::Start(seef);
  EXPECT_EQ(Richtingen(seef.sh), Reeks(182));
}

// Source heights: road 0.75 m for the one source height; rail 0, 0.5, 2, 4
// and 5 m; another kind keeps what it had (0 in a new item).
TEST_F(WnpNiv, Bronhoogten) {
  struct Geval {
    std::uint8_t soort;
    int j;
    float hbb;
  };
  const std::vector<Geval> gevallen = {{3, 1, 0},   {1, 1, 0.75F}, {2, 1, 0}, {2, 2, 0.5F},
                                       {2, 3, 2},   {2, 4, 4},     {2, 5, 5}, {1, 5, 0.75F}};
  for (const Geval& g : gevallen) {
    Rekensoort = g.soort;
    niv.ZetBronhoogte(g.j);
    EXPECT_EQ(niv.hbb(), g.hbb) << int(g.soort) << " " << g.j;
  }
}

// The slant distance: plan distance 3 m, receiver at 4.75 m, source point at
// 0 m with source height 0.75 m: 5 m. The placeholder source is left alone.
TEST_F(WnpNiv, Bronafstanden) {
  Rekensoort = 1;
  niv.ZetBronhoogte(1);
  seef.wp.CW.z = 4.75F;
  auto& fbrn = seef.gpaden.fbrn;
  auto bron = std::make_unique<Tsectorbron>();
  bron->D = 3;
  fbrn.Nieuw(std::move(bron));
  niv.BerekenBronafstanden();
  EXPECT_EQ(fbrn[1]->DS, 5.0F);
  EXPECT_EQ(fbrn[0]->DS, 0.0F);
}

std::string Totaal(const TToniv& t, int p = 1, int v = 1) { return platform::Formatteer("%14.8F", {t[0][9][p][v]}); }

struct Som {
  const char* naam;
  int tiepe;
  std::vector<float> zijde1;  // band energies 1 to 8
  std::vector<float> zijde2;
  const char* band1;
  const char* totaal;
};

class Sommen : public WnpNiv, public ::testing::WithParamInterface<Som> {};

// The two faces of a free-field receiver are added as energies; levels are
// 10 lg E in double, kept in single precision; the total sums the bands.
TEST_P(Sommen, Gevallen) {
  const Som& g = GetParam();
  seef.wp.TIEPE = g.tiepe;
  seef.wp.NHT = 1;
  const std::vector<std::vector<float>> zijden = {g.zijde1, g.zijde2};
  for (int s = 1; s <= (g.tiepe == 0 ? 1 : 2); ++s) {
    seef.LeegToniv();
    for (int b = 1; b <= 8; ++b) {
      for (int p = 1; p <= 3; ++p) {
        for (int v = 1; v <= 4; ++v) seef.Toniv[0][b][p][v] = zijden[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(b - 1)];
      }
    }
    niv.TelZijdenOp(g.tiepe == 0 ? 0 : s);
  }
  niv.BepaalTotalen();
  EXPECT_EQ(platform::Formatteer("%7.2F", {seef.Toniv[0][1][1][1]}), g.band1);
  for (int p = 1; p <= 3; ++p) {
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(Totaal(seef.Toniv, p, v), g.totaal);
  }
}

constexpr float E60 = 1e6F;
constexpr float E50 = 1e5F;

INSTANTIATE_TEST_SUITE_P(
    Energie, Sommen,
    ::testing::Values(
        // 1.1e6 per band: 60.4139 dB; eight of them: + 9.0309 dB. A
        // single-precision logarithm would give 69.44483185.
        Som{"zestigEnVijftig", 1, {E60, E60, E60, E60, E60, E60, E60, E60}, {E50, E50, E50, E50, E50, E50, E50, E50},
            "  60.41", "   69.44482422"},
        // One facade side: 60 + 10 lg 8.
        Som{"eenZijde", 0, {E60, E60, E60, E60, E60, E60, E60, E60}, {}, "  60.00", "   69.03089905"},
        // Bands 1 and 8 only: 60 + 10 lg 2.
        Som{"tweeBanden", 1, {E60, 0, 0, 0, 0, 0, 0, E60}, {0, 0, 0, 0, 0, 0, 0, 0}, "  60.00", "   63.01029968"},
        Som{"geenEnergie", 1, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, "-999.00", " -999.00000000"}),
    [](const ::testing::TestParamInfo<Som>& info) { return info.param.naam; });

// A period that is switched off gets -999 in every band, whatever its sums.
TEST_F(WnpNiv, PeriodeUit) {
  seef.wp.NHT = 1;
  Stuurvariabelen.Perioden[2] = false;
  for (int b = 1; b <= 8; ++b) seef.Toniv[0][b][2][1] = E60;
  niv.BepaalTotalen();
  for (int b = 1; b <= 9; ++b) EXPECT_EQ(seef.Toniv[0][b][2][1], -999.0F);
}

// Two driving lines of road 0 and one of road 1: the road levels sum the
// energies of their own lines, 10 lg (1e6 + 1e6) and 10 lg 1e5; an empty
// entry is -999.
TEST_F(WnpNiv, PerWeg) {
  model.Wegen.Add(std::make_unique<Tweg>(7));
  model.Wegen.Add(std::make_unique<Tweg>(9));
  for (int w : {0, 1, 0}) {
    auto lijn = std::make_unique<Trijlijn>();
    MetPunten(*lijn, {{0, 0}, {10, 0}});
    lijn->wegnr = w;
    model.rijlijnen.Add(std::move(lijn));
  }
  seef.wp.NHT = 1;
  seef.InitLijnNiv(3, 3, 1, 4);
  seef.lijn_niv[0][1][0][2] = E60;
  seef.lijn_niv[2][1][0][2] = E60;
  seef.lijn_niv[1][1][0][2] = E50;
  niv.BepaalWegNiveaus();
  EXPECT_EQ(platform::Formatteer("%14.8F", {seef.weg_toniv[0][1][0][2]}), "   63.01029968");
  EXPECT_EQ(platform::Formatteer("%14.8F", {seef.weg_toniv[1][1][0][2]}), "   50.00000000");
  EXPECT_EQ(seef.weg_toniv[0][1][0][1], -999.0F);
  EXPECT_EQ(seef.weg_toniv[1][3][0][4], -999.0F);
}

}  // namespace

namespace {

class Rasterpunten : public voorbereidingtest::Voorbereiding {
 protected:
  void SetUp() override {
    Voorbereiding::SetUp();
    TinlezenModel lezer;
    lezer.Start(std::string(FIXTURE_DIR) + "/verkeer/programma/stad.inv", *model);
    AantalThreads = 1;
    BereidVoor();
    ASSERT_FALSE(FoutGevonden) << testhulp::Aaneen(Meldingen(), "\n");
  }
};

// A grid point is computed through the worker's dummy receiver as a
// free-field point of one height, the grid's; inside a block of the town
// (built-up area 0..40 x 0..40, 12 m high) it is skipped and writes no grid
// line.
TEST_F(Rasterpunten, DummyWaarneempuntEnBebouwing) {
  Traster& rst = *model->rasters[0];
  Twaarneempunt& dummy = *model->DummyWNP[1];
  verkeerstest::NeemItemregels(1, usRst);
  struct Geval {
    double x, y;
    bool doetmee;
  };
  for (const Geval& g : std::vector<Geval>{{-5, -5, true}, {20, 20, false}, {45, 20, true}}) {
    Twnp_niv niv;
    niv.RSTNIV(dummy, rst, 1, 1, g.x, g.y, 1, 1, *model, *blokken);
    EXPECT_EQ(dummy.doetmee, g.doetmee) << g.x << " " << g.y;
    const TactiefWnp& wp = niv.seef().wp;
    EXPECT_EQ(wp.TIEPE, 5);
    EXPECT_EQ(wp.NHT, 1);
    EXPECT_EQ(wp.IGBW, 1);
    EXPECT_EQ(wp.RST, &rst);
    EXPECT_EQ(wp.CW.x, g.x);
    EXPECT_EQ(wp.CW.y, g.y);
    EXPECT_EQ(dummy.hbm[0], 4.0F);
    EXPECT_EQ(dummy.NRH, 1);
    EXPECT_EQ(dummy.reltab[0], 0);
    EXPECT_EQ(dummy.maxreltab, 0);
  }
  const std::vector<std::string> regels = verkeerstest::NeemItemregels(1, usRst);
  ASSERT_EQ(regels.size(), 2U);
  EXPECT_EQ(regels[0].substr(0, 46), "  301,    1,    1,    1,     -5.00,     -5.00,");
  EXPECT_EQ(regels[1].substr(0, 46), "  301,    1,    1,    1,     45.00,     20.00,");
}

}  // namespace
