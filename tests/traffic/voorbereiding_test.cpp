#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/traffic/voorbereiding_hulp.h"

namespace {

using voorbereidingtest::Nieuw;
using voorbereidingtest::Punt;
using Regels = std::vector<std::string>;

class Voorbereiding : public voorbereidingtest::Voorbereiding {};

TEST_F(Voorbereiding, ModelWithoutDrivingLinesRunsEveryStepAndStops) {
  LeesEnBereidVoor("geen_rijlijnen.inv");
  EXPECT_EQ(Meldingen(), Regels{"2,\"Geen rijlijnen/baanvakken/trams aanwezig in dit model\",,0"});
  EXPECT_TRUE(FoutGevonden);
  const Regels stappen = {
      "lijnvergelijkingen ....",
      "initialisatie: wegnummers ....",
      "initialisatie: blokkenadministratie ....",
      "initialisatie: test bestaan spectra....",
      "initialisatie: test bestaan brugtoeslagen....",
      "initialisatie: check gebouwen ....",
      "initialisatie: test kruislingse bebouwing en woonwijken ....",
      "initialisatie: check wnp ....",
      "initialisatie: waarneempunten op gevels ....",
      "initialisatie: test of waarneempunten onder het dak van andere bebouwing/woonwijken "
      "zitten ....",
      "initialisatie: optrektoeslagen aan rijlijnen koppelen ....",
      "initialisatie: test of objecten rijlijnen snijden ....",
      "initialisatie: test of een rijlijn geheel of gedeeltelijk in een absorptiegebied zit ....",
      "initialisatie: test of hardzachtlijnen elkaar kruisen of overlappen ....",
      "initialisatie: test of objecten bodemlijnen snijden ....",
      "initialisatie: cluster van reflecterende objecten maken ....",
      "initialisatie: cluster van afschermende objecten maken ....",
  };
  // The reader shows its own lines first; the preparation's texts close the
  // list.
  ASSERT_GE(voortgang.size(), stappen.size());
  EXPECT_EQ(Regels(voortgang.end() - static_cast<long>(stappen.size()), voortgang.end()), stappen);
  // The steps after the first still ran.
  EXPECT_EQ(model->schermen[0]->cluster_a, 1);
  EXPECT_EQ(model->Waarneempunten[0]->NRgeb, 0);
}

TEST_F(Voorbereiding, RoadChecksOfTheReaderReachTheMessageFile) {
  LeesEnBereidVoor("wegcontroles.inv");
  EXPECT_EQ(Meldingen(),
            (Regels{
                "2,\"wegdek mag niet groter zijn dan 99\",wegvak,1",
                "3,\"Opgegeven snelheid is lager dan 30 km/u. NIET aangepast voor berekening.\","
                "wegvak,1",
                "3,\"Opgegeven snelheid is hoger dan 160 km/u. Er is gerekend met 160.\",wegvak,1",
                "2,\"groepnummer tussen 1 en 255 liggen\",wegvak,2",
            }));
  const Trijlijn& r1 = *model->rijlijnen[0];
  EXPECT_FLOAT_EQ(r1.sp[1][1], 20.0F);
  EXPECT_FLOAT_EQ(r1.sp[2][1], 160.0F);
  // The reported group number stayed 0: a road of its own.
  ASSERT_EQ(model->Wegen.Count(), 2);
  EXPECT_EQ(model->Wegen[0]->ID, 1);
  EXPECT_EQ(model->Wegen[1]->ID, 0);
  EXPECT_EQ(model->rijlijnen[1]->wegnr, 1);
}

// Screens 5 (across the line) and 8 (touching its end point) cross the
// driving line; ground line 11 crosses it diagonally through several cells
// of the block grid and crosses screen 5; area 21 lies across it.
TEST_F(Voorbereiding, ObjectsCrossingADrivingLineOrAGroundLine) {
  LeesEnBereidVoor("schermen.inv");
  EXPECT_EQ(Meldingen(),
            (Regels{
                "2,\"reflectiepercentage van een zwevend scherm moet 0% zijn\",scherm,6",
                "2,\"Hellingshoek scherm mag niet groter dan 45 graden zijn\",scherm,7",
                "2,\"scherm snijdt rijlijn\",scherm,5",
                "2,\"scherm snijdt rijlijn\",scherm,8",
                "6,\"bodemlijn snijdt rijlijn\",bodemlijn,11",
                "2,\"bebouwing snijdt rijlijn\",bebouwing,21",
                "2,\"bebouwing snijdt rijlijn\",bebouwing,21",
                "6,\"scherm snijdt bodemlijn\",scherm,5",
            }));
}

TEST_F(Voorbereiding, UndefinedSpectraAndSelfCrossingAreas) {
  LeesEnBereidVoor("spectra.inv");
  EXPECT_EQ(Meldingen(),
            (Regels{
                "2,\"reflectiespectrum onbekend\",bebouwing,21",
                "2,\"reflectiespectrum onbekend\",scherm,5",
                "2,\"reflectiespectrum onbekend\",scherm,5",
                "2,\"reflectiespectrum onbekend\",scherm,6",
                "2,\"emissiespectrum onbekend\",wegvak,2",
                "6,\"vorm bebouwing is fout ( kruist zichzelf )\",bebouwing,22",
            }));
  // Emission record 12 defines only the night, whatever the intensity
  // records of the line gave.
  const Trijlijn& r1 = *model->rijlijnen[0];
  EXPECT_FALSE(r1.per[1]);
  EXPECT_FALSE(r1.per[2]);
  EXPECT_TRUE(r1.per[3]);
}

// A measured rail roughness must name a spectrum that a record gave:
// spectrum 4 is given, 7 is not; number 0 and the built-in rail columns name
// none. A section on a bridge is reported once, not for the bridge's own
// line as well.
TEST_F(Voorbereiding, UnknownRailRoughnessSpectrum) {
  LeesEnBereidVoor("ruwheid.inv");
  EXPECT_EQ(Meldingen(), (Regels{
                             "2,\"ruwheidsspectrum onbekend\",baanvak,1102",
                             "2,\"ruwheidsspectrum onbekend\",baanvak,1105",
                         }));
}

TEST_F(Voorbereiding, AccelerationPointsAreLinkedWithinHalfAMetreOfAVertex) {
  LeesEnBereidVoor("optrektoeslag.inv");
  EXPECT_EQ(Meldingen(), (Regels{
                             "2,\"optrektoeslag niet gekoppeld aan rijlijn\",o_OPT,62",
                             "2,\"optrektoeslag niet gekoppeld aan rijlijn\",o_OPT,63",
                         }));
  EXPECT_EQ(model->Optrektoeslagen[0]->nr_rln, 0);
  EXPECT_EQ(model->Optrektoeslagen[1]->nr_rln, -1);
  EXPECT_EQ(model->Optrektoeslagen[2]->nr_rln, -1);
}

TEST_F(Voorbereiding, DrivingLinesInAbsorptionAreasAndTheAreaRoundADiffractor) {
  LeesEnBereidVoor("absorptie.inv");
  // Line 1 runs along the lower edge of area 71 (filed in many cells of the
  // block grid, reported once); line 2 lies inside it.
  EXPECT_EQ(Meldingen(), Regels{"2,\"absorptiegebied valt samen met rijlijn\",bodemabsorptie,71"});
  for (const auto& rln : model->rijlijnen) {
    ASSERT_EQ(rln->RelAgb.Count(), 1);
    EXPECT_EQ(rln->RelAgb[0]->AbsorptieNr, 0);
    EXPECT_EQ(rln->RelAgb[0]->RijlijnCrdNr, 0);
  }
  // The diffractor of width 2 from (60,5) to (80,5) got a hard area 1 m
  // around it, made clockwise and closed.
  ASSERT_EQ(model->Absorptie.Count(), 2);
  const Tabsorptie& rond = *model->Absorptie[1];
  EXPECT_EQ(rond.Zonn_Id, 0);
  EXPECT_EQ(rond.AB_GEM, 0);
  const std::vector<Punt> verwacht = {{60, 4}, {60, 6}, {80, 6}, {80, 4}, {60, 4}};
  ASSERT_EQ(rond.AantalPunten(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(rond.crd(i).x, verwacht[i].x, 1e-9);
    EXPECT_NEAR(rond.crd(i).y, verwacht[i].y, 1e-9);
    EXPECT_EQ(rond.crd(i).z, 0);
    EXPECT_EQ(rond.crd(i).m, 0);
  }
}

TEST_F(Voorbereiding, CrossingHardSoftLines) {
  LeesEnBereidVoor("hardzacht.inv");
  // Type 99 comes only from an input the reader refuses; lines of types 0
  // and 1 are never compared. Each of the two crossing lines is reported.
  EXPECT_EQ(Meldingen(), (Regels{
                             "2,\"Bodemlijn moet van type 0 of 1 zijn.\",bodemlijn,91",
                             "2,\"Bodemlijn moet van type 0 of 1 zijn.\",bodemlijn,92",
                             "2,\"hardzachtlijn snijdt harzachtlijn\",bodemlijn,91",
                             "2,\"hardzachtlijn snijdt harzachtlijn\",bodemlijn,92",
                         }));
}

// Hard-soft lines that meet within 0.1 m of an end point of either do not
// cross; a little further in they do. Line 91 runs from (0, 0) to (10, 0);
// line 92 crosses it upright at x, starting y0 below it.
TEST_F(Voorbereiding, HardzachtlijnenEindpuntmarge) {
  struct Geval {
    double x, y0;
    bool kruist;
  };
  const Geval gevallen[] = {
      {9.95, -5, false},  // 0.05 m from the end of 91
      {9.85, -5, true},   // 0.15 m from it
      {0.05, -5, false},  // 0.05 m from its start
      {5, -0.05, false},  // 0.05 m from the start of 92
      {5, -0.15, true},   // 0.15 m from it
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.x + g.y0);
    TearDown();
    SetUp();
    voorbereidingtest::Nieuw(model->rijlijnen, 1, {{0, 50}, {100, 50}});
    voorbereidingtest::Nieuw(model->Bodemlijnen, 91, {{0, 0}, {10, 0}}).tiepe = 99;
    voorbereidingtest::Nieuw(model->Bodemlijnen, 92, {{g.x, g.y0}, {g.x, 5}}).tiepe = 99;
    BereidVoor();
    const std::vector<std::string> kruisen = {"2,\"hardzachtlijn snijdt harzachtlijn\",bodemlijn,91",
                                              "2,\"hardzachtlijn snijdt harzachtlijn\",bodemlijn,92"};
    EXPECT_EQ(Meldingen(), g.kruist ? kruisen : std::vector<std::string>{});
  }
}

TEST_F(Voorbereiding, ClustersOfTouchingScreensAndAreas) {
  LeesEnBereidVoor("clusters.inv");
  EXPECT_TRUE(Meldingen().empty());
  struct Verwacht {
    int r;
    int a;
  };
  // Worked out phase by phase: screens with screens, areas with areas,
  // screens with areas, areas with screens; numbers in order of first use.
  const std::vector<Verwacht> schermen = {{1, 1}, {1, 1}, {4, 4}, {0, 5}, {5, 6}, {2, 2}, {2, 2}};
  const std::vector<Verwacht> vlakken = {{5, 6}, {6, 7}, {3, 3}, {3, 3}, {0, 8}};
  ASSERT_EQ(model->schermen.Count(), 7);
  ASSERT_EQ(model->Bebouwing.Count(), 5);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(model->schermen[i]->cluster_r, schermen[i].r) << "scherm " << i;
    EXPECT_EQ(model->schermen[i]->cluster_a, schermen[i].a) << "scherm " << i;
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(model->Bebouwing[i]->cluster_r, vlakken[i].r) << "vlak " << i;
    EXPECT_EQ(model->Bebouwing[i]->cluster_a, vlakken[i].a) << "vlak " << i;
  }
}

