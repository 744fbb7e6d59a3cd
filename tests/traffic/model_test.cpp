/*
 * Checks what the traffic model and its objects hold right after construction, and how the model
 * finds the area or building that contains a point. Constructing a Tgkmodel also writes the global
 * Stuurvariabelen, so a test that needs another setting afterwards assigns it once the model
 * exists. The search tests put outlined objects into the model's lists and expect a list index
 * back, or -1 for no hit. AantalThreads is global too and decides how many dummy buildings
 * MaakDummyGebouwen adds, so it is set beforehand.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "traffic/model/objects/un_c_baanbelasting.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/core/un_globaal.h"
#include "tests/traffic/instellingen_hulp.h"

namespace {

struct Hoek {
  double x;
  double y;
};

// Appends the corners in the order given, all at height z, and then derives the line equations and
// the bounding box from them. The object should come in without points, since corners are added
// and not replaced. The ring is not closed here: a caller that wants a closed outline repeats the
// first corner.
template <class T>
T& MetOmtrek(T& object, std::initializer_list<Hoek> hoeken, float z = 0) {
  for (const Hoek& h : hoeken) object.VoegPuntToe(h.x, h.y, z, 0);
  object.MaakLijnVergelijkingen();
  object.berekenboundingbox();
  return object;
}

class Model : public ::testing::Test {
 private:
  // gtest makes a new fixture for each test, so this member lives exactly as long as one test and
  // the settings changed in it do not leak into the next.
  verkeerstest::BewaardeInstellingen bewaard;
};

TEST_F(Model, NieuwModelZetDeVoorinstellingen) {
  // Every value up to UitvoerDetails is first moved away from its preset, so the checks below can
  // hold only if the constructor wrote it.
  Stuurvariabelen.NRRFL = 5;
  Stuurvariabelen.MaxBronafstand = 10;
  Stuurvariabelen.MaxReflectieafstand = 10;
  Stuurvariabelen.MaxHalflijnlengte = 10;
  Stuurvariabelen.Perioden.Vul(false);
  Stuurvariabelen.UitvoerDetails = false;
  Stuurvariabelen.Sectorhoek = 2.5;
  Stuurvariabelen.UitvoerSpectra = true;

  // Never used afterwards: the construction itself is what changes the global settings.
  const Tgkmodel model;
  EXPECT_EQ(Stuurvariabelen.NRRFL, 1);
  EXPECT_EQ(Stuurvariabelen.MaxBronafstand, 99999);
  EXPECT_EQ(Stuurvariabelen.MaxReflectieafstand, 99999);
  EXPECT_EQ(Stuurvariabelen.MaxHalflijnlengte, 99999);
  for (int p = 1; p <= 3; ++p) EXPECT_TRUE(Stuurvariabelen.Perioden[p]);
  EXPECT_TRUE(Stuurvariabelen.UitvoerDetails);
  // What nothing presets keeps the previous run's value.
  EXPECT_EQ(Stuurvariabelen.Sectorhoek, 2.5f);
  EXPECT_TRUE(Stuurvariabelen.UitvoerSpectra);
}

TEST_F(Model, ReflectiespectraNulTotEnMet2000) {
  const Tgkmodel model;
  // 2001 entries, because numbers 0 and 2000 both count; the spectrum number is then directly the
  // list index.
  ASSERT_EQ(model.Reflecties.Count(), 2001);
  struct Geval {
    int nummer;
    int waarde;
    bool groterDanNul;
    bool gedefinieerd;
  } gevallen[] = {
      {0, 0, false, true}, {1, 1, true, true},      {37, 37, true, true},
      {100, 100, true, true}, {101, 0, false, false}, {2000, 0, false, false},
  };
  for (const auto& g : gevallen) {
    const Treflectie& r = *model.Reflecties[g.nummer];
    for (int b = 1; b <= 9; ++b) EXPECT_EQ(r.refl[b], g.waarde) << g.nummer << " band " << b;
    EXPECT_EQ(r.isGroterDanNul, g.groterDanNul) << g.nummer;
    EXPECT_EQ(r.isGedefinieerd, g.gedefinieerd) << g.nummer;
  }
}

TEST_F(Model, VasteTabellenEnDummyWaarneempunten) {
  const Tgkmodel model;
  ASSERT_EQ(model.Ems.Count(), 111);
  for (const auto& e : model.Ems) {
    for (int p = 1; p <= 3; ++p) {
      EXPECT_FALSE(e->isGedefinieerd[p]);
      for (int b = 1; b <= 8; ++b) EXPECT_EQ(e->L[p][b], -9999);
    }
  }
  EXPECT_EQ(model.Wdc.Count(), 100);
  // Reading the highest index shows that the entries exist up to the end of the list, not merely
  // that the count is right.
  EXPECT_FALSE(model.Wdc[99]->doetmee[4]);
  EXPECT_EQ(model.Wdc[0]->sigma[4][8], 0);
  EXPECT_EQ(model.r_spec.Count(), 101);
  EXPECT_EQ(model.r_spec[100]->ruwheid[29], 0);

  ASSERT_EQ(model.DummyWNP.Count(), 100);
  for (const auto& w : model.DummyWNP) {
    ASSERT_EQ(w->AantalPunten(), 1);
    EXPECT_EQ(w->crd(0).x, 0);
    EXPECT_EQ(w->crd(0).y, 0);
    EXPECT_EQ(w->crd(0).z, 0);
    EXPECT_EQ(w->crd(0).m, 0);
    // Even a single point comes with one line equation, so lvg(0) can be read on a dummy receiver.
    ASSERT_EQ(w->lijnvglist.aantal(), 1);
    EXPECT_EQ(w->lvg(0).b, 0);
    EXPECT_EQ(w->NRgeb, -1);
  }

  // The order must follow the values of Tobjectsoort, from o_BEB = 0 to o_DFR = 10, because the
  // loop uses the enum value as the index; Waarneempunten, for example, stands at 7, the value of
  // o_WNP.
  const TgkBasisLijst* lijsten[] = {&model.Bebouwing,     &model.Gebouwen,  &model.Woonwijken,
                                    &model.rijlijnen,     &model.Absorptie, &model.schermen,
                                    &model.Bodemlijnen,   &model.Waarneempunten, &model.rasters,
                                    &model.Optrektoeslagen, &model.Diffractoren};
  for (int s = o_BEB; s <= o_DFR; ++s) {
    // Compares addresses: verzameling has to point at the model's own lists, so that an object
    // added to one shows up through the other.
    EXPECT_EQ(model.verzameling[s], lijsten[s]) << s;
    EXPECT_EQ(model.Lijst(static_cast<Tobjectsoort>(s)).Count(), 0) << s;
  }
  EXPECT_EQ(model.Kader->AantalPunten(), 0);
  EXPECT_EQ(model.Gebouwen.Count(), 0);
  EXPECT_EQ(model.Noklijnen.Count(), 0);
}

TEST_F(Model, VerzamelingToontDeObjectenVanDeLijst) {
  Tgkmodel model;
  auto scherm = std::make_unique<Tscherm>();
  scherm->Zonn_Id = 42;
  // Taken before the move, after which the unique_ptr is empty; the pointer stays valid because
  // the list takes over the same object.
  Tscherm* s = scherm.get();
  model.schermen.Add(std::move(scherm));
  ASSERT_EQ(model.Lijst(o_SCH).Count(), 1);
  EXPECT_EQ(model.Lijst(o_SCH).Basis(0), s);
  EXPECT_EQ(model.Lijst(o_SCH).Basis(0)->Zonn_Id, 42);
}

TEST_F(Model, WaarneempuntNeemtReflectiesUitDeInstellingen) {
  const Tgkmodel model;
  // Has to follow the model's construction, which sets NRRFL back to 1; the other way round the
  // receiver would start with 1.
  Stuurvariabelen.NRRFL = 2;
  const Twaarneempunt w;
  EXPECT_EQ(w.NRRFL, 2);
  EXPECT_EQ(w.NRgeb, -1);
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(w.w_dh_min[i], 0);
  EXPECT_TRUE(w.doetmee);
}

TEST_F(Model, VoorinstellingenVanDeObjectklassen) {
  const Trijlijn r;
  int aantal = 0;
  for (int p = 1; p <= 3; ++p) {
    for (int c = 1; c <= 5; ++c) {
      for (int b = 1; b <= 9; ++b) {
        EXPECT_EQ(r.emis[p][c][b], -9999);
        ++aantal;
      }
    }
  }
  // 3 periods x 5 categories x 9 bands = 135 values visited.
  EXPECT_EQ(aantal, 135);
  EXPECT_EQ(r.btindex, -1);
  EXPECT_EQ(r.brugspectrumid, 0);
  EXPECT_EQ(r.RRcode, rr_geen);
  EXPECT_EQ(r.RelAgb.Count(), 0);

  const Toptrektoeslag o;
  EXPECT_EQ(o.nr_rln, -1);
  const Tscherm s;
  for (int b = 1; b <= 9; ++b) EXPECT_EQ(s.Adiff[b], 0);
  EXPECT_FALSE(s.l_ft);
  const Treflectie refl;
  EXPECT_FALSE(refl.isGedefinieerd);
  EXPECT_EQ(Trspec(12).ID, 12);
  const TBrugtoeslag brug(3, btoSpoorbrug);
  EXPECT_EQ(brug.ID, 3);
  EXPECT_EQ(brug.Oorsprong, btoSpoorbrug);
  const Treflectiespect rs(4, 9);
  EXPECT_EQ(rs.spect[1], 4);
  EXPECT_EQ(rs.spect[2], 9);
}

// The pair as a whole is the key: (3, 8) and (2, 7) each share one number with (3, 7) and are
// still added. The list keeps the order of first entry and is not sorted, so (2, 7) comes last.
TEST_F(Model, OpnemenInRelAGBLijstHoudtElkPaarEenmaal) {
  Trijlijn r;
  r.OpnemenInRelAGBLijst(3, 7);
  r.OpnemenInRelAGBLijst(3, 7);
  ASSERT_EQ(r.RelAgb.Count(), 1);
  r.OpnemenInRelAGBLijst(3, 8);
  r.OpnemenInRelAGBLijst(2, 7);
  r.OpnemenInRelAGBLijst(3, 8);
  ASSERT_EQ(r.RelAgb.Count(), 3);
  const int verwacht[][2] = {{3, 7}, {3, 8}, {2, 7}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.RelAgb[i]->AbsorptieNr, verwacht[i][0]);
    EXPECT_EQ(r.RelAgb[i]->RijlijnCrdNr, verwacht[i][1]);
  }
}

TEST_F(Model, BeltotTeltDeVierAantallenVanEenPeriode) {
  Tbaanbelasting b;
  b.BEL[2][1][1] = 1.5f;
  b.BEL[2][1][2] = 2;
  b.BEL[2][2][1] = 0.25f;
  b.BEL[2][2][2] = 4;
  b.BEL[1][1][1] = 100;
  b.BEL[3][2][2] = 100;
  // 1.5 + 2 + 0.25 + 4 = 7.75, all exact in binary, so an exact comparison holds. The hundreds in
  // periods 1 and 3 would show up here if another period were counted.
  EXPECT_EQ(b.Beltot(2), 7.75f);
  EXPECT_EQ(b.Beltot(1), 100);
  EXPECT_EQ(Tbaanbelasting().Beltot(3), 0);
}

TEST_F(Model, DummyGebouwenPerWerkerTellenNietMee) {
  AantalThreads = 4;
  Tgkmodel model;
  model.MaakDummyGebouwen();
  ASSERT_EQ(model.Gebouwen.Count(), 4);
  for (const auto& g : model.Gebouwen) {
    ASSERT_EQ(g->AantalPunten(), 4);
    // Four corners without a repeated first one still give four lines, the last closing the
    // outline.
    ASSERT_EQ(g->lijnvglist.aantal(), 4);
    EXPECT_EQ(g->crd(3).x, 0);
    EXPECT_EQ(g->lvg(3).dif, 0);
  }
  // Worker 0 reshapes its dummy building into a square around the point.
  Tgebouw& dummy = *model.Gebouwen[0];
  const Hoek hoeken[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  for (int i = 0; i < 4; ++i) {
    dummy.crd(i).x = hoeken[i].x;
    dummy.crd(i).y = hoeken[i].y;
    dummy.crd(i).z = 10;
  }
  // The equations were made for corners that all lay elsewhere, so they are dropped before the
  // area, the DIF_GB values and the bounding box are formed again from the moved corners.
  dummy.lijnvglist.EchtLegen();
  dummy.BerekenOppervlakte();
  dummy.DIF_GB();
  dummy.berekenboundingbox();
  // Shows that the point does lie inside the dummy, so the -1 from the model below means the dummy
  // was passed over, not missed.
  ASSERT_TRUE(dummy.PuntInPolygoon3D(5, 5, 1));
  EXPECT_EQ(model.Punt_In_Gebouwen3D(5, 5, 1), -1);
  EXPECT_EQ(model.Punt_In_Gebouwen3D(0, 0, 0), -1);
}

TEST_F(Model, GebouwenVoorDeDummiesWordenDoorzocht) {
  AantalThreads = 2;
  Tgkmodel model;
  auto echt = std::make_unique<Tgebouw>();
  MetOmtrek(*echt, {{20, 0}, {20, 10}, {30, 10}, {30, 0}}, 8);
  echt->lijnvglist.EchtLegen();
  echt->BerekenOppervlakte();
  echt->DIF_GB();
  // Added before the dummies, so the real building has index 0 and the two dummies follow as 1 and
  // 2.
  model.Gebouwen.Add(std::move(echt));
  model.MaakDummyGebouwen();
  ASSERT_EQ(model.Gebouwen.Count(), 3);
  // The roof height itself still counts as inside: 8 is a hit, 8.01 is not. The last point lies
  // outside in plan, beyond x = 30.
  EXPECT_EQ(model.Punt_In_Gebouwen3D(25, 5, 8), 0);
  EXPECT_EQ(model.Punt_In_Gebouwen3D(25, 5, 8.01), -1);
  EXPECT_EQ(model.Punt_In_Gebouwen3D(35, 5, 0), -1);
}

TEST_F(Model, PuntInGebiedenGeeftHetEersteGebied) {
  Tgkmodel model;
  // The outline is made while the lambda still owns the object; after the move into the list the
  // local pointer is empty.
  auto voegToe = [](auto& lijst, auto object, std::initializer_list<Hoek> hoeken, float z) {
    MetOmtrek(*object, hoeken, z);
    lijst.Add(std::move(object));
  };
  // The two built-up squares overlap for x and y from 2 to 4, with heights 3 and 5, so the height
  // decides which of them is found there. The absorption area has the outline of the second square
  // but height 10, and therefore still answers at 5.01.
  voegToe(model.Bebouwing, std::make_unique<Tbebouwing>(), {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}}, 3);
  voegToe(model.Bebouwing, std::make_unique<Tbebouwing>(), {{2, 2}, {2, 6}, {6, 6}, {6, 2}, {2, 2}}, 5);
  voegToe(model.Absorptie, std::make_unique<Tabsorptie>(), {{2, 2}, {2, 6}, {6, 6}, {6, 2}, {2, 2}}, 10);
  voegToe(model.Woonwijken, std::make_unique<Twoonwijk>(), {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}}, 1);
  struct Geval {
    double x, y, z;
    int bebouwing, absorptie, woonwijk;
  } gevallen[] = {
      {3, 3, 2, 0, 0, -1},   // in both built-up areas: the first; above the residential area
      {3, 3, 4, 1, 0, -1},   // above the first one's height, not the second's
      {5, 5, 5, 1, 0, -1},
      {5, 5, 5.01, -1, 0, -1},
      {1, 1, 1, 0, -1, 0},
      {8, 8, -10, -1, -1, -1},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(model.Punt_In_Bebouwing3D(g.x, g.y, g.z), g.bebouwing) << g.x << "," << g.y << "," << g.z;
    EXPECT_EQ(model.Punt_In_AbsorptieGebieden3D(g.x, g.y, g.z), g.absorptie) << g.x << "," << g.y;
    EXPECT_EQ(model.Punt_In_Woonwijken3D(g.x, g.y, g.z), g.woonwijk) << g.x << "," << g.y;
  }
}

TEST_F(Model, PT_AGB2ZoektAlleenDeGebiedenVanHetHoekpunt) {
  Tgkmodel model;
  // Three areas: 0 and 1 share the edge y = 10, 2 lies apart.
  const std::initializer_list<Hoek> omtrekken[] = {
      {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}},
      {{0, 10}, {0, 20}, {10, 20}, {10, 10}, {0, 10}},
      {{40, 0}, {40, 10}, {50, 10}, {50, 0}, {40, 0}},
  };
  for (const auto& omtrek : omtrekken) {
    auto a = std::make_unique<Tabsorptie>();
    MetOmtrek(*a, omtrek);
    model.Absorptie.Add(std::move(a));
  }
  auto rijlijn = std::make_unique<Trijlijn>();
  // The arguments are the area and then the vertex. Vertex 0 gets area 1 before area 0, so a hit
  // on their common edge tells list order (1) from area number order (0).
  rijlijn->OpnemenInRelAGBLijst(1, 0);
  rijlijn->OpnemenInRelAGBLijst(0, 0);
  rijlijn->OpnemenInRelAGBLijst(2, 1);
  rijlijn->OpnemenInRelAGBLijst(0, 1);
  model.rijlijnen.Add(std::move(rijlijn));

  struct Geval {
    int crdnr;
    double x, y;
    int nr;
    bool fout;
  } gevallen[] = {
      {0, 5, 10, 1, true},    // on the common edge: the first listed area, and an error
      {0, 5, 5, 0, false},
      {0, 5, 15, 1, false},
      {0, 45, 5, -1, false},  // area 2 is not listed for vertex 0
      {1, 45, 5, 2, false},
      {1, 5, 15, -1, false},  // area 1 is not listed for vertex 1
      {1, 5, 10, 0, false},
      {2, 5, 5, -1, false},   // nothing listed
  };
  // An error needs two listed areas that both hold the point: (5, 10) is one for vertex 0, but not
  // for vertex 1, where only area 0 of the two neighbours is listed.
  for (const auto& g : gevallen) {
    // Neither start value is an expected result in the seven cases without an error, so those pass
    // only if the call writes both outputs.
    int nr = 99;
    bool fout = true;
    model.PT_AGB2(0, g.crdnr, g.x, g.y, nr, fout);
    EXPECT_EQ(nr, g.nr) << g.crdnr << " " << g.x;
    EXPECT_EQ(fout, g.fout) << g.crdnr << " " << g.x;
  }
}

// Pins the numbers that other code relies on: object kinds serve as indices into verzameling, and
// a message line begins with its ft_ value, such as 6 for a hint.
TEST(Globaal, Opsommingen) {
  EXPECT_EQ(o_BEB, 0);
  EXPECT_EQ(o_DFR, 10);
  EXPECT_EQ(o_WNP, 7);
  EXPECT_EQ(ft_invoer, 2);
  EXPECT_EQ(ft_fataal, 5);
  EXPECT_EQ(ft_hint, 6);
  EXPECT_EQ(rr_gemeten, 3);
}

}  // namespace
