// The blocks of geometric objects, receivers and grids, field by field.
#include <string>
#include <vector>

#include "inlezen_hulp.h"

namespace {

// The tests read a file or a text into a fresh model and check each list in file order, with
// VerwachtPunt for the coordinates and the message file for what was reported. They pin down three
// outcomes for a wrong value: the whole record is refused, so later objects move up in the list;
// the value is reported but kept; or it is reported and replaced. Which one applies differs per
// field, and later steps of the calculation see the result, so a change in the reader must keep
// them apart.
class InlezenObjecten : public InleesTest {};

// Compares exactly, without tolerance, so expected values must be what the reader stores to the
// last bit. A missing point ends only this function, before crd(i) is used; the calling test goes
// on with its next check.
void VerwachtPunt(const TGKbasis& object, int i, double x, double y, float z, float m) {
  ASSERT_LT(i, object.AantalPunten());
  EXPECT_EQ(object.crd(i).x, x) << "punt " << i;
  EXPECT_EQ(object.crd(i).y, y) << "punt " << i;
  EXPECT_EQ(object.crd(i).z, z) << "punt " << i;
  EXPECT_EQ(object.crd(i).m, m) << "punt " << i;
}

TEST_F(InlezenObjecten, Schermen) {
  const Tgkmodel& m = Lees("schermen.inv");
  ASSERT_EQ(m.schermen.Count(), 4);

  const Tscherm& a = *m.schermen[0];
  EXPECT_EQ(a.Zonn_Id, 11);
  EXPECT_EQ(a.spect[1], 0);
  EXPECT_EQ(a.spect[2], 0);
  EXPECT_EQ(a.tiepe, 1);
  // Hundredths, a half to the even neighbour.
  EXPECT_EQ(a.hellingshoek, 45.0);
  // Under this rule 1.125 gives 1.12 and 1.375 gives 1.38. The value -999 passes through
  // unchanged, and Z counts from 1 where the vector counts from 0.
  const std::vector<double> z = {1.12, 1.38, 2.62, -999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7.5};
  for (int v = 1; v <= 15; ++v) EXPECT_EQ(a.Z[v], z[static_cast<std::size_t>(v - 1)]) << "Z" << v;
  EXPECT_FALSE(a.zwevend);
  EXPECT_EQ(a.bt[1], 0.0f);
  EXPECT_EQ(a.bt[2], 0.0f);
  EXPECT_FALSE(a.l_ft);
  for (int band = 1; band <= 8; ++band) EXPECT_EQ(a.Adiff[band], static_cast<float>(band));
  // The subrecord gives eight bands; the ninth is not read and stays 0.
  EXPECT_EQ(a.Adiff[9], 0.0f);
  // A line of eight items gives two points in order; "<2>" is a coordinate
  // line whose tag reads as 0.
  ASSERT_EQ(a.AantalPunten(), 3);
  VerwachtPunt(a, 0, 0, 0, 0, 0);
  VerwachtPunt(a, 1, 10, 0, 0.5f, 0.25f);
  VerwachtPunt(a, 2, 0, 5, 1, 0);

  const Tscherm& b = *m.schermen[1];
  EXPECT_EQ(b.Zonn_Id, 12);
  EXPECT_EQ(b.spect[2], 1);
  EXPECT_EQ(b.tiepe, 3);
  // The limit applies to the size of the angle: -45.01 is reported for screen 12, while exactly 45
  // on screen 11 passes. The angle is kept as read.
  EXPECT_EQ(b.hellingshoek, -45.01);
  EXPECT_EQ(b.Z[1], 3.0);
  // " 1" is a set flag, "1 " is not.
  EXPECT_TRUE(b.zwevend);
  EXPECT_EQ(b.bt[1], 1.0f);
  EXPECT_EQ(b.bt[2], 1.0f);
  ASSERT_EQ(b.AantalPunten(), 2);

  // Spectra 5 and 6 are accepted here without a message because this screen is not floating; on
  // floating screen 12 a nonzero spectrum was reported.
  const Tscherm& c = *m.schermen[2];
  EXPECT_EQ(c.Zonn_Id, 13);
  EXPECT_FALSE(c.zwevend);
  EXPECT_EQ(c.spect[1], 5);
  EXPECT_EQ(c.spect[2], 6);
  EXPECT_EQ(c.tiepe, 4);

  // Screen 14 is refused with its subrecord and coordinates; screen 16 keeps
  // the complete group before an incomplete one.
  const Tscherm& d = *m.schermen[3];
  EXPECT_EQ(d.Zonn_Id, 16);
  // No surcharge was given for this screen, so all bands are 0 and nothing of the refused screen's
  // subrecord ends up here.
  for (int band = 1; band <= 8; ++band) EXPECT_EQ(d.Adiff[band], 0.0f);
  ASSERT_EQ(d.AantalPunten(), 2);
  VerwachtPunt(d, 0, 0, 0, 0, 0);
  VerwachtPunt(d, 1, 0, 7, 8, 9);

  // The last three messages concern a line rather than a screen, so they carry no object name and
  // the number 0.
  EXPECT_EQ(Meldingbestand(),
            Regels({
                "2,\"reflectiepercentage van een zwevend scherm moet 0% zijn\",scherm,12",
                "2,\"Hellingshoek scherm mag niet groter dan 45 graden zijn\",scherm,12",
                "2,\"reflectiespectrum buiten bereik in blok schermen\",scherm,14",
                "2,\"coordinaten voor het eerste hoofdrecord in blok schermen\",,0",
                "2,\"subrecord voor het eerste hoofdrecord in blok schermen\",,0",
                "2,\"onvolledige coordinaten in blok schermen\",,0",
            }));
}

TEST_F(InlezenObjecten, Waarneempunten) {
  // Set to a known value before reading, to show that the reader does not fill it in: receivers b
  // and c below still come out with -1.
  Stuurvariabelen.NRRFL = 1;
  const Tgkmodel& m = Lees("waarneempunten.inv");
  // Checked first, so that an unexpected message is shown before any field that differs because of
  // it.
  EXPECT_EQ(Meldingbestand(), "");
  ASSERT_EQ(m.Waarneempunten.Count(), 3);

  // Heights 0, 4.5, 0, 1.5 move to the front.
  const Twaarneempunt& a = *m.Waarneempunten[0];
  EXPECT_EQ(a.Zonn_Id, 101);
  EXPECT_EQ(a.tiepe, 0);
  const std::vector<float> hbm = {4.5f, 1.5f, 0, 0, 0, 0, 0, 0, 0, 0};
  // reltab goes from the position in the input to the place in hbm, with -1 for a position without
  // a height. Position 1 held 4.5, now hbm[0]; position 3 held 1.5, now hbm[1].
  const std::vector<int> reltab = {-1, 0, -1, 1, -1, -1, -1, -1, -1, -1};
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(a.hbm[k], hbm[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(a.reltab[k], reltab[static_cast<std::size_t>(k)]) << k;
  }
  // The highest input position with a height, not the number of heights: 3 here, although there
  // are two.
  EXPECT_EQ(a.maxreltab, 3);
  EXPECT_EQ(a.NRRFL, 2);
  EXPECT_TRUE(a.B_HMV);
  // No building is assigned while reading, so the index starts at -1.
  EXPECT_EQ(a.NRgeb, -1);
  ASSERT_EQ(a.AantalPunten(), 1);
  VerwachtPunt(a, 0, 100, 200, 5, 1.5f);

  const Twaarneempunt& b = *m.Waarneempunten[1];
  EXPECT_EQ(b.tiepe, 2);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(b.hbm[k], 0.0f);
    EXPECT_EQ(b.reltab[k], -1);
  }
  // Also 0 when there is no height at all, so maxreltab alone does not prove that position 0 is in
  // use; reltab[0] = -1 does.
  EXPECT_EQ(b.maxreltab, 0);
  EXPECT_EQ(b.NRRFL, -1);
  EXPECT_FALSE(b.B_HMV);
  // A receiver without coordinates is accepted by the reader without a message, so code that takes
  // point 0 must check the count first.
  EXPECT_EQ(b.AantalPunten(), 0);

  const Twaarneempunt& c = *m.Waarneempunten[2];
  EXPECT_EQ(c.tiepe, 0);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(c.hbm[k], static_cast<float>(k + 1));
    // With all ten heights given nothing moves, so each position refers to itself.
    EXPECT_EQ(c.reltab[k], k);
  }
  EXPECT_EQ(c.maxreltab, 9);
  EXPECT_EQ(c.NRRFL, -1);
  EXPECT_TRUE(c.B_HMV);
}

