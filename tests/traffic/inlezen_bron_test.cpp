// The source blocks: driving lines, track sections, sections with their own
// emission and railway bridges, field by field.
#include <string>
#include <vector>

#include "inlezen_hulp.h"
#include "traffic/model/objects/un_c_brugtoeslagen.h"

namespace {

// Each test reads one input file into a fresh model, walks the model's lists in file order against
// literal values, and ends by comparing the whole message file. The count of a list is asserted
// before it is indexed, so a missing object stops the test instead of reading past the end. Track
// sections do not hold their loads: they point with tl_bel into the shared list BaanBelastingen,
// so the position of a load matters as much as its contents. A wrong input value shows up twice,
// as a message and as the value the object is left with.
class InlezenBronnen : public InleesTest {};

TEST_F(InlezenBronnen, Wegvakken) {
  const Tgkmodel& m = Lees("wegvakken.inv");
  ASSERT_EQ(m.rijlijnen.Count(), 4);

  const Trijlijn& a = *m.rijlijnen[0];
  EXPECT_EQ(a.Zonn_Id, 901);
  EXPECT_EQ(a.dek, 1);
  EXPECT_TRUE(a.hell);
  EXPECT_EQ(a.n_em, 5);
  EXPECT_EQ(a.wegnr, 1);
  EXPECT_EQ(a.cplafond, 1.5f);
  EXPECT_EQ(a.tiepe, 1);
  EXPECT_EQ(a.baan, 0);
  // One entry per vehicle class of period 1. The arrays of the driving line count periods and
  // classes from 1, the vectors from 0, hence c - 1 below.
  const std::vector<float> bel = {1000, 100, 50, 10};
  // 20 is kept, 161 becomes 160, -5 becomes 0.
  const std::vector<float> sp = {80, 20, 160, 0};
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(a.bel[1][c], bel[static_cast<std::size_t>(c - 1)]) << c;
    EXPECT_EQ(a.sp[1][c], sp[static_cast<std::size_t>(c - 1)]) << c;
  }
  // Without traffic a speed of 20 gives no warning and is kept.
  EXPECT_EQ(a.sp[3][1], 20.0f);
  EXPECT_EQ(a.bel[3][1], 0.0f);
  EXPECT_TRUE(a.per[1]);
  EXPECT_FALSE(a.per[2]);
  // The flag does not depend on traffic in every class: period 3 counts as given although the load
  // of class 1 is 0.
  EXPECT_TRUE(a.per[3]);
  ASSERT_EQ(a.AantalPunten(), 2);
  EXPECT_EQ(a.crd(1).x, 100);
  // Reading a road section stores loads and speeds but no emission; -9999 marks a value that has
  // not been filled.
  EXPECT_EQ(a.emis[1][1][1], -9999);

  // Surface 99 and group 255 are the highest values accepted, so neither gives a message.
  const Trijlijn& b = *m.rijlijnen[1];
  EXPECT_EQ(b.dek, 99);
  EXPECT_FALSE(b.hell);
  EXPECT_EQ(b.n_em, -1);
  EXPECT_EQ(b.wegnr, 255);
  // A subrecord whose period is out of range is reported and sets no period flag, but the driving
  // line itself stays in the list.
  for (int p = 1; p <= 3; ++p) EXPECT_FALSE(b.per[p]);

  // A surface above 99 and a group number outside 1 to 255 are both stored as 0 after their
  // message; the record is not dropped.
  const Trijlijn& c = *m.rijlijnen[2];
  EXPECT_EQ(c.dek, 0);
  EXPECT_EQ(c.n_em, -1);
  EXPECT_EQ(c.wegnr, 0);

  const Trijlijn& d = *m.rijlijnen[3];
  EXPECT_EQ(d.dek, 1);
  EXPECT_EQ(d.n_em, 110);
  EXPECT_EQ(d.wegnr, 0);
  ASSERT_EQ(d.AantalPunten(), 1);
  EXPECT_EQ(d.crd(0).x, 0);
  EXPECT_EQ(d.crd(0).y, 1);
  EXPECT_EQ(d.crd(0).m, 3.0f);

