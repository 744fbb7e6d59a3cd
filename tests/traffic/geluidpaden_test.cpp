// The sound paths of a sector: the legs from the receiver outward, the
// reflected half-lines, the sector sources on the legs, reflections on tilted
// screens, and the debug table of the legs. Figures are worked out by hand
// from the geometry of each small model.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/opmaak.h"
#include "tests/traffic/voorbereiding_hulp.h"
#include "traffic/calc/paths/un_c_bepaalsectoren.h"
#include "traffic/calc/paths/un_c_geluidpaden.h"
#include "traffic/calc/levels/un_c_wnp_niv.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"
#include "traffic/model/reader/un_c_inlezenmodel.h"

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
  void Model(const std::string& bestand) { ModelPad(std::string(FIXTURE_DIR) + "/verkeer/geluidpaden/" + bestand); }
  // The same for a model written by the test.
  void ModelTekst(const std::string& inhoud) {
    const std::string pad = testhulp::TestBestand("geluidpaden_") + ".inv";
    testhulp::SchrijfBytes(pad, inhoud);
    ModelPad(pad);
    std::remove(pad.c_str());
  }
  void ModelPad(const std::string& pad) {
    TinlezenModel lezer;
    lezer.Start(pad, *model);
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
    Tbepaalsectoren::Start(seef);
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
    paden.Start(*model, *blokken, mvh, seef.sh, seef.wp, k, 1, hb, hellend);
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
  // Without the debug option no table is written.
  EXPECT_TRUE(Listing().empty());
}

// The receiver's line in the debug table, then the legs of sector 44 of
// side 2 (270 degrees): the screen y = -20 reflects 80 % on its north face
// (its second spectrum, the left of its run west to east, as the path meets
// it: NRFS 1) and the reflected path runs north to the frame at y = 51,
// 20 + 71 = 91 m along the path. The screen's ground height is the
// receiver's (no ground line in reach, reported once).
TEST_F(Geluidpaden, ReflectieTabel) {
  Model("scherm.inv");
  Stuurvariabelen.UitvoerDebug = true;
  Zijde(2);
  const int k = Sector(270);
  EXPECT_EQ(k, 44);
  Traceer(k);
  const std::vector<std::string> verwacht = {
      "WPCOORDINATEN:",
      "          0.00;           0.00",
      "SECTOR:",
      "44",
      "GELUIDPADEN:",
      std::string(159, '-'),
      "    ns;             x;             y;     d;     z;     h;    zvt;   tako;  nvs;   nsg;   ngv;  nrfs;   nrf;"
      "  eind;   dif;  krfl;   kaf;  cmbs;   cl_r;   cl_a;",
      std::string(159, '-'),
      "     1;          0.00;        -20.00; 20.00;  0.00;  0.00;-999.00;     0;     0;     0;     0;     1;     0;"
      "     1;     1;     T;     T;    -1;     1;     1",
      "     2;          0.00;         51.00; 91.00;  0.00;  0.00;-999.00;     1;     1;     0;     1;     1;     1;"
      "     9;    -1;     F;     F;    -1;     0;     0",
  };
  EXPECT_EQ(Listing(), verwacht);
  // The source on the reflected leg: (0, 50), 20 + 70 m along the path.
  ASSERT_EQ(paden.fbrn.aantal(), 1);
  EXPECT_EQ(Bron(1).NS, 2);
  EXPECT_NEAR(Bron(1).X, 0, 1e-9);
  EXPECT_EQ(Bron(1).Y, 50);
  EXPECT_FLOAT_EQ(Bron(1).D, 90);
  EXPECT_NEAR(Bron(1).HK, 90, HoekTolerantie);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{
                             "6,\"WNP melding:Onvoldoende bodemlijnen voor bepaling gemiddelde maaiveldhoogte\",scherm,11"});

  // 240 degrees meets the screen at 20 / sin 60 = 23.0940 m, x = -11.5470;
  // the mirrored path runs at 120 degrees to the frame, 71 / sin 60 =
  // 81.9838 m further: 105.0778. The road at 70 / sin 60 = 80.8290 m past
  // the screen: D 103.9230, x = -11.5470 - 70 / tan 60 = -51.9615, crossed
  // at 60 degrees. The warning is not repeated.
  Traceer(Sector(240));
  ASSERT_EQ(paden.fpad.aantal(), 2);
  EXPECT_NEAR(Been(1).D, 23.0940, 1e-4);
  EXPECT_NEAR(Been(2).D, 105.0778, 1e-4);
  ASSERT_EQ(paden.fbrn.aantal(), 1);
  EXPECT_NEAR(Bron(1).X, -51.9615, 1e-4);
  EXPECT_NEAR(Bron(1).D, 103.9230, 1e-4);
  EXPECT_NEAR(Bron(1).HK, 60, HoekTolerantie);
  EXPECT_EQ(Meldingen().size(), 1U);
}