TEST_F(InlezenObjecten, Rasters) {
  const Tgkmodel& m = Lees("rasters.inv");
  ASSERT_EQ(m.rasters.Count(), 4);
  const Traster& a = *m.rasters[0];
  EXPECT_EQ(a.Zonn_Id, 301);
  EXPECT_EQ(a.stap_x, 10.0f);
  EXPECT_EQ(a.stap_y, 20.0f);
  EXPECT_EQ(a.nrs_x, 0);
  EXPECT_EQ(a.nrs_y, 0);
  EXPECT_EQ(a.hbm, 1.5f);
  EXPECT_EQ(a.afst, 250.0f);
  // The points are numbered from istart to istop. Zero intervals both ways still leave one point:
  // (0 + 1) * (0 + 1) = 1.
  EXPECT_EQ(a.istart, 1);
  EXPECT_EQ(a.istop, 1);
  VerwachtPunt(a, 0, 0, 0, 0, 0);

  const Traster& b = *m.rasters[1];
  EXPECT_EQ(b.stap_y, 2.5f);
  EXPECT_EQ(b.nrs_x, 4);
  EXPECT_EQ(b.nrs_y, 3);
  // Intervals, not points, are given: (4 + 1) * (3 + 1) = 20 points.
  EXPECT_EQ(b.istop, 20);
  VerwachtPunt(b, 0, 1000, 2000, 0, 0);

  // A grid with too many or too few points is reported and stays in the list, but its last point
  // number is 0.
  EXPECT_EQ(m.rasters[3]->istop, 0);
  EXPECT_EQ(Meldingbestand(), Regels({
                                  "2,\"aantal rasterintervallen buiten bereik in blok raster\",raster,303",
                                  "2,\"stapgrootte buiten bereik in blok raster\",raster,303",
                                  "2,\"aantal rasterpunten buiten bereik in blok raster\",raster,304",
                              }));
}

