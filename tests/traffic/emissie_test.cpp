// Road and rail emission and the emission table, against values worked out
// by hand from the emission formulas and coefficient tables.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/bestand_hulp.h"
#include "tests/traffic/punten_hulp.h"
#include "tests/traffic/uitvoer_hulp.h"
#include "traffic/calc/emission/un_c_berekenemissierail.h"
#include "traffic/calc/emission/un_c_berekenemissieweg.h"
#include "traffic/calc/output/un_c_printuitvoer.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/reader/un_c_standaardwegdekcorrecties.h"
#include "traffic/model/core/un_globaal.h"

namespace {

using verkeerstest::MetPunten;
using verkeerstest::Punt;
using Tregel = std::array<int, 9>;  // bands 63 Hz to 8 kHz and the total, 0.01 dB
constexpr int G = -9999;
const Tregel Leeg = {G, G, G, G, G, G, G, G, G};

class Emissie : public verkeerstest::Uitvoertest {
 protected:
  Emissie() : Uitvoertest("emissie_") {}

  void SetUp() override {
    Uitvoertest::SetUp();
    FoutGevonden = false;
    Stuurvariabelen.Perioden = {{true, true, true}};
    model = std::make_unique<Tgkmodel>();
  }
  void Weg() {
    Rekensoort = Wegverkeer;
    TstandaardWegdekcorrecties::VulStandaardWegdekcorrecties(*model);
  }

  Trijlijn& Lijn(int id, std::initializer_list<Punt> punten) {
    auto rln = std::make_unique<Trijlijn>();
    rln->Zonn_Id = id;
    MetPunten(*rln, punten);
    Trijlijn& ref = *rln;
    model->rijlijnen.Add(std::move(rln));
    return ref;
  }

  // A road line with traffic (period, category, intensity, speed).
  struct Tverkeer {
    int periode;
    int categorie;
    float Q;
    float v;
  };
  Trijlijn& Wegvak(int id, int dek, std::initializer_list<Tverkeer> verkeer,
                   std::initializer_list<Punt> punten = {{0, 0}, {100, 0}}) {
    Trijlijn& rln = Lijn(id, punten);
    rln.tiepe = 1;
    rln.dek = dek;
    for (const Tverkeer& t : verkeer) {
      rln.per[t.periode] = true;
      rln.bel[t.periode][t.categorie] = t.Q;
      rln.sp[t.periode][t.categorie] = t.v;
    }
    return rln;
  }