  // The comparison is exact, order included. The three speed messages follow classes 2, 3 and 4 of
  // period 1, so checking the classes in another order would fail here.
  EXPECT_EQ(Meldingbestand(),
            Regels({
                "3,\"Opgegeven snelheid is lager dan 30 km/u. NIET aangepast voor berekening.\",wegvak,901",
                "3,\"Opgegeven snelheid is hoger dan 160 km/u. Er is gerekend met 160.\",wegvak,901",
                "3,\"Opgegeven snelheid is lager dan 30 km/u. NIET aangepast voor berekening.\",wegvak,901",
                "2,\"periode buiten bereik in blok rijlijn intensiteit subrecord\",wegvak,902",
                "2,\"wegdek mag niet groter zijn dan 99\",wegvak,903",
                "2,\"groepnummer tussen 1 en 255 liggen\",wegvak,903",
                "2,\"groepnummer tussen 1 en 255 liggen\",wegvak,904",
            }));
}

TEST_F(InlezenBronnen, Baanvakken) {
  const Tgkmodel& m = Lees("baanvakken.inv");
  ASSERT_EQ(m.rijlijnen.Count(), 7);
  ASSERT_EQ(m.BaanBelastingen.Count(), 6);

  const Trijlijn& a = *m.rijlijnen[0];
  EXPECT_EQ(a.Zonn_Id, 1101);
  EXPECT_EQ(a.baan, 1);
  EXPECT_EQ(a.rail, 1);
  EXPECT_EQ(a.cc, 0.5f);
  EXPECT_EQ(a.RRcode, rr_gemeten);
  EXPECT_EQ(a.rr, 7);
  EXPECT_EQ(a.LenWissel, 0.0f);
  EXPECT_EQ(a.rd, 2);
  EXPECT_EQ(a.wegnr, 1);
  EXPECT_EQ(a.cplafond, 1.5f);
  EXPECT_EQ(a.spoorbrugid, 0);
  EXPECT_EQ(a.brontiepe, 0);
  EXPECT_EQ(a.tiepe, 3);
  EXPECT_EQ(a.btindex, -1);
  // tl_bel holds the first and last index, both inclusive, of the section's loads in
  // BaanBelastingen: 0 and 1 here, one load object for each of its two subrecords.
  EXPECT_EQ(a.tl_bel[0], 0);
  EXPECT_EQ(a.tl_bel[1], 1);
  EXPECT_TRUE(a.per[1]);
  EXPECT_TRUE(a.per[2]);
  EXPECT_FALSE(a.per[3]);
  EXPECT_FALSE(a.l_em);
  ASSERT_EQ(a.AantalPunten(), 2);

  const Tbaanbelasting& tb0 = *m.BaanBelastingen[0];
  EXPECT_EQ(tb0.vtg[1], 2);
  // The first index is the period and the second matches that of SP, so BEL[1][2][2] = 5 belongs
  // to the speed SP[1][2] = 60.
  EXPECT_EQ(tb0.BEL[1][1][1], 10.0f);
  EXPECT_EQ(tb0.BEL[1][1][2], 0.0f);
  EXPECT_EQ(tb0.BEL[1][2][1], 0.0f);
  EXPECT_EQ(tb0.BEL[1][2][2], 5.0f);
  EXPECT_EQ(tb0.SP[1][1], 80);
  EXPECT_EQ(tb0.SP[1][2], 60);
  // 88 is stored as 8; 35 km/h with trains becomes 40.
  const Tbaanbelasting& tb1 = *m.BaanBelastingen[1];
  EXPECT_EQ(tb1.vtg[2], 8);
  EXPECT_EQ(tb1.remtype[2], 1);
  EXPECT_EQ(tb1.SP[2][1], 40);
  // A second speed of 0 is left alone; only the first was raised to 40, which is why 1101 has a
  // single speed message.
  EXPECT_EQ(tb1.SP[2][2], 0);
  EXPECT_EQ(tb1.BEL[2][1][1], 3.0f);
  // This load object describes period 2 only, so its slot for period 1 keeps category 0.
  EXPECT_EQ(tb1.vtg[1], 0);

  // A section on bridge 3: two objects that share the loads and the points.
  const Trijlijn& spoor = *m.rijlijnen[1];
  const Trijlijn& brug = *m.rijlijnen[2];
  for (const Trijlijn* r : {&spoor, &brug}) {
    EXPECT_EQ(r->Zonn_Id, 1102);
    EXPECT_EQ(r->baan, 13);
    EXPECT_EQ(r->rail, 5);
    EXPECT_EQ(r->wegnr, 7);
    EXPECT_EQ(r->spoorbrugid, 3);
    EXPECT_EQ(r->tl_bel[0], 2);
    EXPECT_EQ(r->tl_bel[1], 3);
    EXPECT_TRUE(r->per[1]);
    EXPECT_FALSE(r->per[2]);
    EXPECT_TRUE(r->per[3]);
    EXPECT_EQ(r->AantalPunten(), 2);
  }
  // brontiepe is what tells the two objects apart: 0 for the track, 1 for the bridge. The messages
  // for 1102 still appear once, not once per object.
  EXPECT_EQ(spoor.brontiepe, 0);
  EXPECT_EQ(brug.brontiepe, 1);
  // The lower limit depends on the category: 30 km/h for a tram, where the train of section 1101
  // was raised to 40.
  EXPECT_EQ(m.BaanBelastingen[2]->SP[1][1], 30);  // tram at 25 km/h
  EXPECT_EQ(m.BaanBelastingen[3]->BEL[3][1][1], 0.0f);
  EXPECT_EQ(m.BaanBelastingen[3]->BEL[3][1][2], 2.0f);

  const Trijlijn& c = *m.rijlijnen[3];
  EXPECT_EQ(c.Zonn_Id, 1103);
  // Codes out of range are reported but kept as read, here 17 and below category 13, whereas the
  // wrong group number becomes 0.
  EXPECT_EQ(c.baan, 17);
  EXPECT_EQ(c.RRcode, rr_geen);
  EXPECT_EQ(c.wegnr, 0);
  EXPECT_EQ(c.tl_bel[0], 4);
  // First equals last: one load. The subrecord with the wrong period added none.
  EXPECT_EQ(c.tl_bel[1], 4);
  EXPECT_EQ(m.BaanBelastingen[4]->vtg[1], 13);
  EXPECT_EQ(m.BaanBelastingen[4]->SP[1][2], 40);

  // Section 1104 is refused with its load and points.
  EXPECT_EQ(m.rijlijnen[4]->Zonn_Id, 1105);
  // Index 5 follows directly on load 4 of section 1103, which shows that the refused section 1104
  // left no load behind in the list.
  EXPECT_EQ(m.rijlijnen[4]->tl_bel[0], 5);
  EXPECT_EQ(m.rijlijnen[5]->Zonn_Id, 1106);
  EXPECT_EQ(m.rijlijnen[6]->Zonn_Id, 1106);
  // A section without loads has a last index one below its first. The list ends at index 5, so
  // first 6 and last 5 make a loop from first to last run zero times.
  EXPECT_EQ(m.rijlijnen[6]->tl_bel[0], 6);
  EXPECT_EQ(m.rijlijnen[6]->tl_bel[1], 5);

  // For 1103 the messages on its own fields come first, then those on its subrecords, and last the
  // checks that combine the superstructure code with the joints and the category.
  EXPECT_EQ(Meldingbestand(),
            Regels({
                "3,\"Opgegeven snelheid is lager dan 40 km/u. Er is gerekend met 40 km/u.\",baanvak,1101",
                "3,\"Opgegeven snelheid is lager dan 30 km/u. Er is gerekend met 30 km/u.\",baanvak,1102",
                "2,\"Bovenbouwcode > 12 enkel voor tram (cat 10) toegestaan\",baanvak,1102",
                "2,\"bovenbouwcode buiten bereik (1..16)\",baanvak,1103",
                "2,\"lengte van het wissel is niet ingevoerd\",baanvak,1103",
                "2,\"groepnummer tussen 1 en 255 liggen\",baanvak,1103",
                "2,\"periode buiten bereik in blok baanvakken emissie-subrecord\",baanvak,1103",
                "2,\"voertuigcategorie buiten bereik (1..12 of 88)\",baanvak,1103",
                "3,\"Opgegeven snelheid is lager dan 40 km/u. Er is gerekend met 40 km/u.\",baanvak,1103",
                "2,\"Bovenbouwcode > 12 enkel toegestaan bij railonderbreking > 4\",baanvak,1103",
                "2,\"Bovenbouwcode > 12 enkel voor tram (cat 10) toegestaan\",baanvak,1103",
                "2,\"ruwheidsspectrum buiten bereik in blok baanvakken\",baanvak,1104",
                "2,\"Railonderbreking > 4 enkel toegestaan bij bovenbouwcode > 12\",baanvak,1105",
                "3,\"Let op! Voor tram (cat 10) enkel bovenbouwcode > 12 toegestaan\",baanvak,1105",
                "2,\"groepnummer tussen 1 en 255 liggen\",baanvak,1106",
                "2,\"groepnummer tussen 1 en 255 liggen\",baanvak,1106",
            }));
}