TEST_F(InlezenObjecten, Bebouwing) {
  const Tgkmodel& m = Lees("bebouwing.inv");
  // Building 402 is refused for its spectrum, so 403 takes index 1.
  ASSERT_EQ(m.Bebouwing.Count(), 2);
  const Tbebouwing& a = *m.Bebouwing[0];
  EXPECT_EQ(a.Zonn_Id, 401);
  EXPECT_EQ(a.refl, 3);
  ASSERT_EQ(a.AantalPunten(), 5);
  VerwachtPunt(a, 0, 0, 0, 10, 0);
  VerwachtPunt(a, 2, 10, 10, 10, 0);
  // "<1>" has no meaning here: a coordinate line whose x is its tag, 0.
  VerwachtPunt(a, 4, 0, 5, 6, 7);
  EXPECT_EQ(m.Bebouwing[1]->Zonn_Id, 403);
  // The value 2000 is accepted without a message, so the valid range is not one run of small
  // numbers.
  EXPECT_EQ(m.Bebouwing[1]->refl, 2000);
  EXPECT_EQ(m.Bebouwing[1]->AantalPunten(), 0);
  EXPECT_EQ(Meldingbestand(), Regels({"2,\"reflectiespectrum buiten bereik in blok bebouwing\",bebouwing,402"}));
}

TEST_F(InlezenObjecten, Bodemlijnen) {
  const Tgkmodel& m = Lees("bodemlijnen.inv");
  ASSERT_EQ(m.Bodemlijnen.Count(), 4);
  EXPECT_EQ(m.Bodemlijnen[0]->Zonn_Id, 501);
  EXPECT_EQ(m.Bodemlijnen[0]->tiepe, 0);
  VerwachtPunt(*m.Bodemlijnen[0], 1, 100, 0, 0, 0);
  // Reported types are kept as read.
  EXPECT_EQ(m.Bodemlijnen[1]->tiepe, 2);
  EXPECT_EQ(m.Bodemlijnen[2]->tiepe, -1);
  EXPECT_EQ(m.Bodemlijnen[3]->tiepe, 1);
  // Types 0 and 1 pass; 2 and -1 are each reported once, and reading goes on with the next line.
  EXPECT_EQ(Meldingbestand(), Regels({
                                  "2,\"Bodemlijn moet van type 0 of 1 zijn.\",bodemlijn,502",
                                  "2,\"Bodemlijn moet van type 0 of 1 zijn.\",bodemlijn,503",
                              }));
}

