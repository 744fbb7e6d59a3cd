// Road and rail emission and the emission table, against values worked out
// by hand from the emission formulas and coefficient tables.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/bestand_hulp.h"
#include "tests/traffic/instellingen_hulp.h"
#include "tests/traffic/punten_hulp.h"
#include "traffic/calc/un_c_berekenemissierail.h"
#include "traffic/calc/un_c_berekenemissieweg.h"
#include "traffic/calc/un_c_printuitvoer.h"
#include "traffic/model/un_c_fout.h"
#include "traffic/model/un_c_gkmodel.h"
#include "traffic/model/un_c_standaardwegdekcorrecties.h"
#include "traffic/model/un_globaal.h"

namespace {

using verkeerstest::MetPunten;
using verkeerstest::Punt;
using Tregel = std::array<int, 9>;  // bands 63 Hz to 8 kHz and the total, 0.01 dB
constexpr int G = -9999;
const Tregel Leeg = {G, G, G, G, G, G, G, G, G};

class Emissie : public ::testing::Test {
 protected:
  void SetUp() override {
    naam = testhulp::TestBestand("emissie_");
    ASSERT_TRUE(FoutBestand.Open(naam + ".wnh_fout", platform::SchrijfModus::Herschrijven));
    ASSERT_TRUE(UitBestand.Open(naam + ".uit", platform::SchrijfModus::Herschrijven));
    FoutGevonden = false;
    Stuurvariabelen.Perioden = {{true, true, true}};
    model = std::make_unique<Tgkmodel>();
  }
  void TearDown() override {
    FoutBestand.Sluit();
    UitBestand.Sluit();
    std::remove((naam + ".wnh_fout").c_str());
    std::remove((naam + ".uit").c_str());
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

  std::vector<std::string> Meldingen() {
    FoutBestand.Flush();
    return testhulp::SplitsCrLf(testhulp::LeesBytes(naam + ".wnh_fout")).regels;
  }
  std::vector<std::string> Tabel() {
    UitBestand.Flush();
    return testhulp::SplitsCrLf(testhulp::LeesBytes(naam + ".uit")).regels;
  }

  verkeerstest::BewaardeInstellingen bewaard;
  std::string naam;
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
  EXPECT_EQ(Tabel(), tabel);
}

}  // namespace