TEST_F(InlezenBronnen, BaanvakkenMetEmissie) {
  const Tgkmodel& m = Lees("baanvakkenemissie.inv");
  ASSERT_EQ(m.rijlijnen.Count(), 1);
  const Trijlijn& r = *m.rijlijnen[0];
  EXPECT_EQ(r.Zonn_Id, 1201);
  EXPECT_EQ(r.brontiepe, 1);
  EXPECT_EQ(r.wegnr, 1);
  EXPECT_EQ(r.tiepe, 3);
  EXPECT_EQ(r.baan, 1);
  EXPECT_EQ(r.rail, 1);
  EXPECT_EQ(r.RRcode, rr_geen);
  EXPECT_EQ(r.tl_bel[0], 0);
  // Last below first again: this section carries its emission itself and refers to no loads.
  EXPECT_EQ(r.tl_bel[1], -1);
  // Hundredths, a half to the even neighbour, within the 16-bit range.
  const std::vector<int> emis = {8012, 12, 32000, -32000, 4550, 0, -300, 138};
  // Period 2, emission index 5. The stored 8012 stands for 80.12 and -300 for -3.00; the limits of
  // 32000 either way stay inside a signed 16-bit number, which ends at 32767.
  for (int band = 1; band <= 8; ++band) EXPECT_EQ(r.emis[2][5][band], emis[static_cast<std::size_t>(band - 1)]);
  // Eight bands are given, so the ninth keeps the mark for not filled, as do the other periods.
  EXPECT_EQ(r.emis[2][5][9], -9999);
  EXPECT_EQ(r.emis[1][1][1], -9999);
  EXPECT_TRUE(r.per[2]);
  EXPECT_FALSE(r.per[1]);
  // Set here and false for section 1101, whose emission must still follow from its loads.
  EXPECT_TRUE(r.l_em);
  EXPECT_EQ(r.AantalPunten(), 2);
  EXPECT_EQ(
      Meldingbestand(),
      Regels({
          "2,\"periode buiten bereik in blok baanvakken_emissie emissie-subrecord\",baanvak,1201",
          "2,\"emissie-index buiten bereik in blok baanvakken_emissie emissie-subrecord\",baanvak,1201",
      }));
}