// The same screen with its reflecting face to the south: the path meets the
// absorbing face, which ends nothing worth keeping.
// A sector without legs writes no debug table.
TEST_F(Geluidpaden, AbsorberendVlak) {
  Model("scherm_omgekeerd.inv");
  Stuurvariabelen.UitvoerDebug = true;
  Zijde(2);
  TraceerRichting(270);
  EXPECT_EQ(paden.fpad.aantal(), 0);
  EXPECT_EQ(paden.fbrn.aantal(), 0);
  EXPECT_TRUE(Listing().empty());
}

// An absorbing screen y = 20 from x -100 to 100 between receiver and road.
// At 90 degrees both edges of the sector (89 and 91 degrees) meet it: it
// screens the whole sector. At 12 degrees the half-line meets it at x =
// 94.1, but the sector's edge at 11 degrees passes its end (x = 102.9).
TEST_F(Geluidpaden, AfschermingVanDeSector) {
  Model("absorberend.inv");
  Zijde(1);
  TraceerRichting(90);
  ASSERT_EQ(paden.fpad.aantal(), 2);
  EXPECT_EQ(Been(1).EIND, e_scherm);
  EXPECT_FLOAT_EQ(Been(1).D, 20);
  EXPECT_TRUE(Been(1).KAF);
  EXPECT_FALSE(Been(1).KRFL);
  ASSERT_EQ(paden.fbrn.aantal(), 1);
  EXPECT_EQ(Bron(1).NS, 2);
  TraceerRichting(12);
  ASSERT_EQ(paden.fpad.aantal(), 2);
  EXPECT_EQ(Been(1).EIND, e_scherm);
  EXPECT_FALSE(Been(1).KAF);
}

// A mini sector aimed at the middle of the segment (984.1956,177.0847)-
// (979.2228,202.7873), seen from 10.2 to 11.7 degrees: the frame's east edge
// x = 985.1956 at 985.1956 / cos 10.95 = 1003.47 m; the segment is crossed
// at right angles 999.9143 m out, and both its ends lie near the half-line:
// PHI is the sector's width. The regular half-lines at 10 and 12 degrees
// pass it by.
TEST_F(Geluidpaden, MiniSector) {
  Model("mini.inv");
  Zijde(1);
  ASSERT_EQ(seef.sh.ianst, 91);
  Traceer(90);
  ASSERT_EQ(paden.fpad.aantal(), 1);
  EXPECT_EQ(Been(1).EIND, e_kader);
  EXPECT_EQ(Been(1).NGV, 2);
  EXPECT_NEAR(Been(1).D, 1003.47, 5e-3);
  EXPECT_EQ(Been(1).RLNID, 0);
  ASSERT_EQ(paden.fbrn.aantal(), 1);
  EXPECT_NEAR(Bron(1).X, 981.7092, 1e-4);
  EXPECT_NEAR(Bron(1).Y, 189.9360, 1e-4);
  EXPECT_NEAR(Bron(1).D, 999.9143, 1e-3);
  EXPECT_NEAR(Bron(1).HK, 90, HoekTolerantie);
  EXPECT_NEAR(Bron(1).PHI, 1.5, HoekTolerantie);
  for (double hoek : {10.0, 12.0}) {
    TraceerRichting(hoek);
    EXPECT_EQ(paden.fpad.aantal(), 0) << hoek;
  }
}