  std::unique_ptr<Tgkmodel> model;
};

// One driving line's values of one period and category.
struct Twegwaarde {
  const char* omschrijving;
  int periode;
  int categorie;
  Tregel verwacht;
};

void VergelijkLijn(const Trijlijn& rln, const std::vector<Twegwaarde>& gevallen) {
  for (const Twegwaarde& g : gevallen) {
    Tregel r{};
    for (int i = 1; i <= 9; ++i) r[static_cast<std::size_t>(i - 1)] = rln.emis[g.periode][g.categorie][i];
    EXPECT_EQ(r, g.verwacht) << g.omschrijving;
  }
}

// Surface type 2, day. E = 10·lg(Q/v) + alpha + beta·lg(v/vref) + sigma +
// tauw·lg(min(v, vmax)/vref), stored as 100·E + 0.5 cut off. 63 Hz of
// category 1: 10 + 69.8 + 15.2·lg(1.25) + 0.5 − 6.5·lg(1.25) = 81.143 → 8114;
// category 2 (vref 70): 0.969 + 77.9 + 29.7·lg(8/7) + 0.9 + 0.2·lg(8/7) =
// 81.503 → 8150. The total is 10·lg of the band energies. Category 4 has no
// traffic; the evening has no traffic data, its total stays empty too.
TEST_F(Emissie, WegType2Dag) {
  Weg();
  Trijlijn& rln = Wegvak(1, 2, {{1, 1, 1000, 100}, {1, 2, 100, 80}, {1, 3, 50, 80}});
  BerekenEmissieWeg(*model);
  VergelijkLijn(rln, {
      {"categorie 1", 1, 1, {8114, 9544, 10061, 10989, 11529, 10826, 9986, 9094, 11723}},
      {"categorie 2", 1, 2, {8150, 9102, 9925, 10694, 10357, 9756, 9261, 8518, 10954}},
      {"categorie 3", 1, 3, {7880, 8952, 9748, 10538, 10246, 9559, 9044, 8220, 10803}},
      {"categorie 4", 1, 4, Leeg},
      {"avond zonder verkeersgegevens: alleen het totaal", 2, 1, Leeg},
  });
  EXPECT_TRUE(Meldingen().empty());
  Stuurvariabelen.UitvoerEmissie = true;
  SchrijfEmissies(*model);
  // The band levels sum the categories as energies: 63 Hz
  // 10·lg(10^8.114 + 10^8.150 + 10^7.880) = 85.40.
  const std::vector<std::string> tabel = {
      "emissie wegverkeer",
      "rijlijn per  e m i s s i e   p e r   o k t a a f b a n d     [dB(A)]   LE  ",
      "zonn_id,per,   63Hz,  125Hz,  250Hz,  500Hz,   1KHz,   2KHz,   4KHz,   8KHz,   totaal",
      "       1,d,  85.40,  97.53, 104.07, 112.59, 115.78, 108.83, 101.01,  92.40, 118.34",
      "emissie trams",
      "rijlijn per  e m i s s i e   p e r   o k t a a f b a n d     [dB(A)]   LE  ",
      "zonn_id,per,   63Hz,  125Hz,  250Hz,  500Hz,   1KHz,   2KHz,   4KHz,   8KHz,   totaal",
  };
  EXPECT_EQ(Listing(), tabel);
}

// Surface type 1, a slope line rising 6 m over 100 m (s = 6 %: 0.75 dB for
// category 1, 1.5 dB for category 2), cplafond −1. Category 1 at 20 km/h is
// computed at 30: 63 Hz 10·lg(500/30) + 69.8 + 15.2·lg(30/80) + 0.75 − 1 =
// 75.29 → 7529. Category 2 at 120 km/h lies above its range (110) and above
// the profile of the built-in surface (110 + 0.01): 63 Hz 10·lg(200/120) +
// 77.9 + 29.7·lg(120/70) + 1.5 − 1 = 87.57 → 8757. The messages follow once
// each, in the fixed order of the findings.
TEST_F(Emissie, WegHellingEnSnelheden) {
  Weg();
  Trijlijn& rln = Wegvak(2, 1, {{1, 1, 500, 20}, {1, 2, 200, 120}}, {{0, 0, 0}, {100, 0, 6}});
  rln.hell = true;
  rln.cplafond = -1;
  BerekenEmissieWeg(*model);
  VergelijkLijn(rln, {
      {"categorie 1 op 30 km/h", 1, 1, {7529, 8031, 8873, 9407, 9806, 9339, 8571, 7484, 10094}},
      {"categorie 2 op 120 km/h", 1, 2, {8757, 9605, 10486, 11684, 11806, 11022, 10259, 9348, 12108}},
  });
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{"2,\"snelheid hoger dan opgegeven profiel\",wegvak,2",
                                                   "3,\"snelheid lager dan 30 km\",wegvak,2",
                                                   "2,\"snelheid hoger dan snelheidsbereik\",wegvak,2"}));
  EXPECT_TRUE(FoutGevonden);
}

