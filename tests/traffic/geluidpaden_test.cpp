// The sound paths of a sector: the legs from the receiver outward, the
// reflected half-lines, the sector sources on the legs, reflections on tilted
// screens, and the debug table of the legs. Figures are worked out by hand
// from the geometry of each small model.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/traffic/voorbereiding_hulp.h"
#include "traffic/calc/un_c_bepaalsectoren.h"
#include "traffic/calc/un_c_geluidpaden.h"
#include "traffic/calc/un_c_wnp_niv.h"
#include "traffic/model/un_c_inlezenmodel.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double HoekTolerantie = 1e-4;  // directions pass through single precision

class Geluidpaden : public voorbereidingtest::Voorbereiding {
 protected:
  void SetUp() override {
    Voorbereiding::SetUp();
    uit = testhulp::TestBestand("geluidpaden_") + ".uit";
    ASSERT_TRUE(UitBestand.Open(uit, platform::SchrijfModus::Herschrijven));
  }
  void TearDown() override {
    UitBestand.Sluit();
    std::remove(uit.c_str());
    Voorbereiding::TearDown();
  }

  // Reads and prepares the model; its first receiver is computed by worker 1.
  void Model(const std::string& bestand) {
    TinlezenModel lezer;
    lezer.Start(std::string(FIXTURE_DIR) + "/verkeer/geluidpaden/" + bestand, *model);
    ASSERT_FALSE(FoutGevonden);
    BereidVoor();
    ASSERT_FALSE(FoutGevonden);
    niv.BewaarModel(*model, *blokken);
    niv.ZetWaarneempunt(*model->Waarneempunten[0], 1);
    niv.VormDummyGebouw(1);
  }
  // The sectors of facade side s of the dummy building.
  void Zijde(int s) {
    niv.ZetGevelzijde(s, 1);
    Tbepaalsectoren::Start(*model, seef);
    Tbepaalsectoren::MiniSector(*model, seef);
  }
  int Sector(double hoek) const {
    for (int k = 0; k < seef.sh.ianst; ++k) {
      if (std::fabs(seef.sh.stap[static_cast<std::size_t>(k)].hoek - hoek) < 1e-9) return k;
    }
    ADD_FAILURE() << "geen sector " << hoek;
    return 0;
  }
  // Traces sector k with the receiver 1.5 m above its ground and the source
  // 0.75 m above the driving line.
  void Traceer(int k, float hoogte = 1.5F, float hb = 0.75F) {
    seef.wp.CW.z = seef.wp.CW.m + hoogte;
    hellend = false;
    paden.Start(*model, *blokken, mvh, seef.sh, seef.wp, k, 1, seef.wp.CW.z, hb, hellend);
  }
  void TraceerRichting(double hoek) { Traceer(Sector(hoek)); }

  const Tgeluidpad& Been(int i) const { return *paden.fpad[i]; }
  const Tsectorbron& Bron(int i) const { return *paden.fbrn[i]; }

  std::vector<std::string> Listing() {
    UitBestand.Flush();
    return testhulp::SplitsCrLf(testhulp::LeesBytes(uit)).regels;
  }

  Twnp_niv niv;
  Tseef& seef = niv.seef();
  Tgeluidpaden& paden = seef.gpaden;
  Tmvhgtdata mvh;
  bool hellend = false;
  std::string uit;
};

// Free-field receiver (0,0), road y = 50 from x -500 to 500, frame
// (-501,-1)-(501,51) with its edges west, north, east, south (0 to 3).
TEST_F(Geluidpaden, VrijVeldZijde1) {
  Model("vrijveld.inv");
  Zijde(1);

  // 90 degrees: straight north to the frame at (0, 51); the road at (0, 50).
  // The receiver lies on the right of the north edge run west to east, so
  // the side flag is -1; the path arrives from edge 1's right-hand side.
  TraceerRichting(90);
  ASSERT_EQ(paden.fpad.aantal(), 1);
  EXPECT_NEAR(Been(1).X, 0, 1e-9);
  EXPECT_EQ(Been(1).Y, 51);
  EXPECT_FLOAT_EQ(Been(1).D, 51);
  EXPECT_EQ(Been(1).EIND, e_kader);
  EXPECT_EQ(Been(1).NGV, 1);
  EXPECT_EQ(Been(1).NRFS, 1);
  EXPECT_EQ(Been(1).LVG.dif, -1);
  ASSERT_EQ(paden.fbrn.aantal(), 1);
  EXPECT_NEAR(Bron(1).X, 0, 1e-9);
  EXPECT_EQ(Bron(1).Y, 50);
  EXPECT_FLOAT_EQ(Bron(1).D, 50);
  EXPECT_NEAR(Bron(1).HK, 90, HoekTolerantie);
  EXPECT_EQ(Bron(1).PHI, 0);  // both road ends lie far outside the sector
  EXPECT_EQ(Bron(1).NS, 1);
  EXPECT_EQ(Bron(1).B_ABS, 0);
  EXPECT_EQ(Bron(1).NR_G, -1);

  // 6 degrees: the frame at x = 51 / tan 6 = 485.2330, D = 51 / sin 6 =
  // 487.9054; the road at x = 50 / tan 6 = 475.7182, D = 50 / sin 6 =
  // 478.3386. The road's east end lies at atan(50/500) = 5.7106 degrees,
  // within 1 degree of the half-line: PHI = 6 - 5.7106 + 1 = 1.2894.
  TraceerRichting(6);
  ASSERT_EQ(paden.fpad.aantal(), 1);
  EXPECT_NEAR(Been(1).X, 485.2330, 1e-3);
  EXPECT_NEAR(Been(1).D, 487.9054, 1e-3);
  ASSERT_EQ(paden.fbrn.aantal(), 1);
  EXPECT_NEAR(Bron(1).X, 475.7182, 1e-4);
  EXPECT_NEAR(Bron(1).D, 478.3386, 1e-3);
  EXPECT_NEAR(Bron(1).HK, 6, HoekTolerantie);
  EXPECT_NEAR(Bron(1).PHI, 6 - std::atan(0.1) * 180 / pi + 1, HoekTolerantie);

  // 4 degrees passes east of the road's end; 180 degrees runs along the
  // wall, parallel to the road: the frame leg finds no source and goes.
  for (double hoek : {4.0, 180.0}) {
    TraceerRichting(hoek);
    EXPECT_EQ(paden.fpad.aantal(), 0) << hoek;
    EXPECT_EQ(paden.fbrn.aantal(), 0) << hoek;
  }
}

}  // namespace