// Screens y = -20 (reflecting north face) and y = 20 (reflecting south
// face), the road y = 10 between them, the receiver (0,0). At 240 degrees
// the path meets the lower screen at x = -20 / tan 60 = -11.5470 (D =
// 20 / sin 60 = 23.0940), the upper one 40 / sin 60 = 46.1880 m further at
// x = -34.6410, and, reflected a second time, the lower one again at
// x = -57.7350 (D 115.4701). The road lies 30 / sin 60 = 34.6410 m past the
// first reflection and 10 / sin 60 = 11.5470 m past the second.
struct Orde {
  const char* bestand;
  bool rasterpunt;  // through the worker's dummy receiver, count of the run
};

class TweedeOrde : public Geluidpaden, public ::testing::WithParamInterface<Orde> {};

TEST_P(TweedeOrde, TweeEvenwijdigeSchermen) {
  Model(GetParam().bestand);
  if (GetParam().rasterpunt) {
    Traster rst;
    rst.VoegPuntToe(0, 0, 0, 0);
    rst.hbm = 1.5F;
    niv.ZetRasterpunt(*model->DummyWNP[1], rst, 1, 0, 0);
    ASSERT_EQ(model->DummyWNP[1]->NRRFL, 1);
    niv.VormDummyGebouw(1);
  }
  EXPECT_EQ(seef.wp.NRRFL, 2);
  Zijde(2);
  TraceerRichting(240);
  struct Verwacht {
    double x, y, D;
    int NRF, TAKO, NVS, NSG;
  };
  const std::vector<Verwacht> benen = {{-11.5470, -20, 23.0940, 0, 0, 0, 0},
                                       {-34.6410, 20, 69.2820, 1, 1, 1, 1},
                                       {-57.7350, -20, 115.4701, 2, 2, 2, 0}};
  ASSERT_EQ(paden.fpad.aantal(), 3);
  for (int i = 1; i <= 3; ++i) {
    const Verwacht& v = benen[static_cast<std::size_t>(i - 1)];
    EXPECT_NEAR(Been(i).X, v.x, 1e-4) << i;
    EXPECT_NEAR(Been(i).Y, v.y, 1e-9) << i;
    EXPECT_NEAR(Been(i).D, v.D, 1e-4) << i;
    EXPECT_EQ(Been(i).NRF, v.NRF) << i;
    EXPECT_EQ(Been(i).TAKO, v.TAKO) << i;
    EXPECT_EQ(Been(i).NVS, v.NVS) << i;
    EXPECT_EQ(Been(i).NSG, v.NSG) << i;
    EXPECT_EQ(Been(i).EIND, e_scherm) << i;
  }
  EXPECT_TRUE(Been(2).KRFL);
  ASSERT_EQ(paden.fbrn.aantal(), 2);
  EXPECT_NEAR(Bron(1).X, -11.5470 - 30 / std::sqrt(3.0), 1e-4);
  EXPECT_NEAR(Bron(1).D, 57.7350, 1e-4);
  EXPECT_EQ(Bron(1).NS, 2);
  EXPECT_NEAR(Bron(2).X, -34.6410 - 10 / std::sqrt(3.0), 1e-4);
  EXPECT_NEAR(Bron(2).D, 80.8290, 1e-4);
  EXPECT_EQ(Bron(2).NS, 3);

  // With one reflection the second one is not traced.
  seef.wp.NRRFL = 1;
  TraceerRichting(240);
  EXPECT_EQ(paden.fpad.aantal(), 2);
  EXPECT_EQ(paden.fbrn.aantal(), 1);
}

INSTANTIATE_TEST_SUITE_P(Reflecties, TweedeOrde,
                         ::testing::Values(Orde{"tweeschermen.inv", false}, Orde{"tweeschermen_raster.inv", true}),
                         [](const ::testing::TestParamInfo<Orde>& info) {
                           return info.param.rasterpunt ? "rasterpunt" : "waarneempunt";
                         });