// A height difference of 5.9 m gives no slope correction: category 1 as
// above without its 0.75 dB, 63 Hz 74.54 → 7454.
TEST_F(Emissie, WegHellingOnder6Meter) {
  Weg();
  Trijlijn& rln = Wegvak(3, 1, {{1, 1, 500, 30}}, {{0, 0, 0}, {100, 0, 5.9f}});
  rln.hell = true;
  rln.cplafond = -1;
  BerekenEmissieWeg(*model);
  VergelijkLijn(rln, {{"categorie 1", 1, 1, {7454, 7956, 8798, 9332, 9731, 9264, 8496, 7409, 10019}}});
  EXPECT_EQ(Meldingen(),
            (std::vector<std::string>{"2,\"Hellingcorrectie alleen vanaf 6 m hoogteverschil\",wegvak,3"}));
}

// Built-in type 3 given by the record <0>,3,2,-4,1,1,1,1,-2,-2,-2,-2,30,120,0
// (file category 2 is category 1): sigma 1 or −2, tauw −4, profile 30..120.
// Day Q 1000 at 100: 63 Hz 10 + 69.8 + 15.2·lg(1.25) + 1 − 4·lg(1.25) =
// 81.885 → 8189. Evening Q 200 at 150, the speed term at 120: 63 Hz
// 10·lg(200/150) + 69.8 + 15.2·lg(150/80) + 1 − 4·lg(120/80) = 75.49 → 7549;
// 150 lies above the profile.
TEST_F(Emissie, WegIngebouwdTypeMetRecord) {
  Weg();
  Twegdekcorrectie& wdc = *model->Wdc[3];
  wdc.doetmee[1] = true;
  wdc.tauw[1] = -4;
  wdc.sigma[1] = {{1, 1, 1, 1, -2, -2, -2, -2}};
  model->vmin_wdc[1][3] = 30;
  model->vmax_wdc[1][3] = 120;
  Trijlijn& rln = Wegvak(7, 3, {{1, 1, 1000, 100}, {2, 1, 200, 150}});
  BerekenEmissieWeg(*model);
  VergelijkLijn(rln, {
      {"dag", 1, 1, {8189, 9339, 9945, 10793, 11483, 11000, 10070, 8868, 11690}},
      {"avond", 2, 1, {7549, 8918, 9445, 10399, 11287, 10799, 9815, 8575, 11466}},
  });
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{"2,\"snelheid hoger dan opgegeven profiel\",wegvak,7"}));
}

// cplafond −500 drives every band far below the stored range: −32000; the
// total is 10·lg(8·10^−32) = −310.97, stored as −31097 + 0.5 cut off toward
// zero = −31096.
TEST_F(Emissie, WegOnderHetBereik) {
  Weg();
  Trijlijn& rln = Wegvak(4, 1, {{1, 1, 1000, 100}});
  rln.cplafond = -500;
  BerekenEmissieWeg(*model);
  VergelijkLijn(rln, {{"categorie 1", 1, 1,
                       {-32000, -32000, -32000, -32000, -32000, -32000, -32000, -32000, -31096}}});
}

// A given emission record fills category 1 alone, also without traffic; a
// period switched off gets no totals; a line that does not take part keeps
// what it had.
TEST_F(Emissie, WegEmissierecordEnPerioden) {
  Weg();
  Temissie& ems = *model->Ems[5];
  ems.isGedefinieerd[1] = true;
  ems.L[1] = {{8000, 8000, 8000, 8000, 8000, 8000, 8000, G}};
  Trijlijn& rln = Wegvak(5, 1, {{1, 2, 1000, 100}});
  rln.n_em = 5;
  Trijlijn& uit = Wegvak(6, 1, {{1, 1, 1000, 100}});
  uit.doetmee = false;
  BerekenEmissieWeg(*model);
  // Seven bands of 80 dB: 80 + 10·lg 7 = 88.45.
  VergelijkLijn(rln, {{"categorie 1", 1, 1, {8000, 8000, 8000, 8000, 8000, 8000, 8000, G, 8845}},
                      {"categorie 2 ondanks verkeer", 1, 2, Leeg}});
  VergelijkLijn(uit, {{"doet niet mee", 1, 1, Leeg}});
  Stuurvariabelen.Perioden[1] = false;
  BerekenEmissieWeg(*model);
  VergelijkLijn(rln, {{"periode uitgeschakeld", 1, 1, {8000, 8000, 8000, 8000, 8000, 8000, 8000, G, G}}});
}

