// Median and side screens, the diffractor's substitute geometry and ground,
// and the end of a work item on a term that is no number, on sectors built
// by hand.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/traffic/niveau_hulp.h"
#include "traffic/calc/terms/un_c_diffractorcorrectie.h"
#include "traffic/calc/terms/un_c_invent_mbs.h"
#include "traffic/calc/levels/un_c_nivo.h"
#include "traffic/calc/terms/un_c_schermwerking.h"

namespace {

using niveautest::EindScherm;
using niveautest::Niveau;

using Regels = std::vector<std::string>;

// Receiver (0, 0) at 1.5 m. The far carriageway y = 50 carries the source;
// a median screen (type 4, 1 m) stands at y = 45, a side screen (1.75 m, 1 m
// above the source) at y = 20, 25 m square from the median screen.
class Middenberm : public Niveau {
 protected:
  void SetUp() override {
    Niveau::SetUp();
    Ontvanger(0, 0, 1.5F);
    Rijlijn(1, 7000);
    Scherm({{-100, 45}, {100, 45}}, 1, 0, 4);
    Scherm({{-100, 20}, {100, 20}}, 1.75, 0);
    Been(0, 20, 0, 0, EindScherm, 1);
    Been(0, 45, 1, 0, EindScherm, 0);
    Been(0, 60, 2, 0);
    Bron(0, 50, 3, 50);
    GeenProfiel();
  }
};

// With the near carriageway y = 30 between the two screens: the median
// screen's entry and the side point's apply, the side screen takes its
// correction, the median screen is passed over; no message.
TEST_F(Middenberm, MetRijlijnErtussen) {
  Rijlijn(1, 7000, {{-1000, 30}, {1000, 30}});
  Tinvent_mbs::Start(*model, *seef, 1, 0.75F, 1);
  const auto& fpad = seef->gpaden.fpad;
  EXPECT_EQ(fpad[1]->p_cmbs, 1);
  EXPECT_EQ(fpad[2]->p_cmbs, 0);
  EXPECT_EQ(fpad[3]->p_cmbs, -1);
  EXPECT_TRUE(seef->mbs_g(0).lmbs);
  EXPECT_TRUE(seef->mbs_g(1).lmbs);
  EXPECT_GT(seef->mbs_g(1).cmbs[4], 0);
  Schermwerking(*model, *seef, 1, 0.75F, 1);
  EXPECT_EQ(seef->brw.dwnp, 20);
  for (int b = 1; b <= 8; ++b) EXPECT_EQ(seef->brw.cmbs[b], seef->mbs_g(1).cmbs[b]) << b;
  EXPECT_TRUE(Meldingen().empty());
}

// Without a driving line between them the hint names the median screen.
TEST_F(Middenberm, ZonderRijlijnErtussen) {
  Tinvent_mbs::Start(*model, *seef, 1, 0.75F, 1);
  EXPECT_TRUE(seef->mbs_g(1).lmbs);
  EXPECT_EQ(Meldingen(), Regels{"6,\"geen rijlijn tussen middembermscherm en 1 of meer zijbermschermen\",scherm,1"});
}

// A side screen no higher than the source: no correction applies anywhere.
TEST_F(Middenberm, ZijschermNietBovenDeBron) {
  model->schermen[1]->Z.Vul(0.5);
  Tinvent_mbs::Start(*model, *seef, 1, 0.75F, 1);
  EXPECT_FALSE(seef->mbs_g(0).lmbs);
  EXPECT_FALSE(seef->mbs_g(1).lmbs);
}

// The diffractor path of the level tests, no decisive screen yet.
class Diffractor : public Niveau {
 protected:
  void SetUp() override {
    Niveau::SetUp();
    DiffractorPad();
    seef->brw.omw = -999;
    seef->brw.omw_dfr[1] = seef->brw.omw_dfr[2] = -999;
  }
  bool Geometrie(double& Rn, double& Rw, double& ZW, double& ZB) {
    return DiffractorGeometrie(*model, *seef, 1, Rn, Rw, ZW, ZB, 0.75, 1.5, 50);
  }
};

// The decisive screen between source and diffractor takes the source's
// place; the one between diffractor and receiver the receiver's; one at
// the diffractor gives no correction; any other combination is reported.
TEST_F(Diffractor, Geometrie) {
  double Rn = 0, Rw = 0, ZW = 0, ZB = 0;
  ASSERT_TRUE(Geometrie(Rn, Rw, ZW, ZB));
  EXPECT_EQ(Rn, 50);
  EXPECT_EQ(Rw, 44);
  Tbron_wp& brw = seef->brw;
  brw.omw = brw.omw_dfr[1] = 0.5F;
  brw.dwnp = brw.dwnp_dfr[1] = 47;
  brw.ztop_dfr[1] = 3;
  ASSERT_TRUE(Geometrie(Rn, Rw, ZW, ZB));
  EXPECT_EQ(Rn, 47);
  EXPECT_EQ(Rw, 44);
  EXPECT_EQ(ZB, 3);
  brw.omw_dfr[2] = 0.5F;
  brw.dwnp_dfr[2] = 10;
  brw.ztop_dfr[2] = 2;
  brw.omw_dfr[1] = 0.2F;
  brw.dwnp = 10;
  ASSERT_TRUE(Geometrie(Rn, Rw, ZW, ZB));
  EXPECT_EQ(Rw, 34);
  EXPECT_EQ(ZW, 2);
  EXPECT_EQ(Rn, 37);
  EXPECT_EQ(ZB, 3);
  brw.dwnp = 44.005F;
  EXPECT_FALSE(Geometrie(Rn, Rw, ZW, ZB));
  EXPECT_TRUE(Meldingen().empty());
  brw.dwnp = 30;
  EXPECT_FALSE(Geometrie(Rn, Rw, ZW, ZB));
  EXPECT_EQ(Meldingen(), Regels{"6,\"onverwachte fout in diffractorberekening\",o_DFR,81"});
}

// The path's next point beyond the diffractor crossing lies 5 mm from it
// (a screen without effect there): the angle is the path's own, square to
// the diffractor, and the correction that of the path without that point.
TEST_F(Diffractor, VolgendPuntOpDeKruising) {
  DiffractorCorrectie(*model, *seef, 1, 0.75F, 1);
  const Toktaaf zonder = seef->ovd.CDFR;
  EXPECT_GT(zonder[4], 0);
  seef = std::make_unique<Tseef>();
  Ontvanger(0, 0, 1.5F);
  seef->brw.omw = -999;
  seef->brw.omw_dfr[1] = seef->brw.omw_dfr[2] = -999;
  const Tgeluidpad& kruising = Been(0, 44, 0, 0, niveautest::EindDiffractor, 0);
  Been(0, 44.005, 1, 0).LVG = kruising.LVG;  // the tracer gives every leg its half-line
  Been(0, 60, 2, 0);
  Bron(0, 50, 3, 50);
  GeenProfiel();
  DiffractorCorrectie(*model, *seef, 1, 0.75F, 1);
  for (int b = 1; b <= 8; ++b) EXPECT_EQ(seef->ovd.CDFR[b], zonder[b]) << b;
}

// The raise of source and top: 2/15 per metre beyond 5 m in bands 1 to 5,
// 2/30 in 6 to 8, at most 2 m. Rnieuw 12.5: 1.0 and 0.5; 4: none.
TEST(DiffractorOmweg, Verhoging) {
  struct Geval {
    float Rnieuw, laag, hoog;
  };
  for (const Geval& g : {Geval{12.5F, 1, 0.5F}, Geval{4, 0, 0}, Geval{50, 2, 2}}) {
    Toktaaf omwa, SW, SB, dh;
    DiffractorOmwegen(omwa, SW, SB, 0.65F, g.Rnieuw, 3, 1.5F, 1.5F, 0.75F, 0.75F, dh);
    for (int b = 1; b <= 8; ++b) EXPECT_NEAR(dh[b], b <= 5 ? g.laag : g.hoog, 1e-6) << g.Rnieuw << " " << b;
  }
}

// A source 50 m out inside an absorbing area that the path leaves at 30 m:
// its stretch counts from the source itself, 15 m of [20, 45] absorbing.
// A hard strip of 5 m below 45 leaves 10. A source whose list holds only the
// receiver is absorbing all along; with no list at all B_ABS applies.
TEST_F(Diffractor, AbsorberendeLengteZones) {
  Tsectorbron& bron = *seef->gpaden.fbrn[1];
  bron.B_ABS = 1;
  bron.bodeminfos.Nieuw(std::make_unique<Tbodeminfo>(Tbodeminfo{30, 0, 4}));
  bron.bodeminfos.Nieuw(std::make_unique<Tbodeminfo>(Tbodeminfo{0, 0, 0}));
  EXPECT_FLOAT_EQ(AbsorberendeLengteZones(*seef, 1, 0, 20, 45), 15);
  EXPECT_FLOAT_EQ(AbsorberendeLengteZones(*seef, 1, 5, 20, 45), 10);
  bron.bodeminfos.leeglijst();
  bron.bodeminfos.Nieuw(std::make_unique<Tbodeminfo>(Tbodeminfo{0, 1, 0}));
  EXPECT_FLOAT_EQ(AbsorberendeLengteZones(*seef, 1, 0, 20, 45), 25);
  bron.bodeminfos.leeglijst();
  EXPECT_FLOAT_EQ(AbsorberendeLengteZones(*seef, 1, 0, 20, 45), 25);
}

// A source at the receiver's plan position makes the geometric term no
// number: the work item fails rather than write it.
TEST_F(Niveau, OverdrachtZonderGetal) {
  Ontvanger(0, 0, 1.5F);
  Rijlijn(1, 7000);
  Been(0, 60, 0, 0);
  Bron(0, 0, 1, 0, 90, 1.5F);
  Sommen();
  EXPECT_THROW(NiveauPerSectorbron(*model, *seef, 0, 0, 1, 1.5F, 1), std::domain_error);
}

}  // namespace