// The screen y = -20 tilted 10 degrees, 4 m high; the receiver 1.5 m above
// ground. Mirrored in the plane tilted by N = 10 degrees through the foot:
// delta = -20, eta = 1.5, delta' = 20 cos 20 + 1.5 sin 20 = 19.3069,
// eta' = -20 sin 20 + 1.5 cos 20 = -5.4309, so M = (0, -20 - 19.3069,
// -5.4309). At 240 degrees R = (-11.5470, -20): the top leans
// 4 tan 10 = 0.7053 m across the screen, 0.7053 / cos 30 = 0.8144 m along
// the path, away from the receiver: T0 = R + 0.8144 (cos 240, sin 240) at
// height 4.
TEST_F(Geluidpaden, HellendScherm) {
  Model("scherm_hellend.inv");
  Zijde(2);
  Tgkcoord CW = seef.wp.CW;
  CW.z = 1.5F;
  const double Rx = -20 / std::tan(60 * pi / 180);
  const THellendVlak vlak = HellendVlak(*model->schermen[0], 0, 1, 0, 0, Rx, -20, CW);
  ASSERT_TRUE(vlak.bruikbaar);
  EXPECT_NEAR(vlak.M.x, 0, 1e-4);
  EXPECT_NEAR(vlak.M.y, -39.3069, 1e-4);
  EXPECT_NEAR(vlak.M.z, -5.4309, 1e-4);
  EXPECT_NEAR(vlak.T0.x, -11.9542, 1e-4);
  EXPECT_NEAR(vlak.T0.y, -20.7053, 1e-4);
  EXPECT_NEAR(vlak.T0.z, 4, 1e-6);
  EXPECT_EQ(vlak.F0.z, 0);
  const Trijlijn& weg = *model->rijlijnen[0];
  TPunt3 H;
  ASSERT_TRUE(SnijpuntMetVlak(vlak, weg.crd(0), weg.crd(1), 0.75F, H));
  EXPECT_NEAR(H.x, -49.6723, 1e-4);
  EXPECT_NEAR(H.y, 50, 1e-6);
  EXPECT_NEAR(H.z, 0.75, 1e-6);
  double x = 0;
  double y = 0;
  ASSERT_TRUE(HellendReflectiepunt(vlak, H, Rx, -20, x, y));
  EXPECT_NEAR(x, -11.1352, 1e-4);
  EXPECT_NEAR(y, -19.2867, 1e-4);

  // At 270 degrees the path meets the screen at right angles: the plane is
  // x = 0, M lies on the line of top and foot, and the reflection point is
  // R itself.
  const THellendVlak recht = HellendVlak(*model->schermen[0], 0, 1, 0, 0, 0, -20, CW);
  ASSERT_TRUE(SnijpuntMetVlak(recht, weg.crd(0), weg.crd(1), 0.75F, H));
  ASSERT_TRUE(HellendReflectiepunt(recht, H, 0, -20, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, -20);

  // Traced: the reflected trace admits the road's one segment only.
  TraceerRichting(240);
  EXPECT_TRUE(hellend);
  ASSERT_EQ(paden.fpad.aantal(), 2);
  EXPECT_EQ(Been(2).TAKO, 1);
  ASSERT_EQ(paden.fbrn.aantal(), 1);
  EXPECT_EQ(Bron(1).RLN, 0);
  EXPECT_EQ(Bron(1).NS, 2);
  // A sector that meets no tilted screen reports none.
  Zijde(1);
  TraceerRichting(90);
  EXPECT_FALSE(hellend);
}

// A sector with a tilted reflection is traced again for every receiver
// height and source height: two heights and the five source heights of
// rail give 10 traces of sector 44 on side 2 (270 degrees); sector 44 of
// side 1 (90 degrees) meets no screen and is traced once.
TEST_F(Geluidpaden, HellendOpnieuwPerHoogte) {
  Model("scherm_hellend.inv");
  Twaarneempunt& wnp = *model->Waarneempunten[0];
  wnp.hbm[1] = 4.5F;
  wnp.NRH = 2;
  Stuurvariabelen.UitvoerDebug = true;
  Rekensoort = 2;
  niv.ZetWaarneempunt(wnp, 1);
  niv.seef().InitLijnNiv(model->rijlijnen.Count(), 3, wnp.NRH, 4);
  niv.BerekenNiveau(1, 1, Twnp_niv::RailBronhoogten);
  const std::vector<std::string> regels = Listing();
  int sporen = 0;
  for (std::size_t i = 0; i + 1 < regels.size(); ++i) {
    if (regels[i] == "SECTOR:" && regels[i + 1] == "44") ++sporen;
  }
  EXPECT_EQ(sporen, 1 + 2 * 5);
}

// Edge cases of a trace as leg tables. Each model has the free-field
// receiver (0,0) at 1.5 m, the road y = 50 from x -500 to 500, spectrum 150
// of 80 %, and its own obstacles; side 1, sector 90 degrees (due north)
// unless a case says otherwise.
struct Verwachtbeen {
  int EIND;
  int NSG;
  int NGV;  // -1: not compared (the edge numbers of a built-up area follow its outline)
  double D;
  bool KRFL;
};

struct Randgeval {
  const char* naam;
  std::string objecten;
  std::string stuur;  // the control-variable record
  int zijde;
  double hoek;
  std::vector<Verwachtbeen> benen;
  int bronnen;
};

// A screen from (x1, y1) to (x2, y2) with the spectra of its right and left
// face and its height.
std::string Scherm(int id, int rechts, int links, double hoogte, const std::string& punten) {
  return "<0>," + std::to_string(id) + "," + std::to_string(rechts) + "," + std::to_string(links) + ",0,0," +
         platform::Formatteer("%0.3F", {hoogte}) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n" + punten + "\n";
}

const std::string Standaard = "<0>,1,1,0,0,0,1,0";

class Randgevallen : public Geluidpaden, public ::testing::WithParamInterface<Randgeval> {};

TEST_P(Randgevallen, Benen) {
  const Randgeval& g = GetParam();
  ModelTekst(
      "Randgeval\nt\nt\nW\nREFLEKTIE\n<0>,150,80,80,80,80,80,80,80,80\nWEGVAKKEN\n<0>,1,weg,1,0,0,1,0\n"
      "<1>,1,6000,300,200,50,80,80,70,80\n-500,50,0,0,500,50,0,0\nWAARNEEMPUNTEN\n"
      "<0>,101,vrij veld,1,tuin,1.5,0,0,0,0,0,0,0,0,0,1,0\n0,0,0,0\n" +
      g.objecten + "STUURVARIABELEN\n" + g.stuur + "\n");
  Zijde(g.zijde);
  TraceerRichting(g.hoek);
  ASSERT_EQ(paden.fpad.aantal(), static_cast<int>(g.benen.size()));
  for (int i = 1; i <= paden.fpad.aantal(); ++i) {
    const Verwachtbeen& v = g.benen[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(Been(i).EIND, v.EIND) << i;
    EXPECT_EQ(Been(i).NSG, v.NSG) << i;
    if (v.NGV >= 0) {
      EXPECT_EQ(Been(i).NGV, v.NGV) << i;
    }
    EXPECT_NEAR(Been(i).D, v.D, 1e-3) << i;
    EXPECT_EQ(Been(i).KRFL, v.KRFL) << i;
  }
  EXPECT_EQ(paden.fbrn.aantal(), g.bronnen);
}

const std::string ZuidvlakReflecteert = Scherm(11, 150, 0, 3, "-100,20,0,0,100,20,0,0");
const std::string Blok = "BEBOUWING\n<0>,21,0\n-10,20,8,0,-10,30,8,0,10,30,8,0,10,20,8,0\n";

INSTANTIATE_TEST_SUITE_P(
    Trace, Randgevallen,
    ::testing::Values(
        // Screen and built-up area met at one point (0, 20): the
        // non-reflecting end first; the area's far edge at 30, the frame at
        // 51 with the road. The reflected path back south finds nothing.
        Randgeval{"zelfdePuntAlleenSchermReflecteert", "SCHERMEN\n" + ZuidvlakReflecteert + Blok, Standaard, 1, 90,
                  {{e_bebouwing, 0, -1, 20, false}, {e_scherm, 0, 0, 20, true}, {e_bebouwing, 0, -1, 30, false},
                   {e_kader, 0, 1, 51, false}},
                  1},
        // Neither reflects: the screen, found first, stays first.
        Randgeval{"zelfdePuntGeenReflecteert", "SCHERMEN\n" + Scherm(11, 0, 0, 3, "-100,20,0,0,100,20,0,0") + Blok,
                  Standaard, 1, 90,
                  {{e_scherm, 0, 0, 20, false}, {e_bebouwing, 0, -1, 20, false}, {e_bebouwing, 0, -1, 30, false},
                   {e_kader, 0, 1, 51, false}},
                  1},
        // Two reflecting screens 0.005 m apart: the second loses its
        // reflection.
        Randgeval{"tweeReflecterendeEindenBijElkaar",
                  "SCHERMEN\n" + ZuidvlakReflecteert + Scherm(12, 150, 0, 3, "-100,20.005,0,0,100,20.005,0,0"),
                  Standaard, 1, 90,
                  {{e_scherm, 0, 0, 20, true}, {e_scherm, 1, 0, 20.005, false}, {e_kader, 0, 1, 51, false}}, 1},
        // A screen whose line passes 0.05 m from the receiver, met 5 m out.
        Randgeval{"startpuntDichtBijSchermlijn", "SCHERMEN\n" + Scherm(11, 150, 150, 3, "0.05,0,0,0,-0.35,40,0,0"),
                  Standaard, 1, 90, {{e_scherm, 0, 0, 5, false}, {e_kader, 0, 1, 51, false}}, 1},
        // Reflections up to 15 m along the path: the screen at 20 m does not
        // reflect; up to 25 m it does.
        Randgeval{"voorbijMaxReflectieafstand", "SCHERMEN\n" + ZuidvlakReflecteert, "<0>,1,1,0,15,0,1,0", 1, 90,
                  {{e_scherm, 0, 0, 20, false}, {e_kader, 0, 1, 51, false}}, 1},
        Randgeval{"binnenMaxReflectieafstand", "SCHERMEN\n" + ZuidvlakReflecteert, "<0>,1,1,0,25,0,1,0", 1, 90,
                  {{e_scherm, 0, 0, 20, true}, {e_kader, 0, 1, 51, false}}, 1},
        // Sources up to 45 m: a reflecting screen at 40 m is kept for its
        // reflection, the road at 50 m is no source; at 46 m the screen is
        // no obstacle at all. A road exactly at the limit is no source.
        Randgeval{"schermBinnenMaxBronafstand", "SCHERMEN\n" + Scherm(11, 150, 0, 3, "-100,40,0,0,100,40,0,0"),
                  "<0>,1,1,0,0,45,1,0", 1, 90, {{e_scherm, 0, 0, 40, true}}, 0},
        Randgeval{"schermVoorbijMaxBronafstand", "SCHERMEN\n" + Scherm(11, 150, 0, 3, "-100,46,0,0,100,46,0,0"),
                  "<0>,1,1,0,0,45,1,0", 1, 90, {}, 0},
        Randgeval{"bronOpMaxBronafstand", "", "<0>,1,1,0,0,50,1,0", 1, 90, {}, 0},
        // A screen absent in the variant is no obstacle.
        Randgeval{"afwezigScherm", "SCHERMEN\n" + Scherm(11, 150, 0, -999, "-100,20,0,0,100,20,0,0"), Standaard, 1,
                  90, {{e_kader, 0, 1, 51, false}}, 1},
        // Side 2, 300 degrees: segment 0 (y = -20) reflects at x = 11.5470
        // (D 23.0940); the mirrored path at 60 degrees meets segment 2 of
        // the same screen (y = 40, run east to west) 60 / sin 60 = 69.2820 m
        // further, then the frame y = 51 past the road.
        Randgeval{"anderSegmentVanHetStartscherm",
                  "SCHERMEN\n" + Scherm(11, 0, 150, 3, "-100,-20,0,0,100,-20,0,0,100,40,0,0,0,40,0,0"), Standaard, 2,
                  300,
                  {{e_scherm, 0, 0, 23.0940, true}, {e_scherm, 0, 2, 92.3760, true}, {e_kader, 0, 1, 105.0778, false}},
                  1},
        // Side 1's last half-line (180 degrees) runs along the wall y = 0:
        // a screen ahead of the point (x = -50) counts, one behind it
        // (x = 50) does not. The reflected path back east along the wall
        // ends at the screen behind, without a source, and goes.
        Randgeval{"langsDeWand",
                  "SCHERMEN\n" + Scherm(11, 150, 150, 3, "-50,-10,0,0,-50,10,0,0") +
                      Scherm(12, 150, 150, 3, "50,-10,0,0,50,10,0,0"),
                  Standaard, 1, 180, {{e_scherm, 0, 0, 50, true}}, 0},
        // The area's edges y = 20 and y = 30 run through many cells of the
        // block grid; each gives one leg.
        Randgeval{"randDoorVeleCellen", "BEBOUWING\n<0>,21,0\n-400,20,8,0,-400,30,8,0,400,30,8,0,400,20,8,0\n",
                  Standaard, 1, 90,
                  {{e_bebouwing, 0, -1, 20, false}, {e_bebouwing, 0, -1, 30, false}, {e_kader, 0, 1, 51, false}}, 1}),
    [](const ::testing::TestParamInfo<Randgeval>& info) { return info.param.naam; });

// The cluster test looks along the whole line through the point, both ways,
// at the objects of one cluster number; the mirror point of a reflected leg
// is the facade's right end mirrored in the reflecting line: for side 2 of
// the dummy wall (-1, 0), mirrored in y = -20, gives (-1, -40).
TEST_F(Geluidpaden, ClusterEnSpiegelpunt) {
  Model("scherm.inv");
  const Tscherm& scherm = *model->schermen[0];
  ASSERT_EQ(scherm.cluster_r, 1);
  ASSERT_EQ(scherm.cluster_a, 1);
  Zijde(2);
  TraceerRichting(270);
  ASSERT_EQ(paden.fpad.aantal(), 2);
  struct Geval {
    int modus;
    double graden;
    int cluster;
    bool raakt;
  };
  const std::vector<Geval> gevallen = {
      {0, 270, 1, true},   // straight at the screen
      {0, 90, 1, true},    // away from it: the line runs on behind the point
      {1, 260, 1, true},   // x = -20 / tan 80 = -3.53 on the screen
      {0, 0, 1, false},    // parallel to it
      {0, 190, 1, false},  // meets y = -20 at x = -113.4, past its end
      {0, 270, 2, false},  // another cluster
      {1, 270, 0, false},
  };
  const Tgkcoord punt(0, 0, 0, 0);
  for (const Geval& g : gevallen) {
    EXPECT_EQ(paden.RaaktCluster(g.modus, punt, g.graden * pi / 180, g.cluster), g.raakt) << g.graden;
  }
  Tgkcoord V;
  paden.SpiegelPunt(2, V);
  EXPECT_NEAR(V.x, -1, 1e-9);
  EXPECT_NEAR(V.y, -40, 1e-9);
  EXPECT_EQ(V.z, seef.wp.CRW->z);
}

// Whether a trace meets a wall at its own start: the start point at the
// origin, the start line the x-axis, the wall and the crossing's distance W
// from the start as in each case; the same for the picture turned by 37 and
// 90 degrees about (100, 50), where the start line becomes slanted and
// upright.
TEST(OpEigenStart, WandLangsDeStartlijn) {
  struct Geval {
    double x1, y1, x2, y2;  // the wall
    double W;
    bool opStart;
    const char* wat;
  };
  const std::vector<Geval> gevallen = {
      {0, 0, 10, 0, 0, true, "a facade on the line from the start on"},
      {-5, 0, 5, 0, 0.009, true, "on the line, crossed 9 mm along"},
      {-5, 0, 5, 0, 0.012, false, "on the line, crossed 12 mm along: not the start"},
      {-5, 0.008, 5, 0.008, 0.008, true, "8 mm beside the line"},
      {-5, 0.015, 5, 0.015, 0.005, false, "15 mm beside it: a wall of its own"},
      {0, -5, 0, 5, 0, false, "square to it through the start"},
      {-5, -0.0873, 5, 0.0873, 0, false, "1 degree off it through the start: ends 8.7 cm away"},
      {-5, 0, 5, 0.02, 0.005, false, "one end 2 cm off the line"},
  };
  constexpr double Midden[2] = {100, 50};
  for (const double graden : {0.0, 37.0, 90.0}) {
    const double c = std::cos(graden * pi / 180);
    const double s = std::sin(graden * pi / 180);
    auto punt = [&](double x, double y) {
      return Tgkcoord(Midden[0] + c * x - s * y, Midden[1] + s * x + c * y, 0, 0);
    };
    const Tgkcoord O = punt(0, 0);
    const Tgkcoord E = punt(20, 0);
    Tgklijnvg start;
    Trekenhulp::lijnvg(O.x, O.y, E.x, E.y, start.a, start.b, start.c, 0.01);
    for (const Geval& g : gevallen) {
      EXPECT_EQ(Tgeluidpaden::OpEigenStart(start, punt(g.x1, g.y1), punt(g.x2, g.y2), g.W), g.opStart)
          << g.wat << ", turned " << graden;
    }
  }
}

}  // namespace
