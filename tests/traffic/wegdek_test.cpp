// The built-in road-surface table and the check of driving lines on built-in
// types whose values the program does not hold.
#include <array>
#include <string>
#include <vector>

#include "inlezen_hulp.h"
#include "traffic/model/reader/un_c_standaardwegdekcorrecties.h"

namespace {

class Wegdek : public InleesTest {};

using Rij = std::array<float, 9>;  // eight bands, then the coefficient

// Bands count from 1 and the row from 0, so band 3 is compared with rij[2] and tauw with rij[8];
// sigma[categorie][0] is not looked at.
void VerwachtRij(const Tgkmodel& m, int type, int categorie, const Rij& rij) {
  const Twegdekcorrectie& wdc = *m.Wdc[type];
  for (int band = 1; band <= 8; ++band) {
    EXPECT_EQ(wdc.sigma[categorie][band], rij[static_cast<std::size_t>(band - 1)])
        << "type " << type << " categorie " << categorie << " band " << band;
  }
  EXPECT_EQ(wdc.tauw[categorie], rij[8]) << "type " << type << " categorie " << categorie;
  // Holds for every row passed in, also for type 18 category 2, where IngebouwdeTabel sets the
  // flag to true before the fill.
  EXPECT_FALSE(wdc.doetmee[categorie]);
}

TEST_F(Wegdek, IngebouwdeTabel) {
  Tgkmodel m;
  // Values left behind in entries 0, 18 and 95 and in a speed limit, so that the checks below fail
  // if the fill passes over them instead of clearing them. The speed arrays take the category
  // first and the type second, the other way round from Wdc.
  m.Wdc[0]->sigma[1][1] = 5;
  m.Wdc[18]->doetmee[2] = true;
  m.Wdc[95]->tauw[3] = 1;
  m.vmax_wdc[2][95] = 120;
  TstandaardWegdekcorrecties::VulStandaardWegdekcorrecties(m);

  const Rij nul{};
  const Rij type2cat1 = {0.5f, 3.3f, 2.4f, 3.2f, -1.3f, -3.5f, -2.6f, 0.5f, -6.5f};
  const Rij type2cat23 = {0.9f, 1.4f, 1.8f, -0.4f, -5.2f, -4.6f, -3.0f, -1.4f, 0.2f};
  const Rij type7cat1 = {0.3f, 0.0f, 0.0f, -0.1f, -0.7f, -1.3f, -0.8f, -0.8f, -1.0f};
  const Rij type14 = {12.3f, 11.9f, 9.7f, 7.1f, 7.1f, 2.8f, 4.7f, 4.5f, 2.9f};
  const Rij type17cat1 = {3.6f, 0.4f, -2.7f, -2.0f, -5.2f, -5.4f, -2.7f, -2.5f, -9.8f};
  const Rij type17cat23 = {0.7f, -0.1f, -0.4f, -1.4f, -2.7f, -2.7f, -1.7f, -1.9f, -8.5f};
  struct Geval {
    int type;
    int categorie;
    // A reference, so the rows declared above must outlive gevallen.
    const Rij& rij;
  };
  // Type 6 has no case for category 1 here; TypenMetIngebouwdeWaarden expects it to be without
  // built-in values.
  const std::vector<Geval> gevallen = {
      {1, 1, nul},         {1, 2, nul},         {1, 4, nul},
      {2, 1, type2cat1},   {2, 2, type2cat23},  {2, 3, type2cat23}, {2, 4, nul},
      {6, 2, nul},         {6, 3, nul},         {6, 4, nul},
      {7, 1, type7cat1},   {7, 2, nul},         {7, 3, nul},        {7, 4, nul},
      {14, 1, type14},     {14, 2, type14},     {14, 3, type14},    {14, 4, nul},
      {17, 1, type17cat1}, {17, 2, type17cat23}, {17, 3, type17cat23}, {17, 4, nul},
  };
  for (const Geval& g : gevallen) VerwachtRij(m, g.type, g.categorie, g.rij);
  // Entry 0 and the entries after the built-in types are emptied.
  for (int type : {0, 18, 50, 95, 99}) {
    for (int c = 1; c <= 4; ++c) VerwachtRij(m, type, c, nul);
  }
  for (int c = 1; c <= 4; ++c) {
    for (int type = 1; type <= 99; ++type) {
      EXPECT_EQ(m.vmin_wdc[c][type], 0);
      EXPECT_EQ(m.vmax_wdc[c][type], 0);
    }
  }
}

TEST_F(Wegdek, TypenMetIngebouwdeWaarden) {
  struct Geval {
    int type;
    std::array<bool, 4> perCategorie;
  };
  // Having built-in values is not the same as having values other than zero: type 7 category 2 is
  // a row of zeros in the table, yet true here. Type 3 has values in category 4 only.
  const std::vector<Geval> gevallen = {
      {1, {true, true, true, true}},     {2, {true, true, true, true}},      {3, {false, false, false, true}},
      {5, {false, false, false, true}},  {6, {false, true, true, true}},      {7, {true, true, true, true}},
      {13, {false, false, false, true}}, {14, {true, true, true, true}},     {16, {false, false, false, true}},
      {17, {true, true, true, true}},    {0, {false, false, false, false}},  {18, {false, false, false, false}},
      {95, {false, false, false, false}},
  };
  for (const Geval& g : gevallen) {
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(TstandaardWegdekcorrecties::HeeftIngebouwdeWaarden(g.type, c),
                g.perCategorie[static_cast<std::size_t>(c - 1)])
          << "type " << g.type << " categorie " << c;
    }
  }
  // Type 2 has values in all four categories, so false can only come from the category, one step
  // outside 1 to 4 on either side.
  EXPECT_FALSE(TstandaardWegdekcorrecties::HeeftIngebouwdeWaarden(2, 0));
  EXPECT_FALSE(TstandaardWegdekcorrecties::HeeftIngebouwdeWaarden(2, 5));
}

// Only a road run loads the table.
TEST_F(Wegdek, AlleenWegverkeerLaadtDeTabel) {
  for (const char* soort : {"W", "R", "X"}) {
    const std::string inhoud = std::string("t\nt\nt\n") + soort + "\n";
    SchrijfInvoer(inhoud);
    // A new model for each letter, so that the table loaded for W is not still there for R and X.
    model = std::make_unique<Tgkmodel>();
    // A marker: the fill replaces it by 0.5, the first band of type 2 category 1; without the fill
    // it stays 99.
    model->Wdc[2]->sigma[1][1] = 99;
    TinlezenModel().Start(InvoerPad(), *model);
    EXPECT_EQ(model->Wdc[2]->sigma[1][1], std::string(soort) == "W" ? 0.5f : 99.0f) << soort;
  }
}

// A driving line on a built-in type without values, in a category it drives
// in, needs a WEGDEKCORRECTIES record for that type and category; the record
// may come after the line.
TEST_F(Wegdek, ZonderIngebouwdeWaardenIsEenInvoerfout) {
  Lees("wegdek.inv");
  EXPECT_TRUE(FoutGevonden);
  // The whole message file is compared, so a message about any other driving line fails the test
  // too. Types 3 and 13 have built-in values in category 4 only.
  EXPECT_EQ(Meldingbestand(),
            Regels({
                "2,\"wegdektype 3 heeft geen ingebouwde wegdekcorrectie; geef deze op in WEGDEKCORRECTIES\",wegvak,1001",
                "2,\"wegdektype 13 heeft geen ingebouwde wegdekcorrectie; geef deze op in WEGDEKCORRECTIES\",wegvak,1007",
            }));
}

}  // namespace