TEST_F(InlezenBronnen, Spoorbruggen) {
  const Tgkmodel& m = Lees("spoorbruggen.inv");
  // Bridge 3 twice fills one entry.
  ASSERT_EQ(m.Brugtoeslagen.Count(), 2);
  const TBrugtoeslag& drie = *m.Brugtoeslagen[0];
  EXPECT_EQ(drie.ID, 3);
  EXPECT_EQ(drie.Oorsprong, btoSpoorbrug);
  // The first index is the train category, the second the octave band. Categories 1 and 2 were
  // given; category 3 was not and stays 0.
  for (int band = 1; band <= 8; ++band) {
    EXPECT_EQ(drie.toeslag[1][band], static_cast<float>(band));
    EXPECT_EQ(drie.toeslag[2][band], 9.0f);
    EXPECT_EQ(drie.toeslag[3][band], 0.0f);
  }
  EXPECT_EQ(m.Brugtoeslagen[1]->ID, 5);
  EXPECT_EQ(m.Brugtoeslagen[1]->toeslag[12][8], 0.5f);
  // A surcharge is found by number and origin together: number 5 exists as a railway bridge but
  // not as a spectrum. Not found is -1 for the index and a null pointer for the object.
  EXPECT_EQ(Tbrugtoeslagen::BrugtoeslagIndex(m, 5, btoSpoorbrug), 1);
  EXPECT_EQ(Tbrugtoeslagen::BrugtoeslagIndex(m, 5, btoSpectrum), -1);
  EXPECT_EQ(Tbrugtoeslagen::ZoekBrugtoeslag(m, 4, btoSpoorbrug), nullptr);
  // Neither message can be tied to an object, so the name is empty and the number 0.
  EXPECT_EQ(Meldingbestand(), Regels({
                                  "2,\"treincategorie buiten bereik in blok spoorbruggen subrecord\",,0",
                                  "2,\"subrecord voor het eerste hoofdrecord in blok spoorbruggen\",,0",
                              }));
}

}  // namespace