TEST_F(Voorbereiding, FrameRoadsAndBlockGrid) {
  LeesEnBereidVoor("kader.inv");
  EXPECT_TRUE(Meldingen().empty());
  // Objects span x 100..200, y 50..80; the grid at (150,60) with 10 and 5
  // intervals of 10 m reaches (150 + 10 * 11, 60 + 5 * 11) = (260, 115).
  const std::vector<Punt> hoeken = {{99, 49}, {99, 116}, {261, 116}, {261, 49}, {99, 49}};
  const Tkader& kader = *model->Kader;
  ASSERT_EQ(kader.AantalPunten(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(kader.crd(i).x, hoeken[i].x);
    EXPECT_DOUBLE_EQ(kader.crd(i).y, hoeken[i].y);
  }
  EXPECT_EQ(kader.lijnvglist.aantal(), 4);
  // Group numbers 7, 3, 7, 5 become roads 0, 1, 0, 2.
  ASSERT_EQ(model->Wegen.Count(), 3);
  EXPECT_EQ(model->Wegen[0]->ID, 7);
  EXPECT_EQ(model->Wegen[1]->ID, 3);
  EXPECT_EQ(model->Wegen[2]->ID, 5);
  const std::vector<int> wegnr = {0, 1, 0, 2};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(model->rijlijnen[i]->wegnr, wegnr[i]);
  // The block grid lies over the frame: 162 m by 67 m in 66 by 27 cells.
  EXPECT_DOUBLE_EQ(blokken->fxmin, 99);
  EXPECT_DOUBLE_EQ(blokken->fymax, 116);
  EXPECT_EQ(blokken->fnx, 66);
  EXPECT_EQ(blokken->fny, 27);
}

// ---------------------------------------------------------------------------
// Models built in code: the kinds the input cannot give.

class GebouwdModel : public voorbereidingtest::Voorbereiding {
 protected:
  Tgebouw& Gebouw(int id, double x0, double y0, double x1, double y1) {
    return Nieuw(model->Gebouwen, id, {{x0, y0, 6}, {x0, y1, 6}, {x1, y1, 6}, {x1, y0, 6}});
  }
};

TEST_F(GebouwdModel, BuildingsAndResidentialAreas) {
  // Buildings 1 and 2 touch within 0.1 m, 3 and 4 cross like a plus sign
  // without a corner inside the other, 5 stands alone.
  Gebouw(1, 0, 0, 10, 10).spect[2] = 150;
  Gebouw(2, 10.05, 2, 20, 8);
  Gebouw(3, 50, 2, 70, 8);
  Gebouw(4, 58, -5, 62, 15);
  Gebouw(5, 100, 100, 110, 110);
  Nieuw(model->rijlijnen, 1, {{-10, 5}, {5, 5}});
  Nieuw(model->rijlijnen, 2, {{200, 5}, {220, 5}});
  Nieuw(model->Bodemlijnen, 11, {{105, 90}, {105, 120}});
  Nieuw(model->Bodemlijnen, 12, {{215, -10}, {215, 20}});
  // Area 301 crosses itself; area 302 lies across driving line 2 and ground
  // line 12, which cross each other in it, and holds a receiver.
  Nieuw(model->Woonwijken, 301, {{300, 0, 10}, {310, 10, 10}, {310, 0, 10}, {300, 10, 10}});
  Twoonwijk& wijk = Nieuw(model->Woonwijken, 302, {{210, 0, 10}, {210, 10, 10}, {220, 10, 10}, {220, 0, 10}});
  wijk.refl = 150;
  wijk.dh_min = 2.5F;
  Twaarneempunt& wnp = Nieuw(model->Waarneempunten, 41, {{212, 8, 0, 0}});
  wnp.tiepe = 1;
  wnp.hbm[0] = 4;
  wnp.hbm[1] = 12;
  BereidVoor();

  EXPECT_EQ(Meldingen(), (Regels{
                             "2,\"reflectiespectrum onbekend\",gebouw,1",
                             "2,\"reflectiespectrum onbekend\",wijk,302",
                             "6,\"vorm woonwijk is fout ( kruist zichzelf )\",wijk,301",
                             "2,\"gebouw snijdt rijlijn\",gebouw,1",
                             "6,\"bodemlijn snijdt rijlijn\",bodemlijn,12",
                             "2,\"woonwijk snijdt rijlijn\",wijk,302",
                             "2,\"woonwijk snijdt rijlijn\",wijk,302",
                             "6,\"gebouw snijdt bodemlijn\",gebouw,5",
                             "6,\"gebouw snijdt bodemlijn\",gebouw,5",
                             "6,\"woonwijk snijdt bodemlijn\",wijk,302",
                             "6,\"woonwijk snijdt bodemlijn\",wijk,302",
                         }));
  const std::vector<int> keten = {1, 1, 2, 2, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(model->Gebouwen[i]->keten, keten[i]) << i;
  // The dummy building is no building of a chain.
  EXPECT_EQ(model->Gebouwen[5]->keten, 0);
  // Height 4 lies within the area (top 10), height 12 above it.
  EXPECT_EQ(wnp.NRH, 2);
  EXPECT_FLOAT_EQ(wnp.w_dh_min[0], 2.5F);
  EXPECT_FLOAT_EQ(wnp.w_dh_min[1], 0.0F);
  EXPECT_EQ(wnp.NRgeb, 5);  // the first dummy building
}

// Objects that reach the driving line from (0,0) to (100,0) only within the
// 0.01 m tolerance of the crossing test still cross it; their boxes lie just
// beside the line's.
TEST_F(GebouwdModel, ObjectsWithinTheToleranceOfADrivingLineCrossIt) {
  Nieuw(model->rijlijnen, 1, {{0, 0}, {100, 0}});
  // Two sides down to 0.005 m above the line cross it, the lower side lies
  // on it.
  Gebouw(1, 20, 0.005, 30, 10);
  Nieuw(model->schermen, 5, {{40, 0.005}, {60, 0.005}});  // along the line
  Nieuw(model->schermen, 6, {{70, 10}, {70, 0.005}});     // ends at the line
  Nieuw(model->schermen, 7, {{80, 0.02}, {90, 0.02}});    // 0.02 m beside it
  Nieuw(model->schermen, 8, {{95, 10}, {95, 0.02}});      // ends 0.02 m short
  BereidVoor();

  EXPECT_EQ(Meldingen(), (Regels{
                             "2,\"gebouw snijdt rijlijn\",gebouw,1",
                             "2,\"gebouw snijdt rijlijn\",gebouw,1",
                             "2,\"gebouw snijdt rijlijn\",gebouw,1",
                             "2,\"scherm snijdt rijlijn\",scherm,5",
                             "2,\"scherm snijdt rijlijn\",scherm,6",
                         }));
}

TEST_F(GebouwdModel, RailwayBridgeSurcharges) {
  Rekensoort = 2;
  model->Brugtoeslagen.Add(std::make_unique<TBrugtoeslag>(4, btoSpectrum));
  model->Brugtoeslagen.Add(std::make_unique<TBrugtoeslag>(4, btoSpoorbrug));
  Trijlijn& zonder = Nieuw(model->rijlijnen, 1, {{0, 0}, {10, 0}});
  zonder.spoorbrugid = 3;
  Trijlijn& tram = Nieuw(model->rijlijnen, 2, {{0, 10}, {10, 10}});
  tram.spoorbrugid = 4;
  tram.baan = 13;
  tram.rail = 5;
  Trijlijn& geenBrug = Nieuw(model->rijlijnen, 3, {{0, 20}, {10, 20}});
  geenBrug.baan = 13;
  BereidVoor();

  EXPECT_EQ(Meldingen(),
            (Regels{
                "2,\"brugtoeslagen van spoorbrug 3 niet gevonden\",baanvak,1",
                "2,\"tramspoor (bb 13 t/m 16) bevindt zich op een stalen brug\",baanvak,2",
            }));
  EXPECT_EQ(zonder.btindex, -1);
  // The bridge of the track section, not the spectrum of the same number.
  EXPECT_EQ(tram.btindex, 1);
  EXPECT_EQ(tram.baan, 1);
  EXPECT_EQ(tram.rail, 1);
  EXPECT_EQ(geenBrug.btindex, -1);
  EXPECT_EQ(geenBrug.baan, 13);
}

TEST_F(GebouwdModel, EmptyObjectsAreRemovedSilently) {
  Nieuw(model->rijlijnen, 1, {{0, 0}, {10, 0}});
  Nieuw(model->schermen, 5, {{3, 3}, {3.005, 3.005}});  // two points that coincide
  Nieuw(model->schermen, 6, {{0, 5}, {10, 5}});
  Nieuw(model->Bodemlijnen, 11, {{1, 1}});
  Nieuw(model->Bebouwing, 21, {});
  Nieuw(model->Absorptie, 31, {});
  Nieuw(model->Diffractoren, 41, {{2, 2}, {2.00001, 2}}).breedte = 1;
  Twaarneempunt& zonderPunt = Nieuw(model->Waarneempunten, 51, {});
  zonderPunt.hbm[0] = 2;
  Traster& zonderOorsprong = Nieuw(model->rasters, 61, {});
  BereidVoor();

  EXPECT_TRUE(Meldingen().empty());
  ASSERT_EQ(model->schermen.Count(), 1);
  EXPECT_EQ(model->schermen[0]->Zonn_Id, 6);
  EXPECT_EQ(model->Bodemlijnen.Count(), 0);
  EXPECT_EQ(model->Bebouwing.Count(), 0);
  EXPECT_EQ(model->Diffractoren.Count(), 0);
  // The diffractor's points lie too close for an outline: no area for it.
  EXPECT_EQ(model->Absorptie.Count(), 0);
  // Point objects stay; a receiver without a place does not take part.
  ASSERT_EQ(model->Waarneempunten.Count(), 1);
  EXPECT_FALSE(zonderPunt.doetmee);
  EXPECT_EQ(model->rasters.Count(), 1);
  // A grid without an origin has no points to compute.
  EXPECT_FALSE(zonderOorsprong.doetmee);
  // The frame covers the driving line and the screen.
  EXPECT_DOUBLE_EQ(model->Kader->crd(0).x, -1);
  EXPECT_DOUBLE_EQ(model->Kader->crd(2).y, 6);
}

TEST_F(GebouwdModel, AModelWithoutObjectsGetsASmallFrame) {
  BereidVoor();
  EXPECT_EQ(Meldingen(), Regels{"2,\"Geen rijlijnen/baanvakken/trams aanwezig in dit model\",,0"});
  EXPECT_DOUBLE_EQ(model->Kader->crd(0).x, -1);
  EXPECT_DOUBLE_EQ(model->Kader->crd(2).x, 1);
  EXPECT_GT(blokken->fnr, 0);
}

TEST_F(GebouwdModel, ASpectrumNumberWithoutTableEntryEndsThePreparation) {
  Nieuw(model->rijlijnen, 1, {{0, 0}, {10, 0}});
  Nieuw(model->schermen, 5, {{0, 5}, {10, 5}}).spect[1] = 2001;
  model->MaakDummyGebouwen();
  Tinitialisatie initialisatie;
  EXPECT_THROW(initialisatie.Start(*model, *blokken), std::out_of_range);
}

}  // namespace