// The input's own surface types. Type 95, never defined: no correction and
// no profile check, 63 Hz 10 + 69.8 + 15.2·lg(100/80) = 81.27 → 8127. Type
// 96 (sigma 0, tauw 10, profile 30..120): 120.005 km/h lies within the
// margin of 0.01; at 150 km/h the speed term is not capped at the profile:
// 10·lg(1000/150) + 69.8 + 15.2·lg(150/80) + 10·lg(150/80) = 84.92 → 8492.
TEST_F(Emissie, WegEigenWegdektypen) {
  Weg();
  Twegdekcorrectie& wdc = *model->Wdc[96];
  wdc.doetmee[1] = true;
  wdc.tauw[1] = 10;
  model->vmin_wdc[1][96] = 30;
  model->vmax_wdc[1][96] = 120;
  const Trijlijn& onbekend = Wegvak(10, 95, {{1, 1, 1000, 100}});
  Wegvak(11, 96, {{1, 1, 1000, 120.005f}});
  const Trijlijn& snel = Wegvak(12, 96, {{1, 1, 1000, 150}});
  BerekenEmissieWeg(*model);
  EXPECT_EQ(onbekend.emis[1][1][1], 8127);
  EXPECT_EQ(snel.emis[1][1][1], 8492);
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{"2,\"snelheid hoger dan opgegeven profiel\",wegvak,12"}));
}

// A surface type 18 to 89 with traffic stops the emission with the error; a
// line on it without traffic does not.
TEST_F(Emissie, WegOngebruiktWegdektype) {
  Weg();
  Wegvak(8, 20, {{1, 1, 0, 100}});
  BerekenEmissieWeg(*model);
  Wegvak(9, 20, {{1, 1, 1000, 100}});
  EXPECT_EQ(testhulp::Fouttekst([&] { BerekenEmissieWeg(*model); }),
            "wegdektypes 18..89 worden niet gebruikt, 90+ is zelf in te stellen");
}

// A track section with one load in the day.
struct Tlast {
  int categorie;
  int V;
  float Q;
  bool remmend;
};

class RailEmissie : public Emissie {
 protected:
  Trijlijn& Baanvak(int id, int baan, int rail, Trrcode rr, std::initializer_list<Tlast> lasten) {
    Rekensoort = Railverkeer;
    Trijlijn& rln = Lijn(id, {{0, 0}, {100, 0}});
    rln.tiepe = 3;
    rln.baan = baan;
    rln.rail = rail;
    rln.RRcode = rr;
    rln.per[1] = true;
    rln.tl_bel[0] = model->BaanBelastingen.Count();
    for (const Tlast& l : lasten) {
      auto last = std::make_unique<Tbaanbelasting>();
      last->vtg[1] = l.categorie;
      last->SP[1][1] = l.V;
      last->BEL[1][1][l.remmend ? 2 : 1] = l.Q;
      model->BaanBelastingen.Add(std::move(last));
    }
    rln.tl_bel[1] = model->BaanBelastingen.Count() - 1;
    return rln;
  }
};

using Rail = Tberekenemissie_rail_2019;

