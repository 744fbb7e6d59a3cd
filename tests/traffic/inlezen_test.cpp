// The reader's frame: header and calculation kind, keyword blocks, record
// kinds, coordinate lines, field counts, the progress texts, and whole models
// that read without any message.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "inlezen_hulp.h"
#include "platform/proces.h"

namespace {

class Inlezen : public InleesTest {};

// n items "0", each after a separator.
std::string Nullen(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += ",0";
  return s;
}

TEST_F(Inlezen, KopGeeftTitelsEnRekensoort) {
  struct Geval {
    const char* regel4;
    int rekensoort;
  };
  const std::vector<Geval> gevallen = {
      {"W", 1},        {"w", 1},  {"R", 2},  {"r,1,2", 2}, {"W,extra", 1},
      {" W", 3},       {"W ", 3}, {"X", 3},  {"", 3},
  };
  for (const Geval& g : gevallen) {
    LeesTekst(" titel 1 \ntitel 2\ntitel 3\n" + std::string(g.regel4) + "\n");
    EXPECT_EQ(Rekensoort, g.rekensoort) << "regel 4: \"" << g.regel4 << "\"";
    EXPECT_EQ(Titelregel1, " titel 1 ");
    EXPECT_EQ(Titelregel3, "titel 3");
  }
  // A file of fewer than four lines has no kind to give.
  LeesTekst("alleen een titel\n");
  EXPECT_EQ(Rekensoort, 3);
  EXPECT_EQ(Titelregel2, "");
  EXPECT_EQ(Meldingbestand(), "");
}

TEST_F(Inlezen, StandaardenVoorHetLezen) {
  MinReflectiehoek = 0;
  Stuurvariabelen.AantalVarianten = 5;
  AantalThreads = 6;
  EenThread = false;
  LeesTekst(Kop + "W\n");
  EXPECT_EQ(MinReflectiehoek, 2.0f);
  EXPECT_EQ(Stuurvariabelen.AantalVarianten, 1);
  // Without control variables the run has one worker.
  EXPECT_EQ(AantalThreads, 1);
  EXPECT_TRUE(EenThread);
}

// Keywords with blanks, in lower case, without reader and of the other
// traffic kind; tags with blanks; TRAMS in a road file; a DIMENSIEFOUT line
// met by the main loop; and the progress texts.
TEST_F(Inlezen, SleutelwoordenEnVoortgang) {
  const Tgkmodel& m = Lees("sleutelwoorden.inv");
  EXPECT_EQ(Rekensoort, 1);
  ASSERT_EQ(m.Bodemlijnen.Count(), 2);
  EXPECT_EQ(m.Bodemlijnen[0]->Zonn_Id, 1);
  EXPECT_EQ(m.Bodemlijnen[0]->AantalPunten(), 0);
  const Tbodemlijn& bdl = *m.Bodemlijnen[1];
  EXPECT_EQ(bdl.Zonn_Id, 5);
  EXPECT_EQ(bdl.tiepe, 1);
  // " <0>" and "<0> " are no main records but coordinate lines.
  ASSERT_EQ(bdl.AantalPunten(), 2);
  EXPECT_EQ(bdl.crd(0).x, 0);
  EXPECT_EQ(bdl.crd(0).y, 6);
  EXPECT_EQ(bdl.crd(1).y, 7);
  EXPECT_EQ(m.rijlijnen.Count(), 0);
  EXPECT_EQ(Meldingbestand(), Regels({"2,\"Invoerbestand bevat trambaan als wegverkeersbron)\",,0"}));
  const std::vector<std::string> verwacht = {
      "BODEMLIJNEN.......",
      "GEBOUWEN.......",
      "<0>,2,0.......",
      "bodemlijnen.......",
      "<0>,3,0.......",
      "BAANVAKKEN.......",
      "<0>,4,naam,1,1,0,0,0,0,0,0,0,0.......",
      "BODEMLIJNEN.......",
      "TRAMS.......",
      "<0>,9,x.......",
      "DIMENSIEFOUT.......",
      "",
  };
  EXPECT_EQ(labels, verwacht);
}

TEST_F(Inlezen, SleutelwoordOpDeLaatsteRegel) {
  const Tgkmodel& m = LeesTekst(Kop + "W\nBODEMLIJNEN\n<0>,1,0\nSCHERMEN");
  EXPECT_EQ(m.Bodemlijnen.Count(), 1);
  EXPECT_EQ(m.schermen.Count(), 0);
  EXPECT_EQ(Meldingbestand(), "");
}

// Every record kind of every block with a wrong number of fields ends the
// reading: the block after it is not read.
TEST_F(Inlezen, FoutAantalVeldenBeeindigtHetLezen) {
  struct Geval {
    const char* soort;
    const char* blok;
    const char* melding;
  };
  const std::vector<Geval> gevallen = {
      {"W", "SCHERMEN\n<0>,1,0,0,1,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "schermen. Gevonden 20 verwacht 21"},
      {"W", "WAARNEEMPUNTEN\n<0>,1,a,0,b,1,0,0,0,0,0,0,0,0,0,0", "waarneempunten. Gevonden 15 verwacht 16"},
      {"W", "RASTERS\n<0>,1,1,1,1,1,1", "raster. Gevonden 6 verwacht 7"},
      {"W", "BEBOUWING\n<0>,1,0,0", "bebouwing. Gevonden 3 verwacht 2"},
      {"R", "BODEMLIJNEN\n<0>,1", "bodemlijnen. Gevonden 1 verwacht 2"},
      {"W", "DIFFRACTOREN\n<0>,1,1,0,0,0,0,0,0,0", "diffractoren. Gevonden 9 verwacht 10"},
      {"W", "BODEMABSORPTIE\n<0>,1,0,0", "absorptie. Gevonden 3 verwacht 2"},
      {"W", "OPTREKTOESLAGEN\n<0>,1", "optrektoeslag. Gevonden 1 verwacht 2"},
      {"W", "WEGVAKKEN\n<0>,1,a,1,0,0,1", "rijlijnen. Gevonden 6 verwacht 7"},
      {"W", "WEGVAKKEN\n<0>,1,a,1,0,0,1,0\n<1>,1,1,1,1,1,80,80,80",
       "rijlijn intensiteit subrecord. Gevonden 8 verwacht 9"},
      {"W", "REFLEKTIE\n<0>,1,0,0,0,0,0,0,0", "reflecties. Gevonden 8 verwacht 9"},
      {"W", "REFLEKTIE\n", "reflecties. Gevonden 0 verwacht 9"},
      {"W", "EMISSIE\n<0>,1,1,0,0,0,0,0,0,0", "emissies. Gevonden 9 verwacht 10"},
      {"W", "WEGDEKCORRECTIES\n<0>,95,1,0,0,0,0,0,0,0,0,0,0,0", "wegdekcorrecties. Gevonden 13 verwacht 14"},
      {"X", "STUURVARIABELEN\n<0>,1,1,50,0,0,1", "stuurvariabelen. Gevonden 6 verwacht 7"},
      {"X", "STUURVARIABELEN\n<1>,0,0,0,0,0,0,0,0,0,0,0,0,0", "uitvoeropties. Gevonden 13 verwacht 14"},
      {"R", "BAANVAKKEN\n<0>,1,a,1,1,0,0,0,0,0,1,0", "baanvakken. Gevonden 11 verwacht 12"},
      {"R", "BAANVAKKEN\n<0>,1,a,1,1,0,0,0,0,0,1,0,0\n<1>,1,1,0,1,80,0,0,0",
       "baanvakken emissie-subrecord. Gevonden 8 verwacht 9"},
      {"R", "BAANVAKKEN\n<0>,1,a,1,1,0,0,0,0,0,1,0,0\n<1>,1,1,0,1,80,0,0,0,0,0,0",
       "baanvakken emissie-subrecord. Gevonden 11 verwacht 9"},
      {"R", "BAANVAKKENEMISSIE\n<0>,1,a,0,b", "baanvakken_emissie. Gevonden 4 verwacht 5"},
      {"R", "BAANVAKKENEMISSIE\n<0>,1,a,0,b,1\n<1>,1,1,0,0,0,0,0,0,0",
       "baanvakken_emissie emissie-subrecord. Gevonden 9 verwacht 10"},
      {"R", "RAILSPECTRA\n<0>,1,0", "railspectra. Gevonden 2 verwacht 30"},
      {"R", "SPOORBRUGGEN\n<0>,1,2,3", "spoorbruggen. Gevonden 3 verwacht 1"},
      {"R", "SPOORBRUGGEN\n<0>,1\n<1>,1,0,0,0,0,0,0,0", "spoorbruggen subrecord. Gevonden 8 verwacht 9"},
  };
  for (const Geval& g : gevallen) {
    LeegMeldingen();
    const Tgkmodel& m =
        LeesTekst(Kop + g.soort + "\n" + g.blok + "\n<0>,99,0\nBODEMLIJNEN\n<0>,1,0\n");
    EXPECT_TRUE(FoutGevonden) << g.blok;
    EXPECT_EQ(m.Bodemlijnen.Count(), 0) << g.blok;
    EXPECT_EQ(Meldingbestand(), Regels({"2,\"fout aantal velden in blok " + std::string(g.melding) + "\",,0"}))
        << g.blok;
  }
}

// The reader hands DIMENSIEFOUT back to the main loop, which stops there.
TEST_F(Inlezen, DimensiefoutBijWaarneempunten) {
  const Tgkmodel& m = Lees("dimensiefout.inv");
  ASSERT_EQ(m.Waarneempunten.Count(), 1);
  EXPECT_EQ(m.Waarneempunten[0]->Zonn_Id, 101);
  EXPECT_EQ(m.rasters.Count(), 0);
  EXPECT_TRUE(FoutGevonden);
  EXPECT_EQ(Meldingbestand(),
            Regels({"2,\"fout aantal velden in blok waarneempunten. Gevonden 15 verwacht 16\",,0"}));
  EXPECT_EQ(labels, (std::vector<std::string>{"WAARNEEMPUNTEN.......", "DIMENSIEFOUT.......", ""}));
}

// Inside a block DIMENSIEFOUT is an ordinary line: a coordinate line of one
// item.
TEST_F(Inlezen, DimensiefoutRegelInEenBlok) {
  const Tgkmodel& m = LeesTekst(Kop + "W\nBODEMLIJNEN\n<0>,1,0\nDIMENSIEFOUT\n<0>,2,0\n");
  EXPECT_EQ(m.Bodemlijnen.Count(), 2);
  EXPECT_EQ(Meldingbestand(), Regels({"2,\"onvolledige coordinaten in blok bodemlijnen\",,0"}));
}

TEST_F(Inlezen, BlokkenVanDeAndereVerkeerssoort) {
  const std::string blokken =
      "WEGVAKKEN\n<0>,1,a,1,0,0,1,0\nEMISSIE\n<0>,1,1,1,1,1,1,1,1,1,1\nOPTREKTOESLAGEN\n<0>,1,1\n"
      "BAANVAKKEN\n<0>,2,a,1,1,0,0,0,0,0,1,0,0\nBAANVAKKENEMISSIE\n<0>,3,a,0,b,1\n"
      "RAILSPECTRA\n<0>,4" + Nullen(29) + "\nSPOORBRUGGEN\n<0>,5\nTRAMS\n<0>,1\n";
  const Tgkmodel& spoor = LeesTekst(Kop + "R\n" + blokken);
  ASSERT_EQ(spoor.rijlijnen.Count(), 2);
  EXPECT_EQ(spoor.rijlijnen[0]->Zonn_Id, 2);
  EXPECT_EQ(spoor.rijlijnen[1]->Zonn_Id, 3);
  EXPECT_EQ(spoor.Optrektoeslagen.Count(), 0);
  EXPECT_FALSE(spoor.Ems[1]->isGedefinieerd[1]);
  EXPECT_EQ(spoor.Brugtoeslagen.Count(), 1);
  EXPECT_EQ(Meldingbestand(), "");
  // The third kind reads neither.
  const Tgkmodel& anders = LeesTekst(Kop + "?\n" + blokken);
  EXPECT_EQ(anders.rijlijnen.Count(), 0);
  EXPECT_EQ(anders.Brugtoeslagen.Count(), 0);
  EXPECT_EQ(Meldingbestand(), "");
}

TEST_F(Inlezen, BestandDatNietBestaat) {
  EXPECT_THROW(LeesPad(Fixture("bestaat_niet.inv")), std::runtime_error);
}

// A table record whose number addresses no entry is reported, then ends the
// reading with an error that names the number and the block: the block after
// it is not read. A "REFLEKTIE" number without entry ends it only once a
// valid percentage is to be stored.
TEST_F(Inlezen, NummerZonderTabelregelBeeindigtHetLezen) {
  struct Geval {
    const char* soort;
    std::string blok;
    std::vector<std::string> meldingen;
    const char* fout;
  };
  const std::string buiten = "reflectie buiten bereik ( < 0 of > 100 )";
  const std::vector<Geval> gevallen = {
      {"W", "REFLEKTIE\n<0>,2001,0,0,0,0,0,0,0,0", {"reflectie: code buiten bereik (max=2000)"},
       "nummer 2001 valt buiten de tabel in blok reflecties; het lezen is gestopt"},
      {"W", "REFLEKTIE\n<0>,-1,-5,50,0,0,0,0,0,0", {"reflectie: code buiten bereik (max=2000)", buiten},
       "nummer -1 valt buiten de tabel in blok reflecties; het lezen is gestopt"},
      {"W", "EMISSIE\n<0>,111,1,1,1,1,1,1,1,1,1", {"emissie: code buiten bereik (max=110)"},
       "nummer 111 valt buiten de tabel in blok emissies; het lezen is gestopt"},
      {"W", "WEGDEKCORRECTIES\n<0>,100,1,0,0,0,0,0,0,0,0,0,0,0,0", {"eigen wegdektype: code buiten bereik (max=99)"},
       "nummer 100 valt buiten de tabel in blok wegdekcorrecties; het lezen is gestopt"},
      {"W", "WEGDEKCORRECTIES\n<0>,-1,5,0,0,0,0,0,0,0,0,0,0,0,0",
       {"eigen wegdektype: code buiten bereik (max=99)", "eigen wegdektype: voertuigcategorie buiten bereik"},
       "nummer -1 valt buiten de tabel in blok wegdekcorrecties; het lezen is gestopt"},
      {"R", "RAILSPECTRA\n<0>,101" + Nullen(29), {"spectrum code railruwheid buiten bereik"},
       "nummer 101 valt buiten de tabel in blok railspectra; het lezen is gestopt"},
      {"R", "RAILSPECTRA\n<0>,-1" + Nullen(29), {"spectrum code railruwheid buiten bereik"},
       "nummer -1 valt buiten de tabel in blok railspectra; het lezen is gestopt"},
  };
  for (const Geval& g : gevallen) {
    LeegMeldingen();
    std::vector<std::string> verwacht;
    for (const std::string& melding : g.meldingen) verwacht.push_back("2,\"" + melding + "\",,0");
    try {
      LeesTekst(Kop + g.soort + "\n" + g.blok + "\nBODEMLIJNEN\n<0>,1,0\n");
      ADD_FAILURE() << "reading went on: " << g.blok;
    } catch (const std::runtime_error& fout) {
      EXPECT_STREQ(fout.what(), g.fout) << g.blok;
    }
    EXPECT_EQ(Meldingbestand(), Regels(verwacht)) << g.blok;
    EXPECT_TRUE(FoutGevonden) << g.blok;
    EXPECT_EQ(model->Bodemlijnen.Count(), 0) << g.blok;
  }
}

// Coordinate lines and subrecords without an object to take them.
TEST_F(Inlezen, CoordinatenZonderObject) {
  const Tgkmodel& m = LeesTekst(Kop +
                                "W\nWEGVAKKEN\n0,0,0,0\n<1>,1,1,1,1,1,80,80,80,80\n,,,\n"
                                "<0>,1,a,1,0,0,1,0\n0,0,0,0,10,0,0,0,20\n");
  ASSERT_EQ(m.rijlijnen.Count(), 1);
  const Trijlijn& rln = *m.rijlijnen[0];
  ASSERT_EQ(rln.AantalPunten(), 2);
  EXPECT_EQ(rln.crd(1).x, 10);
  EXPECT_FALSE(rln.per[1]);
  EXPECT_EQ(Meldingbestand(), Regels({
                                  "2,\"coordinaten voor het eerste hoofdrecord in blok rijlijnen\",,0",
                                  "2,\"subrecord voor het eerste hoofdrecord in blok rijlijnen\",,0",
                                  "2,\"onvolledige coordinaten in blok rijlijnen\",,0",
                              }));
}

// A number that its single-precision field cannot hold is an input error
// with its block and line, and reads as 0; a double field takes -1e300, a
// blank item and one that is no number read as 0 without a message, and a
// number too small for single precision reads as 0 as well.
TEST_F(Inlezen, GetalTeGrootVoorZijnVeld) {
  struct Geval {
    const char* regels;
    float z;
    std::vector<std::string> meldingen;
  };
  const Geval gevallen[] = {
      {"0,40,-1e300,0\n", 0.0f,
       {"2,\"getal -1e300 te groot voor zijn veld in blok waarneempunten, regel 7\",,0"}},
      {"0,40,3.5e38,1e400\n", 0.0f,
       {"2,\"getal 3.5e38 te groot voor zijn veld in blok waarneempunten, regel 7\",,0",
        "2,\"getal 1e400 te groot voor zijn veld in blok waarneempunten, regel 7\",,0"}},
      {"-1e300,40,2.5,1e-300\n", 2.5f, {}},
      {"0,40, ,0\n", 0.0f, {}},
      {"0,40,abc,0\n", 0.0f, {}},
      {"0,40,3.4e38,0\n", 3.4e38f, {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.regels);
    LeegMeldingen();
    const Tgkmodel& m = LeesTekst(Kop + "W\nWAARNEEMPUNTEN\n<0>,7,a,1,b,4.0,0,0,0,0,0,0,0,0,0,1,0\n" + g.regels);
    ASSERT_EQ(m.Waarneempunten.Count(), 1);
    EXPECT_EQ(m.Waarneempunten[0]->crd(0).z, g.z);
    EXPECT_EQ(Meldingbestand(), Regels(g.meldingen));
    EXPECT_EQ(FoutGevonden, !g.meldingen.empty());
  }
}

TEST_F(Inlezen, ModelMetElkWegblokZonderMelding) {
  const Tgkmodel& m = Lees("alle_weg.inv");
  EXPECT_EQ(Meldingbestand(), "");
  EXPECT_FALSE(FoutGevonden);
  EXPECT_EQ(Rekensoort, 1);
  EXPECT_EQ(m.Bebouwing.Count(), 1);
  EXPECT_EQ(m.schermen.Count(), 1);
  EXPECT_EQ(m.Bodemlijnen.Count(), 1);
  EXPECT_EQ(m.Absorptie.Count(), 1);
  EXPECT_EQ(m.Diffractoren.Count(), 1);
  EXPECT_EQ(m.rijlijnen.Count(), 2);
  EXPECT_EQ(m.Optrektoeslagen.Count(), 1);
  EXPECT_EQ(m.Waarneempunten.Count(), 2);
  EXPECT_EQ(m.rasters.Count(), 1);
  EXPECT_TRUE(m.Ems[7]->isGedefinieerd[1]);
  EXPECT_TRUE(m.Wdc[95]->doetmee[1]);
  EXPECT_TRUE(m.Reflecties[150]->isGroterDanNul);
  EXPECT_EQ(m.Gebouwen.Count(), 0);
  // Two workers asked for, no more than the machine has.
  EXPECT_EQ(AantalThreads, std::min(2, platform::AantalProcessoren()));
}

TEST_F(Inlezen, ModelMetElkRailblokZonderMelding) {
  const Tgkmodel& m = Lees("alle_spoor.inv");
  EXPECT_EQ(Meldingbestand(), "");
  EXPECT_FALSE(FoutGevonden);
  EXPECT_EQ(Rekensoort, 2);
  EXPECT_EQ(m.Diffractoren.Count(), 0);
  // A section on bridge 7 (two objects) and one with its own emission.
  EXPECT_EQ(m.rijlijnen.Count(), 3);
  EXPECT_EQ(m.BaanBelastingen.Count(), 2);
  EXPECT_EQ(m.Brugtoeslagen.Count(), 1);
  EXPECT_EQ(m.r_spec[4]->ruwheid[29], 29.0f);
  EXPECT_EQ(m.Waarneempunten.Count(), 1);
  EXPECT_EQ(m.rasters.Count(), 1);
}

TEST_F(Inlezen, VoorbeeldmodelZonderMelding) {
  const Tgkmodel& m = LeesPad(std::string(FIXTURE_DIR) + "/../../examples/weg.inv");
  EXPECT_EQ(Meldingbestand(), "");
  EXPECT_FALSE(FoutGevonden);
  EXPECT_EQ(m.Bebouwing.Count(), 3);
  EXPECT_EQ(m.rijlijnen.Count(), 2);
  EXPECT_EQ(m.Waarneempunten.Count(), 2);
  EXPECT_EQ(m.rasters.Count(), 1);
}

}  // namespace