TEST_F(InlezenObjecten, Diffractoren) {
  const Tgkmodel& m = Lees("diffractoren.inv");
  ASSERT_EQ(m.Diffractoren.Count(), 4);
  const Tdiffractor& a = *m.Diffractoren[0];
  EXPECT_EQ(a.Zonn_Id, 601);
  EXPECT_EQ(a.breedte, 0.1f);
  for (int band = 1; band <= 8; ++band) EXPECT_EQ(a.Adiff[band], static_cast<float>(band));
  ASSERT_EQ(a.AantalPunten(), 2);
  // The width is reported but kept as read, and the diffractor stays in the list.
  EXPECT_EQ(m.Diffractoren[2]->breedte, 100.01f);
  // The block that follows is still read after the two messages.
  EXPECT_EQ(m.Bodemlijnen.Count(), 1);
  // 0.1 and 100 pass; 100.01 and 0.05 do not.
  EXPECT_EQ(Meldingbestand(), Regels({
                                  "2,\"breedte van de diffractor fout (range: 0.1 - 100m)\",o_DFR,603",
                                  "2,\"breedte van de diffractor fout (range: 0.1 - 100m)\",o_DFR,604",
                              }));
}

// In a rail file the block is passed over unread, even a record with a
// wrong number of fields, and the next block is read.
TEST_F(InlezenObjecten, DiffractorenAlleenVoorWegverkeer) {
  // Three title lines come first; the R on the fourth makes this a rail file. Record 602 has only
  // its tag and number, which would be noticed if the block were read at all.
  const Tgkmodel& m = LeesTekst(
      "t\nt\nt\nR\nDIFFRACTOREN\n<0>,601,1,0,0,0,0,0,0,0,0\n<0>,602\nBODEMLIJNEN\n<0>,501,0\n");
  EXPECT_EQ(m.Diffractoren.Count(), 0);
  EXPECT_EQ(m.Bodemlijnen.Count(), 1);
  EXPECT_EQ(Meldingbestand(), "");
}

TEST_F(InlezenObjecten, Bodemabsorptie) {
  const Tgkmodel& m = Lees("absorptie.inv");
  ASSERT_EQ(m.Absorptie.Count(), 4);
  EXPECT_EQ(m.Absorptie[0]->Zonn_Id, 701);
  EXPECT_EQ(m.Absorptie[0]->AB_GEM, 50.0);
  EXPECT_EQ(m.Absorptie[0]->AantalPunten(), 3);
  // Values out of range are replaced by 0, unlike the width of a diffractor. The limit 100 itself
  // is accepted, as the last area shows.
  EXPECT_EQ(m.Absorptie[1]->AB_GEM, 0.0);
  EXPECT_EQ(m.Absorptie[2]->AB_GEM, 0.0);
  EXPECT_EQ(m.Absorptie[3]->AB_GEM, 100.0);
  EXPECT_EQ(Meldingbestand(), Regels({
                                  "2,\"absorptie buiten bereik\",bodemabsorptie,702",
                                  "2,\"absorptie buiten bereik\",bodemabsorptie,703",
                              }));
}

TEST_F(InlezenObjecten, Optrektoeslagen) {
  const Tgkmodel& m = Lees("optrektoeslagen.inv");
  EXPECT_EQ(Meldingbestand(), "");
  ASSERT_EQ(m.Optrektoeslagen.Count(), 3);
  const std::vector<int> types = {9, 0, 5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.Optrektoeslagen[i]->Zonn_Id, 801 + i);
    EXPECT_EQ(m.Optrektoeslagen[i]->tiepe, types[static_cast<std::size_t>(i)]);
    // Reading links no driving line to the surcharge yet; -1 says so.
    EXPECT_EQ(m.Optrektoeslagen[i]->nr_rln, -1);
  }
  VerwachtPunt(*m.Optrektoeslagen[0], 0, 50, 60, 0, 0);
}

}  // namespace