// Construction 1, joint 2, category 1 at 100 km/h, 10 trains. 63 Hz: a + b·lg V
// + 10·lg Q = 20 + 19·2 + 10 = 68; joints 10·lg(1 + 3/30) = 0.414; BS −1:
// 67.414 → 6741, AS −7: 61.414 → 6141; 125 Hz 55 + 16 + 10 + 10·lg(1 + 40/30)
// − 1 = 83.68. Heights 2, 4 and 5 belong to category 9 alone. The table's
// total sums the stored bands: 110.70, where the stored total is 110.71.
TEST_F(RailEmissie, VoegenCategorie1) {
  Trijlijn& rln = Baanvak(1101, 1, 2, rr_geen, {{1, 100, 10, false}});
  BerekenEmissieRail(*model);
  VergelijkLijn(rln, {
      {"BS", 1, hBS, {6741, 8368, 9722, 10141, 10700, 10600, 9900, 8600, 11071}},
      {"AS", 1, hAS, {6141, 7768, 9122, 9541, 10100, 10000, 9300, 8000, 10471}},
      {"2", 1, h2, Leeg},
      {"4", 1, h4, Leeg},
      {"5", 1, h5, Leeg},
      {"avond", 2, hBS, Leeg},
  });
  Stuurvariabelen.UitvoerEmissie = true;
  SchrijfEmissies(*model);
  const std::vector<std::string> tabel = {
      "emissie railverkeer",
      "rijlijn per  e m i s s i e   p e r   o k t a a f b a n d     [dB(A)]   LE  ",
      "zonn_id, monopool,per,bh,63Hz, 125Hz, 250Hz, 500Hz,  1KHz,  2KHz,  4KHz,  8KHz, totaal",
      "    1101,  ,     d,  BS,   67.41,  83.68,  97.22, 101.41, 107.00, 106.00,  99.00,  86.00, 110.70",
      "    1101,  ,     d,  AS,   61.41,  77.68,  91.22,  95.41, 101.00, 100.00,  93.00,  80.00, 104.70",
  };
  EXPECT_EQ(Listing(), tabel);
}

// Construction 2, joint 1 without roughness, cc 0.5, category 2 braking at
// 80 km/h, 4 trains. 63 Hz: 51 + 5·lg 80 + 10·lg 4 = 66.536; construction +1;
// BS −1 + 0.5 → 67.04; AS −7 + 1 = 60.536 plus the braking energy at R = −20
// on 66.536: 10·lg(10^6.0536 + 10^4.6536) + 0.5 = 61.21. 500 Hz: 84 + 7·lg 80
// + 6.021 = 103.34, construction +5: BS 107.84; AS with R = 0:
// 10·lg(10^10.134 + 10^10.334) + 0.5 = 105.97.
TEST_F(RailEmissie, RemmendCategorie2) {
  Trijlijn& rln = Baanvak(1102, 2, 1, rr_geen, {{2, 80, 4, true}});
  rln.cc = 0.5f;
  BerekenEmissieRail(*model);
  VergelijkLijn(rln, {
      {"BS", 1, hBS, {6704, 8252, 9752, 10784, 10300, 9955, 9332, 8058, 10991}},
      {"AS", 1, hAS, {6121, 7669, 9169, 10597, 10397, 10219, 9865, 8591, 10956}},
  });
}

// The built-in rail column rr_gt200 for category 1 (wheel 3) at 100 km/h: per
// third octave the difference D against the reference rail, each with the
// wheel added as energy, interpolated over lg f between the wavelengths
// around it (f = V/λ), then the mean energy of the three third octaves. 50 Hz
// lies between 630 mm (44.1 Hz) and 500 mm (55.6 Hz), where rail and
// reference agree (D = 0); at 400 mm D = 10·lg(10^0.5 + 10^0.8) −
// 10·lg(10^1.1 + 10^0.8) = −3.0. The nominal centre frequencies count.
TEST_F(RailEmissie, Ruwheid) {
  Trijlijn& rln = Baanvak(1103, 1, 1, rr_gt200, {{1, 100, 10, false}});
  const std::array<double, 8> correctie = {-1.389, -2.857, -1.352, -0.315, -0.346, -0.347, 0, 0};
  for (int b = 1; b <= 8; ++b) {
    EXPECT_NEAR(Rail::Ruwheid_correctie(*model, rln, 100, 1, b), correctie[static_cast<std::size_t>(b - 1)], 0.0005)
        << "band " << b;
  }
  BerekenEmissieRail(*model);
  // 63 Hz: 68 − 1 − 1.389 = 65.611 → 6561.
  VergelijkLijn(rln, {{"BS", 1, hBS, {6561, 7714, 9365, 10069, 10665, 10565, 9900, 8600, 11023}}});
}

