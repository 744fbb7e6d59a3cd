#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/traffic/voorbereiding_hulp.h"
#include "traffic/model/prep/un_c_maaiveldhoogte.h"

namespace {

using voorbereidingtest::Nieuw;
using voorbereidingtest::Punt;

class Bodemhoogte : public voorbereidingtest::Voorbereiding {
 protected:
  template <class T>
  void Lijn(TgkLijst<T>& lijst, std::initializer_list<Punt> punten) {
    Nieuw(lijst, lijst.Count() + 1, punten).MaakLijnVergelijkingen();
  }
  float Hoogte(double x, double y) {
    Nieuw(model->Waarneempunten, 40, {{x, y, 0, 9}});
    return Tmaaiveldhoogte::MaaiveldhoogteWaarneempunt(*model, model->Waarneempunten.Count() - 1);
  }
};

TEST_F(Bodemhoogte, BetweenTwoGroundLines) {
  // Height 1 at 2 m on one side (the line rises from 0 to 2 along x), height
  // 4 at 4 m on the other: 1 + 3 * 2 / 6 = 2.
  Lijn(model->Bodemlijnen, {{-10, 2, 0}, {10, 2, 2}});
  Lijn(model->Bodemlijnen, {{-10, -4, 4}, {10, -4, 4}});
  EXPECT_FLOAT_EQ(Hoogte(0, 0), 2.0F);
  // Both lines on one side: the nearer one, at its height there.
  EXPECT_FLOAT_EQ(Hoogte(0, 10), 1.0F);
  // On a ground line: that line's height at the point, no division by zero.
  EXPECT_FLOAT_EQ(Hoogte(5, 2), 1.5F);
  EXPECT_TRUE(Meldingen().empty());
}

// A receiver on a line, whatever the line's direction, takes the line's
// height where it stands: on a line along y rising from 0 to 10 over 10 m,
// the points at y = 4 and within 0.01 m of it are 4 high.
TEST_F(Bodemhoogte, OnAGroundLineInAnyDirection) {
  Lijn(model->Bodemlijnen, {{5, 0, 0}, {5, 10, 10}});
  EXPECT_FLOAT_EQ(Hoogte(5, 4), 4.0F);
  EXPECT_FLOAT_EQ(Hoogte(5.005, 4), 4.0F);
  Lijn(model->Bodemlijnen, {{0, 0, 2}, {10, 10, 12}});
  EXPECT_FLOAT_EQ(Hoogte(7, 7), 9.0F);
  EXPECT_TRUE(Meldingen().empty());
}

TEST_F(Bodemhoogte, NearestFootOrMidpointGivesTheDirection) {
  // Beyond the end of a single straight line no foot falls within it: the
  // direction is taken to the midpoint (5, 0), where the line is 3 high.
  Lijn(model->Bodemlijnen, {{0, 0, 1}, {10, 0, 5}});
  EXPECT_FLOAT_EQ(Hoogte(20, 10), 3.0F);
}

// Two lines equally near: the first found gives the direction, as a later
// one replaces it only when strictly nearer. A line 2 m north (3 high) and a
// line 2 m east (7 high), both short: the direction north meets only the
// first, the direction east only the second.
TEST_F(Bodemhoogte, EvenVerLijnenDeEersteGeeftDeRichting) {
  Lijn(model->Bodemlijnen, {{-1, 2, 3}, {1, 2, 3}});
  Lijn(model->Bodemlijnen, {{2, -1, 7}, {2, 1, 7}});
  EXPECT_FLOAT_EQ(Hoogte(0, 0), 3.0F);
}

TEST_F(Bodemhoogte, EvenVerLijnenInOmgekeerdeVolgorde) {
  Lijn(model->Bodemlijnen, {{2, -1, 7}, {2, 1, 7}});
  Lijn(model->Bodemlijnen, {{-1, 2, 3}, {1, 2, 3}});
  EXPECT_FLOAT_EQ(Hoogte(0, 0), 7.0F);
}

TEST_F(Bodemhoogte, OnlyParticipatingLinesCount) {
  Lijn(model->Bodemlijnen, {{-10, 2, 1}, {10, 2, 1}});
  Lijn(model->Bodemlijnen, {{-10, -1, 7}, {10, -1, 7}});
  model->Bodemlijnen[1]->doetmee = false;
  EXPECT_FLOAT_EQ(Hoogte(0, 0), 1.0F);
}

TEST_F(Bodemhoogte, DrivingLinesServeWithoutGroundLines) {
  Lijn(model->rijlijnen, {{-10, 2, 1}, {10, 2, 1}});
  Lijn(model->rijlijnen, {{-10, -4, 4}, {10, -4, 4}});
  EXPECT_FLOAT_EQ(Hoogte(0, 0), 2.0F);
}

TEST_F(Bodemhoogte, NothingToGoOnIsReported) {
  EXPECT_FLOAT_EQ(Hoogte(0, 0), 0.0F);
  EXPECT_EQ(Meldingen(),
            std::vector<std::string>{"2,\"waarde van maaiveld niet kunnen bepalen\",waarneempunt,40"});
  EXPECT_TRUE(FoutGevonden);
}

// Through the preparation: a free-field receiver with B_HMV gets the ground
// height of the ground lines as the m of its point.
TEST_F(Bodemhoogte, PreparationSetsTheGroundHeightOfFreeFieldReceivers) {
  LeesEnBereidVoor("bodemhoogte.inv");
  ASSERT_EQ(model->Waarneempunten.Count(), 2);
  EXPECT_FLOAT_EQ(model->Waarneempunten[0]->crd(0).m, 2.0F);
  // Without B_HMV the m of the input stays.
  EXPECT_FLOAT_EQ(model->Waarneempunten[1]->crd(0).m, 0.5F);
  for (const auto& wnp : model->Waarneempunten) {
    EXPECT_TRUE(wnp->doetmee);
    EXPECT_EQ(wnp->CRD_L, nullptr);
    EXPECT_EQ(wnp->T_geb, 0);
    EXPECT_EQ(wnp->NRgeb, 0);  // the first dummy building
  }
  EXPECT_TRUE(Meldingen().empty());
}

}  // namespace
