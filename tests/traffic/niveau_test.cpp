// Reflection term, decisive screen and the level sums of one sector, on
// sectors built by hand: receiver, legs and sector sources are written
// directly, so each case shows one rule.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "tests/traffic/niveau_hulp.h"
#include "traffic/calc/terms/un_c_divoverdracht.h"
#include "traffic/calc/levels/un_c_nivo.h"
#include "traffic/calc/terms/un_c_schermwerking.h"

namespace {

using niveautest::EindKader;
using niveautest::EindScherm;
using niveautest::Niveau;

constexpr int Spectrum = 500;  // the reflection spectrum of the tests

class Reflectie : public Niveau {
 protected:
  // Receiver (0, 0) at 1.5 m; a screen along y = -20 whose face runs from
  // -50 m to 100 m, so that it covers the Fresnel zone in every band; the
  // path reflects on it at (0, -20) and meets the road y = 50 at (0, 50),
  // 90 m along the path.
  void SetUp() override {
    Niveau::SetUp();
    Ontvanger(0, 0, 1.5F);
    Scherm({{-100, -20, 0, -50}, {100, -20, 0, -50}}, 100, Spectrum);
    model->Reflecties[Spectrum]->refl.Vul(80);
  }
  void Pad() {
    Been(0, -20, 0, 0, EindScherm, 0);
    Been(0, 50, 1, 1);
    Bron(0, 50, 2, 90);
  }
};

// 80 % is -1 dB exactly; a face covering the whole zone corrects nothing.
TEST_F(Reflectie, FaceOverDeHeleZone) {
  Pad();
  TdivOverdracht::BRRFL(*model, *seef, 1, 0.75F);
  for (int b = 1; b <= 8; ++b) EXPECT_EQ(seef->ovd.DRFL[b], -1.0F) << b;
  EXPECT_EQ(seef->ovd.DRFL[9], 0.0F);
}

// 0 % at 8 kHz: that band reflects nothing, the others as before.
TEST_F(Reflectie, NulProcentIn8kHz) {
  model->Reflecties[Spectrum]->refl[8] = 0;
  Pad();
  TdivOverdracht::BRRFL(*model, *seef, 1, 0.75F);
  EXPECT_EQ(seef->ovd.DRFL[7], -1.0F);
  EXPECT_EQ(seef->ovd.DRFL[8], -999.0F);
}

// A low face from 0 to 1 m: the 63 Hz zone (semi-axis b = 5.52 m about
// 1.2 m) is covered for 1 - zlow of H, and each higher band may exceed the
// band before by at most 3 dB.
TEST_F(Reflectie, LaagVlak) {
  model->schermen[0]->crd(0).m = 0;
  model->schermen[0]->crd(1).m = 0;
  model->schermen[0]->Z.Vul(1);
  Pad();
  TdivOverdracht::BRRFL(*model, *seef, 1, 0.75F);
  const Toktaaf& R = seef->ovd.DRFL;
  EXPECT_LT(R[1], -1);
  for (int b = 2; b <= 8; ++b) EXPECT_GE(R[b], R[b - 1] - 3 - 1e-4) << b;
}

// A screen crossing 0.05 m before the reflection point and higher than the
// path there shades it: every band -999 and the leg no longer reflects.
TEST_F(Reflectie, Schaduw) {
  Scherm({{-100, -19.95, 0, 0}, {100, -19.95, 0, 0}}, 5, Spectrum);
  Been(0, -19.95, 0, 0, EindScherm, 1, 5);
  Tgeluidpad& p = Been(0, -20, 1, 0, EindScherm, 0, 1);
  p.KRFL = true;
  Been(0, 50, 2, 1);
  Bron(0, 50, 3, 90);
  TdivOverdracht::BRRFL(*model, *seef, 1, 0.75F);
  for (int b = 1; b <= 8; ++b) EXPECT_EQ(seef->ovd.DRFL[b], -999.0F) << b;
  EXPECT_FALSE(p.KRFL);
}

// The same path with traffic: 8 kHz carries no energy, the other bands do.
TEST_F(Reflectie, GeenEnergieZonderReflectie) {
  model->Reflecties[Spectrum]->refl[8] = 0;
  Rijlijn(1, 7000);
  Pad();
  Sommen();
  NiveauPerSectorbron(*model, *seef, 0, 0, 1, 0.75F, 1);
  EXPECT_GT(seef->Toniv[0][7][1][1], 0);
  EXPECT_EQ(seef->Toniv[0][8][1][1], 0);
  EXPECT_EQ(seef->ovd.BRNIV[1][8][1], -999.0F);
  EXPECT_GT(seef->sectn[0][0][1][1], -499);
}

// Receiver (0, 0) at 1.5 m, the road y = 50 at 50 m straight ahead, no
// obstacle, no ground factor.
class Vrij : public Niveau {
 protected:
  void SetUp() override {
    Niveau::SetUp();
    Ontvanger(0, 0, 1.5F);
    Been(0, 60, 0, 0);
    Bron(0, 50, 1, 50);
  }
};

// Category 2 only, 70 dB in every band, a surcharge of 1.6 dB: variants 2
// and 4 lie 1.6 dB above 1 and 3 in every band and in the total. At 500 Hz
// by hand: DS = sqrt(50² + 0.75²) = 50.005625, DGEO = 10·lg(2·50/DS²) =
// -13.98038, DLU = 0.002·DS = 0.10001, DBOD = -2 (q = 0), CM = 4.595875·
// (1 - 10·2.25/50) = 2.52773, so 70 - (0.10001 + 13.98038 - 2 + 2.52773 +
// 58.6) = -3.2081. The total is formed for the details listing.
TEST_F(Vrij, Optrektoeslag) {
  Stuurvariabelen.UitvoerDetails = true;
  Rijlijn(2, 7000);
  Sommen();
  seef->wp.T_OPTREK[0] = 1.6F;
  NiveauPerSectorbron(*model, *seef, 0, 0, 1, 0.75F, 1);
  const auto& B = seef->ovd.BRNIV;
  EXPECT_NEAR(B[1][4][1], -3.2081, 1e-3);
  EXPECT_NEAR(B[1][9][2] - B[1][9][1], 1.6, 1e-4);
  for (int b = 1; b <= 8; ++b) {
    EXPECT_NEAR(B[1][b][2] - B[1][b][1], 1.6, 1e-4) << b;
    EXPECT_NEAR(10 * std::log10(seef->Toniv[0][b][1][2] / seef->Toniv[0][b][1][1]), 1.6, 1e-4) << b;
    EXPECT_EQ(seef->Toniv[0][b][1][3], seef->Toniv[0][b][1][1]) << b;
    EXPECT_EQ(seef->Toniv[0][b][1][4], seef->Toniv[0][b][1][2]) << b;
  }
  EXPECT_NEAR(seef->sectn[0][0][1][2] - seef->sectn[0][0][1][1], 1.6, 1e-4);
}

// Category 1 carries no surcharge; the per-line energies add up to the
// receiver's; a second call for the same sector adds to its level.
TEST_F(Vrij, SommenPerLijnEnSector) {
  Stuurvariabelen.UitvoerDetails = true;
  Rijlijn(1, 7000);
  Sommen();
  seef->wp.T_OPTREK[0] = 1.6F;
  NiveauPerSectorbron(*model, *seef, 0, 0, 1, 0.75F, 1);
  double som = 0;
  for (int b = 1; b <= 8; ++b) som += seef->Toniv[0][b][1][2];
  EXPECT_EQ(seef->ovd.BRNIV[1][9][2], seef->ovd.BRNIV[1][9][1]);
  EXPECT_NEAR(seef->lijn_niv[0][1][0][2], som, som * 1e-6);
  const float eerste = seef->sectn[0][0][1][1];
  NiveauPerSectorbron(*model, *seef, 0, 0, 1, 0.75F, 1);
  EXPECT_NEAR(seef->sectn[0][0][1][1], eerste + 3.0103, 1e-4);
  EXPECT_EQ(seef->sectn[1][0][1][1], -999.0F);
}

// Rail computes variants 2 and 4 only: 1 and 3 keep no energy.
TEST_F(Vrij, RailAlleenVarianten2En4) {
  Rekensoort = Railverkeer;
  Rijlijn(1, 7000);
  Sommen();
  NiveauPerSectorbron(*model, *seef, 0, 0, 1, 0, 1);
  for (int b = 1; b <= 8; ++b) {
    EXPECT_EQ(seef->Toniv[0][b][1][1], 0) << b;
    EXPECT_EQ(seef->Toniv[0][b][1][3], 0) << b;
    EXPECT_GT(seef->Toniv[0][b][1][2], 0) << b;
    EXPECT_EQ(seef->Toniv[0][b][1][4], seef->Toniv[0][b][1][2]) << b;
  }
}

// No sector source: nothing changes.
TEST_F(Niveau, SectorZonderBronnen) {
  Rijlijn(1, 7000);
  Sommen();
  NiveauPerSectorbron(*model, *seef, 0, 0, 1, 0.75F, 1);
  EXPECT_EQ(seef->Toniv[0][4][1][1], 0);
  EXPECT_EQ(seef->sectn[0][0][1][1], -999.0F);
}

// Two equal screens at the same crossing, one of type 2 (CP 5): the type-0
// screen is decisive whichever is met first from the source.
TEST_F(Niveau, Type2VerliestVanType0) {
  for (const auto& typen : {std::pair{0, 2}, std::pair{2, 0}}) {
    model->schermen.Clear();
    seef = std::make_unique<Tseef>();
    Ontvanger(0, 0, 1.5F);
    Scherm({{-100, 10}, {100, 10}}, 3, 0, typen.first);
    Scherm({{-100, 10}, {100, 10}}, 3, 0, typen.second);
    Been(0, 10, 0, 0, EindScherm, 0);
    Been(0, 10, 1, 0, EindScherm, 1);
    Been(0, 60, 2, 0);
    Bron(0, 50, 3, 50);
    GeenProfiel();
    Schermwerking(*model, *seef, 1, 0.75F, 1);
    EXPECT_EQ(seef->brw.cp, 0);
    EXPECT_GT(seef->brw.omw, 0);
    EXPECT_EQ(seef->brw.dwnp, 10);
  }
}

// A screen of type 3, 5 m high, that starts at (0, 20) and runs north-west
// (135 degrees); the path runs north from receiver (0, 0) at 5.5 m and
// meets it at its start. The next point beyond the crossing, on the path's
// line, lies on the crossing (a building's outline where the screen starts
// at its corner), 5 mm beyond it, or farther: the angle is the path's own,
// 45 degrees, in every case. With c = cos 45, ZB 0.75, ZT 5, RT 50, ZW 5.5,
// RW 20: ds = 30, u = 1/c + 20 = 21.41421, s = 4.25/(30 - 1/c) = 0.148675,
// h = u·s + 5 - u/8.3 - (u/150)² = 5.58336, Δ = -0.08336, t = 0.13·u =
// 2.78385, CT = (t - Δ)·5/(2t) = 2.57486 (a path square to the screen would
// give 2.52552).
TEST_F(Niveau, Type3VolgendPuntOpDeKruising) {
  for (const double volgende : {20.0, 20.005, 20.5, 22.0}) {
    seef = std::make_unique<Tseef>();
    model->schermen.Clear();
    Ontvanger(0, 0, 5.5F);
    Scherm({{0, 20}, {-20, 40}}, 5, 0, 3);
    const Tgeluidpad& kruising = Been(0, 20, 0, 0, EindScherm, 0);
    Been(0, volgende, 1, 0).LVG = kruising.LVG;  // the tracer gives every leg its half-line
    Been(0, 60, 2, 0);
    Bron(0, 50, 3, 50);
    GeenProfiel();
    Schermwerking(*model, *seef, 1, 0.75F, 1);
    EXPECT_EQ(seef->brw.dwnp, 20) << volgende;
    EXPECT_NEAR(seef->brw.ct, 2.57486F, 1e-4) << volgende;
  }
}

// Without an obstacle: no path difference, ground weights 1, no distance.
TEST_F(Vrij, GeenObstakel) {
  GeenProfiel();
  Schermwerking(*model, *seef, 1, 0.75F, 1);
  EXPECT_EQ(seef->brw.omw, -999);
  EXPECT_EQ(seef->brw.sw[5], 1);
  EXPECT_EQ(seef->brw.sb[9], 1);
  EXPECT_EQ(seef->brw.dwnp, 0);
}

}  // namespace