// The height corrections of category 9 follow the speed: g(200) = −3.2,
// AS 10·lg(1 − 10^−0.32) = −2.83; a category outside 1..12 is an error.
TEST_F(RailEmissie, Hoogtecorrecties) {
  EXPECT_NEAR(Rail::BS_correctie(9, 200), -3.2, 0.0005);
  EXPECT_NEAR(Rail::AS_correctie(9, 200), -2.83, 0.005);
  EXPECT_EQ(Rail::BS_correctie(4, 100), -3);
  EXPECT_EQ(Rail::AS_correctie(1, 100), -7);
  EXPECT_EQ(testhulp::Fouttekst([] { Rail::BS_correctie(13, 100); }),
            "voertuigcategorie:13 onbekend in routine BS_correctie");
  EXPECT_EQ(testhulp::Fouttekst([] { Rail::AS_correctie(0, 100); }),
            "voertuigcategorie:0 onbekend in routine AS_correctie");
}

// The coefficient tables switch at the category's threshold, with Q = 1:
// category 3, 125 Hz, below 60 km/h 50 + 10·lg V, from 60 on 15 + 30·lg V;
// its AS extra term 88 − 10·lg V below 60, 35 + 20·lg V from 60; category 9
// switches at 120 km/h: 78 + 1·lg V, then 69 + 5·lg V.
TEST_F(RailEmissie, DrempelsVanDeTabellen) {
  struct Geval {
    const char* term;
    float waarde;
    double verwacht;
  };
  const Geval gevallen[] = {
      {"basis cat 3 op 59", Rail::Emissie_basis(3, 2, 59, 1), 67.709},
      {"basis cat 3 op 60", Rail::Emissie_basis(3, 2, 60, 1), 68.345},
      {"AS extra cat 3 op 59", Rail::Emissie_AS_extra(3, 2, 59, 1), 70.291},
      {"AS extra cat 3 op 60", Rail::Emissie_AS_extra(3, 2, 60, 1), 70.563},
      {"basis cat 9 op 119", Rail::Emissie_basis(9, 2, 119, 1), 80.076},
      {"basis cat 9 op 120", Rail::Emissie_basis(9, 2, 120, 1), 79.396},
  };
  for (const Geval& g : gevallen) EXPECT_NEAR(g.waarde, g.verwacht, 0.0005) << g.term;
}

// Given values alone: the bands keep them (plus cc), the total is their
// energy sum: 80 + 10·lg 8 = 89.03, with cc 1 90.03. A section without loads
// and given values stays empty; one that does not take part gets no totals
// and keeps its bands.
TEST_F(RailEmissie, GegevenWaarden) {
  Trijlijn& gegeven = Baanvak(1201, 1, 1, rr_geen, {});
  Trijlijn& metCc = Baanvak(1202, 1, 1, rr_geen, {});
  Trijlijn& leeg = Baanvak(1203, 1, 1, rr_geen, {});
  Trijlijn& uit = Baanvak(1204, 1, 1, rr_geen, {});
  for (Trijlijn* rln : {&gegeven, &metCc, &uit}) {
    for (int b = 1; b <= 8; ++b) rln->emis[1][hBS][b] = 8000;
  }
  metCc.cc = 1;
  uit.doetmee = false;
  uit.emis[1][hBS][9] = 8903;
  BerekenEmissieRail(*model);
  VergelijkLijn(gegeven, {{"gegeven", 1, hBS, {8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8903}}});
  VergelijkLijn(metCc, {{"met cc", 1, hBS, {8100, 8100, 8100, 8100, 8100, 8100, 8100, 8100, 9003}}});
  VergelijkLijn(leeg, {{"leeg", 1, hBS, Leeg}});
  VergelijkLijn(uit, {{"doet niet mee", 1, hBS, {8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, G}}});
}

}  // namespace
