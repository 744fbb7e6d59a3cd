// The detail listing of a selected receiver and the listing's tables per
// source and per macro source: runs of the built core on the M1 site, and
// lines written from values set in the per-thread records.
//
// M1: the source "Ventilator" at (0, 0), 1 m high, 100 dB in every band in
// one sector of 360 degrees, the whole day and half the evening; a free
// receiver at (100, 0), 4 m high; hard ground; meteo on. Its one path has
// d = 100 m, r = sqrt(100^2 + 3^2) = 100.04 m, DGEO = 20 lg r + 11 = 51.0,
// DBOD on hard ground -6 in the two lowest bands and -2 above, the air
// absorption 100 m x alpha (0.0 ... 6.7), so Totaal = 51.0 + DLUCHT + DBOD;
// meteo term 5 (1 - 10 (1 + 4) / 100.04) = 2.5; period terms 0 (day) and
// 10 lg 2 = 3.0 (evening). Contribution 100 - Totaal - meteo - period per
// band: day 52.5 52.5 48.5 48.4 48.3 48.2 47.9 46.6 41.8, total 58.76;
// evening 3.0 lower, total 55.75; Li = 58.76 + 2.50 = 61.27.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "industrial/engine/listing/prbron1.h"
#include "industrial/engine/point/uitdt.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "tests/bestand_hulp.h"
#include "tests/industrial/draai_hulp.h"
#include "tests/industrial/invoer_hulp.h"

namespace {

namespace fs = std::filesystem;
using namespace gkn_wri_mod;

std::string Zonder(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::vector<std::string> Bijgesneden(const std::string& bytes) {
  std::vector<std::string> regels = testhulp::SplitsCrLf(bytes).regels;
  for (std::string& r : regels) r = Zonder(r);
  return regels;
}

std::string Herhaal(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// The listing of a run of the built core on a fixture of the calculation,
// trailing blanks removed.
std::vector<std::string> Listing(const std::string& fixture) {
  const fs::path map = testhulp::TijdelijkeMap("galmkern_detail_");
  fs::copy_file(std::string(FIXTURE_DIR) + "/industrie/reken/" + fixture, map / fixture);
  EXPECT_EQ(draaitest::DraaiKern(map, fixture), 0) << fixture;
  const fs::path uit = map / (fs::path(fixture).stem().string() + ".uit");
  std::vector<std::string> regels = Bijgesneden(testhulp::LeesBytes(uit.string()));
  fs::remove_all(map);
  return regels;
}

// Where the block of lines stands in the listing, line for line; the
// listing's size when it is not there (the longest partial match is shown).
std::size_t Blok(const std::vector<std::string>& listing, const std::vector<std::string>& blok) {
  std::size_t beste = 0, waar = 0;
  for (std::size_t i = 0; i + blok.size() <= listing.size(); ++i) {
    const auto m = std::mismatch(blok.begin(), blok.end(), listing.begin() + static_cast<std::ptrdiff_t>(i));
    const auto n = static_cast<std::size_t>(m.first - blok.begin());
    if (n == blok.size()) return i;
    if (n > beste) beste = n, waar = i + n;
  }
  if (beste < blok.size() && waar < listing.size())
    ADD_FAILURE() << "after " << beste << " lines: expected \"" << blok[beste] << "\", found \"" << listing[waar]
                  << "\"";
  return listing.size();
}

const std::string kNul = Herhaal("   0.0", 9);
const std::string kDag = "  52.5  52.5  48.5  48.4  48.3  48.2  47.9  46.6  41.8  58.8";
const std::string kAvond = "  49.5  49.5  45.5  45.4  45.3  45.2  44.9  43.6  38.8  55.8";

const std::vector<std::string> kRechtstreeks = {
    " Waarneempunt              :        2",
    " Hoogte (m)                :     4.00",
    " Naam bron                 : Ventilator",
    " Puntnummer                :                    1",
    " Deelbron                  :                    1",
    "",
    " Rechtstreekse overdracht",
    "",
    " Afstand waarneempunt (m)  :   100.00 (horizontaal)",
    " idem                      :   100.04 (werkelijk)",
    "",
    " Overdrachtstermen",
    "   DGEO    " + Herhaal("  51.0", 9),
    "   DLUCHT     0.0   0.0   0.0   0.1   0.2   0.3   0.6   1.9   6.7",
    "   DREFL   " + kNul,
    "   DSCH    " + kNul,
    "   DVEG    " + kNul,
    "   DTER    " + kNul,
    "   DBOD      -6.0  -6.0  -2.0  -2.0  -2.0  -2.0  -2.0  -2.0  -2.0",
    " Totaal      45.0  45.0  49.0  49.1  49.2  49.3  49.6  50.9  55.7",
    "",
    " Emissie   " + Herhaal(" 100.0", 9),
};

std::vector<std::string> Bijdrage(const std::string& periode, const std::string& bduur, const std::string& rij) {
  return {"",
          " Bijdrage(n)",
          "  " + periode,
          " verzwakking:",
          "   overdr. " + Herhaal("  geen", 9),
          "   meteo   " + Herhaal("   2.5", 9),
          "   b.duur  " + Herhaal(bduur, 9),
          " Bijdrage  " + rij};
}

std::vector<std::string> Aaneen(std::initializer_list<std::vector<std::string>> delen) {
  std::vector<std::string> r;
  for (const auto& d : delen) r.insert(r.end(), d.begin(), d.end());
  return r;
}

const std::string kStreep = " " + std::string(78, '-');

TEST(Detaillisting, M1RegelVoorRegel) {
  const std::vector<std::string> listing = Listing("m1_detail.inp");
  const std::vector<std::string> dag = Bijdrage("dagperiode    (1)", "   0.0", kDag);
  const std::vector<std::string> avond = Bijdrage("avondperiode  (2)", "   3.0", kAvond);
  // Both passes, with and without the source measure, then the source's
  // total and, on a new page, the point's levels; no night lines.
  const std::vector<std::string> pad = Aaneen({{kRechtstreeks.begin() + 2, kRechtstreeks.end()}, dag, avond});
  const std::vector<std::string> verwacht = Aaneen(
      {{" M1 detail van waarneempunt 2", "", ""},
       {kRechtstreeks.begin(), kRechtstreeks.begin() + 2},
       pad,
       pad,
       {"", " Totale bijdrage van bron Ventilator", "  - dagperiode    (1)", " Bijdrage  " + kDag,
        "  - avondperiode  (2)", " Bijdrage  " + kAvond},
       {" M1 detail van waarneempunt 2", "", "", "", " Niveau in waarneempunt     2  met hoogte  4.00 m",
        "  dagperiode    (1)", " Totaal    " + kDag, "  avondperiode  (2)", " Totaal    " + kAvond,
        // The table per source follows on a page of its own.
        " M1 detail van waarneempunt 2", "", " Waarneempunt - geluidsbijdrage per bron"}});
  EXPECT_LT(Blok(listing, verwacht), listing.size());
}

TEST(Detaillisting, M1MetReflecterendScherm) {
  // The mirrored source lies at (0, 40): d = sqrt(100^2 + 40^2) = 107.70,
  // r = 107.75, DGEO = 20 lg 107.75 + 11 = 51.6; 80 % reflected gives
  // 10 lg 0.8 = -1.0 dB, shown as a loss of 1.0.
  const std::vector<std::string> listing = Listing("m1_detail_reflectie.inp");
  const std::vector<std::string> verwacht = {
      " Reflectie  pad nr  2",
      "  via scherm nr       1",
      " Afstand waarneempunt (m)  :   107.70 (horizontaal)",
      " idem                      :   107.75 (werkelijk)",
      "",
      " Overdrachtstermen",
      "   DGEO    " + Herhaal("  51.6", 9),
      "   DLUCHT     0.0   0.0   0.0   0.1   0.2   0.3   0.7   2.0   7.2",
      "   DREFL   " + Herhaal("   1.0", 9),
      "   DSCH    " + kNul,
      "   DVEG    " + kNul,
      "   DTER    " + kNul,
      "   DBOD      -6.0  -6.0  -2.0  -2.0  -2.0  -2.0  -2.0  -2.0  -2.0",
      " Totaal      46.6  46.6  50.7  50.7  50.8  51.0  51.3  52.7  57.9",
  };
  EXPECT_LT(Blok(listing, verwacht), listing.size());
}

// The table per source of M1: Li 61.3, meteo 2.5, operating time 0.0 and
// 3.0 (the night not operating), day 58.8, evening 55.8, etm = max(58.76,
// 55.75 + 5) = 60.8. With a source measure of 3 dB and a state of +3 dB
// the surcharge shows and raises the period levels and the totals by 3 dB
// (the measure is not in this table).
TEST(Detaillisting, TabelPerBronVanM1) {
  struct Geval {
    const char* fixture;
    std::string rij, totaal;
  } gevallen[] = {
      {"m1_detail.inp", "     1     1 Ventilator   61.3 2.5  0.0  3.0             58.8  55.8",
       " Totaal" + std::string(50, ' ') + "58.8  55.8        60.8"},
      {"m1_detail_maatregel.inp", "     1     1 Ventilator   61.3 2.5  0.0  3.0        3.0  61.8  58.8",
       " Totaal" + std::string(50, ' ') + "61.8  58.8        63.8"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.fixture);
    const std::vector<std::string> listing = Listing(g.fixture);
    const std::vector<std::string> verwacht = {
        " Hoogte tov maaiveld       :       4.00m",
        "",
        "",
        kStreep,
        "   geluidsbron              Li   C-       C-      toeslag    L-Aeq in dB(A)",
        "    nr  punt naam              meteo   bedr.duur   b.tst",
        "                         dB(A)  gem  dg   av   na   dB    dag avond nacht   etm",
        kStreep,
        g.rij,
        "",
        g.totaal,
        kStreep};
    EXPECT_LT(Blok(listing, verwacht), listing.size());
  }
}

// ---- lines written from values set in the records ----

class Bronlijsten : public invoertest::Invoertest {
 protected:
  void SetUp() override {
    Invoertest::SetUp();
    itext[1] = "TITEL";
    var.isw[1] = var.isw[2] = var.isw[3] = true;
    var.nvar = 1;
    isvr = 1;
    ASSERT_TRUE(wnp.Maak(1, 1));
    ntalw = 1;
    wnp[1].knp = 2;
    wnp[1].kenmerk = "WNP1";
    wnp[1].naam = "Woning";
    ASSERT_TRUE(btst.Maak(0, 3));
    ntalbt = 3;
    btst[1].toeslag = 3.0f;
    btst[2].toeslag = -2.0f;
    indus_mod::wpi = {};
    indus_mod::wpi.nr = 1;
    indus_mod::wpi.knp = 2;
    indus_mod::wpi.hgt = 4.0f;
    for (int r = 1; r <= 12; ++r) indus_mod::qsniv[r].Vul(-999.0f), indus_mod::ssniv[r].Vul(-999.0f);
  }
  void TearDown() override {
    ianbr = 0;
    ntalm = 0;
    mac.Vrij();
    lmac.Vrij();
    Invoertest::TearDown();
  }

  // Source i with its per-source results of the point.
  struct Bron {
    const char* naam;
    float li, cmgem;
    float niveau[3];  // -999: the source gives nothing in that period
    int ibt = 0;
    const char* macro = "";
  };
  void Bronnen(const std::vector<Bron>& bronnen) {
    ianbr = static_cast<std::int32_t>(bronnen.size());
    ASSERT_TRUE(bronn.Maak(1, ianbr) && dynar_mod::lbrr.Maak(1, ianbr));
    const auto n = static_cast<std::size_t>(ianbr) + 1;
    indus_mod::br.assign(n, {});
    indus_mod::rbniv.assign(n, {});
    indus_mod::lprb.assign(n, {});
    for (std::int32_t i = 1; i <= ianbr; ++i) {
      const Bron& b = bronnen[static_cast<std::size_t>(i - 1)];
      dynar_mod::lbrr[i] = true;
      bronn[i].knp = i;
      bronn[i].naam = b.naam;
      bronn[i].kmac = b.macro;
      bronn[i].ibt = b.ibt;
      auto& br = indus_mod::br[static_cast<std::size_t>(i)];
      br.li = b.li;
      br.cmgem = b.cmgem;
      for (int p = 1; p <= 3; ++p) {
        const float L = b.niveau[p - 1];
        bronn[i].bduur[p] = L > -999.0f ? 0.0f : -999.0f;
        indus_mod::rbniv[static_cast<std::size_t>(i)][p] = L;
        indus_mod::lprb[static_cast<std::size_t>(i)][p] = L > -999.0f ? 1 : 0;
      }
    }
  }
  void Puntniveaus(float dag, float avond, float nacht) {
    indus_mod::qsniv[10][10] = dag, indus_mod::qsniv[11][10] = avond, indus_mod::qsniv[12][10] = nacht;
  }
  void Macros(std::initializer_list<std::pair<const char*, const char*>> macros) {
    ntalm = static_cast<std::int32_t>(macros.size());
    ASSERT_TRUE(mac.Maak(1, ntalm) && lmac.Maak(1, ntalm));
    int m = 0;
    for (const auto& [code, naam] : macros) {
      ++m;
      mac[m].code = code;
      mac[m].naam = naam;
      lmac[m] = true;
    }
  }
  std::vector<std::string> Regels() {
    lu_uit.Sluit();
    return Bijgesneden(testhulp::LeesBytes(listing_));
  }
};

// The example of two macro groups: M001 holds source 1 (Li 61.26554, meteo
// 2.50113, day 58.76442, evening 55.75412) and source 2 (Li 55.0, meteo
// 2.0, day 53.0, evening 50.0, state +3 dB, factor 10^0.3). Li = 10 lg
// (10^6.126554 + 10^5.5) = 62.19; the levels without meteo 10 lg
// (10^5.876441 + 10^5.3) = 59.78, so meteo gem = 2.40; day = 10 lg
// (10^5.876442 + 10^5.3 x 10^0.3) = 60.61, evening 10 lg (10^5.575412 +
// 10^5.0 x 10^0.3) = 57.60; C-overig |59.78 - 60.61| = 0.8 and |59.78 -
// 57.60| = 2.2. Source 3 without macro code: 50.0, meteo 1.5, day 48.5,
// C-overig 0.0. M002 has no source and no row. Totals from the point's
// levels: etm = max(60.0, 57.0 + 5) = 62.0.
TEST_F(Bronlijsten, TabelPerMacrobron) {
  Bronnen({{"Bron een", 61.26554f, 2.50113f, {58.76442f, 55.75412f, -999.0f}, 0, "M001"},
           {"Bron twee", 55.0f, 2.0f, {53.0f, 50.0f, -999.0f}, 1, "M001"},
           {"Bron drie", 50.0f, 1.5f, {48.5f, -999.0f, -999.0f}}});
  Macros({{"M001", "Installaties"}, {"M002", "Leeg"}});
  Puntniveaus(60.0f, 57.0f, -999.0f);
  prmac();
  const std::vector<std::string> r = Regels();
  const std::vector<std::string> verwacht = {
      " Waarneempunt - geluidsbijdrage per macrobron",
      " Volgnummer                :          1",
      " Puntnummer                :          2",
      " Kenmerk modelleer software: WNP1",
      " Naam                      : Woning",
      " Hoogte tov maaiveld       :       4.00m",
      "",
      "",
      kStreep,
      " macrobron                        Li   C-     C-overig      L-Aeq in dB(A)",
      " kenm naam                            meteo      gem",
      "                                dB(A)  gem   da  av  na   dag avond nacht   etm",
      kStreep,
      " M001 Installaties                62.2 2.4  0.8 2.2      60.6  57.6",
      "      Overige bronnen             50.0 1.5  0.0          48.5",
      "",
      " Totaal" + std::string(50, ' ') + "60.0  57.0        62.0",
      kStreep};
  EXPECT_LT(Blok(r, verwacht), r.size());
}

TEST_F(Bronlijsten, GeenMacrobronnenGeenTabel) {
  Bronnen({{"Bron een", 61.0f, 2.5f, {58.5f, -999.0f, -999.0f}}});
  prmac();
  EXPECT_TRUE(Regels().empty());
}

// 65 sources: a page header with the heading before rows 1, 31 and 61 (the
// first with the title, the later ones "(vervolg)"), within a page an empty
// line after every fifth row.
TEST_F(Bronlijsten, PaginasVan30Rijen) {
  Bronnen(std::vector<Bron>(65, Bron{"Bron", 50.0f, 1.0f, {49.0f, -999.0f, -999.0f}}));
  Puntniveaus(67.1f, -999.0f, -999.0f);
  prbron1();
  const std::vector<std::string> r = Regels();
  std::vector<std::size_t> rij;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (r[i].size() > 12 && r[i].substr(12) == " Bron         50.0 1.0  0.0                  49.0") rij.push_back(i);
  ASSERT_EQ(rij.size(), 65u);
  std::vector<std::string> titels;
  for (const std::string& s : r)
    if (s.rfind(" Waarneempunt - ", 0) == 0) titels.push_back(s);
  EXPECT_EQ(titels, (std::vector<std::string>{" Waarneempunt - geluidsbijdrage per bron",
                                              " Waarneempunt - geluidsbijdrage per bron (vervolg)",
                                              " Waarneempunt - geluidsbijdrage per bron (vervolg)"}));
  for (std::size_t n = 1; n <= 65; ++n) {
    SCOPED_TRACE(n);
    const std::string& voor = r[rij[n - 1] - 1];
    EXPECT_EQ(r[rij[n - 1]].substr(0, 6), testhulp::Tot(std::string(n < 10 ? 5 : 4, ' ') + std::to_string(n), 6));
    if ((n - 1) % 30 == 0)
      EXPECT_EQ(voor, kStreep);  // the heading's closing rule
    else if ((n - 1) % 5 == 0)
      EXPECT_EQ(voor, "");
    else
      EXPECT_EQ(rij[n - 1] - 1, rij[n - 2]);
  }
  EXPECT_EQ(r[rij[64] + 2], " Totaal" + std::string(50, ' ') + "67.1" + std::string(14, ' ') + "67.1");
}

// Edge cases of the row per source and of the totals, one line each:
// no level at the point (Li blank, meteo shown), a source on the point
// (meteo -999: blank), a negative surcharge added in dB (40.0 - 2.0), and
// the etm of day 50.0, evening 47.0, night 41.0 = 47.0 + 5 = 52.0.
TEST_F(Bronlijsten, RijenEnTotalenPerBron) {
  Bronnen({{"Stil", -999.0f, 0.0f, {-999.0f, -999.0f, -999.0f}},
           {"Op het punt", -999.0f, -999.0f, {-999.0f, -999.0f, -999.0f}},
           {"Toestand drie", 44.0f, 2.0f, {40.0f, 37.0f, 31.0f}, 2}});
  Puntniveaus(50.0f, 47.0f, 41.0f);
  prbron1();
  const std::vector<std::string> r = Regels();
  const std::vector<std::string> verwacht = {
      "     1     1 Stil              0.0",
      "     2     2 Op het punt",
      "     3     3 Toestand dri 44.0 2.0  0.0  0.0  0.0  -2.0  38.0  35.0  29.0",
      "",
      " Totaal" + std::string(50, ' ') + "50.0  47.0  41.0  52.0",
  };
  EXPECT_LT(Blok(r, verwacht), r.size());
}

// A period not computed is blank in every row and in the totals and does
// not enter etm; with two screen-height variants the heading names the
// current one. Day 50.0 and night 41.0: etm 51.0.
TEST_F(Bronlijsten, PeriodeUitEnTweeVarianten) {
  var.isw[2] = false;
  var.nvar = 2;
  isvr = 2;
  Bronnen({{"Bron", 53.0f, 2.0f, {50.0f, 47.0f, 41.0f}, 0, "M001"}});
  Macros({{"M001", "Installaties"}});
  Puntniveaus(50.0f, 47.0f, 41.0f);
  prbron1();
  prmac();
  const std::vector<std::string> r = Regels();
  EXPECT_EQ(std::count(r.begin(), r.end(), " Schermhoogte-variant:          2"), 2);
  const std::vector<std::string> verwacht = {
      "     1     1 Bron         53.0 2.0  0.0  0.0  0.0        50.0        41.0",
      "",
      " Totaal" + std::string(50, ' ') + "50.0        41.0  51.0"};
  EXPECT_LT(Blok(r, verwacht), r.size());
  // Li = 53.0, meteo 2.0, so 51.0 without it; day 50.0 and night 41.0 with
  // C-overig |51.0 - 50.0| = 1.0 and |51.0 - 41.0| = 10.0.
  const std::vector<std::string> macro = {
      " M001 Installaties                53.0 2.0  1.0    10.0  50.0        41.0",
      "",
      " Totaal" + std::string(50, ' ') + "50.0        41.0  51.0"};
  EXPECT_LT(Blok(r, macro), r.size());
}

// ---- the detail listing from values set in the records ----

class Detailregels : public Bronlijsten {
 protected:
  void SetUp() override {
    Bronlijsten::SetUp();
    Bronnen({{"Pomp", 60.0f, 2.0f, {55.0f, -999.0f, -999.0f}}, {"Kraan", 60.0f, 2.0f, {55.0f, -999.0f, -999.0f}}});
    ASSERT_TRUE(dlbron.Maak(1, 1));
    ntaldb = 1;
    dlbron[1].ibron = 1;
    dlbron[1].spec.Vul(100.0f);
    auto& w = indus_mod::wpi;
    w.ibron = 1, w.knpb = 1, w.idlb = 1, w.dhor = 120.0f, w.dwerk = 120.5f;
    auto& o = indus_mod::ovd;
    o = {};
    o.dgeo = 50.0f;
    for (auto* term : {&o.drefl, &o.dlucht, &o.dsch, &o.dbod, &o.dveg, &o.dter}) term->Vul(0.0f);
    o.cmeteo = 2.0f;
    o.lband.Vul(45.0f);
    o.ltot = 54.5f;
  }
  void TearDown() override {
    ntaldb = 0;
    Bronlijsten::TearDown();
  }
  std::vector<std::string> Uitdt(int mode, int iper = 1, int ipad = 1, const Bronsom& S = {}) {
    uitdt(mode, 1, iper, ipad, S);
    return Regels();
  }
};

// A reflected path: its reflector line by kind (none for districts and
// built-up areas), the reflection loss as a positive number and the total
// 50.0 + loss; a reflector without a spectrum (-999) shows "  geen" in
// DREFL and Totaal.
TEST_F(Detailregels, ReflectorEnReflectieterm) {
  struct Geval {
    int isoort, iobj;
    float drefl;
    std::vector<std::string> regels;  // from "Reflectie" to "Afstand"
    std::string refl, totaal;
  } gevallen[] = {
      {1, 7, -1.0f, {" Reflectie  pad nr  2", "  via gebouw nr       7"}, "   1.0", "  51.0"},
      {2, 12, -1.0f, {" Reflectie  pad nr  2", "  via scherm nr      12"}, "   1.0", "  51.0"},
      {3, 3, -0.5f, {" Reflectie  pad nr  2", "  via tank   nr       3"}, "   0.5", "  50.5"},
      {5, 4, -999.0f, {" Reflectie  pad nr  2"}, "  geen", "  geen"},
      {6, 9, -1.0f, {" Reflectie  pad nr  2"}, "   1.0", "  51.0"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.isoort);
    ASSERT_TRUE(lu_uit.Open(listing_, platform::SchrijfModus::Herschrijven));
    indus_mod::padi[2].isoort = g.isoort;
    indus_mod::padi[2].iobj = g.iobj;
    indus_mod::ovd.drefl.Vul(g.drefl);
    std::vector<std::string> verwacht = g.regels;
    verwacht.insert(verwacht.end(), {" Afstand waarneempunt (m)  :   120.00 (horizontaal)",
                                     " idem                      :   120.50 (werkelijk)", "", " Overdrachtstermen"});
    const std::vector<std::string> r = Uitdt(kDetailPad, 1, 2);
    EXPECT_EQ(Blok(r, verwacht), 4u);
    EXPECT_LT(Blok(r, {"   DREFL   " + Herhaal(g.refl, 9)}), r.size());
    EXPECT_LT(Blok(r, {" Totaal    " + Herhaal(g.totaal, 9)}), r.size());
  }
}

// Empty emission bands are blank; the rest of the path block of the direct
// path with only the divergence.
TEST_F(Detailregels, LegeEmissiebanden) {
  dlbron[1].spec[2] = -999.0f;
  dlbron[1].spec[9] = -1000.0f;
  const std::vector<std::string> r = Uitdt(kDetailPad);
  const std::vector<std::string> verwacht = {
      " Naam bron                 : Pomp",
      " Puntnummer                :                    1",
      " Deelbron                  :                    1",
      "",
      " Rechtstreekse overdracht",
      "",
      " Afstand waarneempunt (m)  :   120.00 (horizontaal)",
      " idem                      :   120.50 (werkelijk)",
      "",
      " Overdrachtstermen",
      "   DGEO    " + Herhaal("  50.0", 9),
      "   DLUCHT  " + kNul,
      "   DREFL   " + kNul,
      "   DSCH    " + kNul,
      "   DVEG    " + kNul,
      "   DTER    " + kNul,
      "   DBOD    " + kNul,
      " Totaal    " + Herhaal("  50.0", 9),
      "",
      " Emissie    100.0       100.0 100.0 100.0 100.0 100.0 100.0"};
  EXPECT_EQ(r, verwacht);
}

// The contribution block: a radiating facade or roof shows its directivity
// index, other sources do not; a band without contribution shows "  geen".
TEST_F(Detailregels, BijdrageMetRichtingsindex) {
  struct Geval {
    int itype;
    bool ri;
  } gevallen[] = {{0, false}, {2, true}, {3, true}, {5, false}, {6, false}};
  indus_mod::ovd.ri_ind = -3.0f;
  indus_mod::ovd.lband[9] = -999.0f;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.itype);
    ASSERT_TRUE(lu_uit.Open(listing_, platform::SchrijfModus::Herschrijven));
    bronn[1].itype = g.itype;
    std::vector<std::string> verwacht = {"",
                                         " Bijdrage(n)",
                                         "  dagperiode    (1)",
                                         " verzwakking:",
                                         "   overdr. " + Herhaal("  geen", 9),
                                         "   meteo   " + Herhaal("   2.0", 9)};
    if (g.ri) verwacht.push_back("   ri.ind. " + Herhaal("  -3.0", 9));
    verwacht.insert(verwacht.end(), {"   b.duur  " + kNul, " Bijdrage  " + Herhaal("  45.0", 8) + "  geen  54.5"});
    EXPECT_EQ(Uitdt(kDetailBijdrage), verwacht);
  }
}

// Periods not computed have no lines in the source total and the point's
// levels; the total cell is written without the -999 test.
TEST_F(Detailregels, PeriodeNietBerekend) {
  var.isw[2] = var.isw[3] = false;
  Bronsom S;
  for (int p = 1; p <= 3; ++p) S[p].Vul(0.0f);
  S[1].Vul(40.0f);
  S[1][1] = -999.0f;
  S[1][10] = -999.0f;
  const std::string rij = "  geen" + Herhaal("  40.0", 8) + "-999.0";
  const std::vector<std::string> bron = {"", " Totale bijdrage van bron Pomp", "  - dagperiode    (1)",
                                         " Bijdrage  " + rij};
  EXPECT_EQ(Uitdt(kDetailBron, 1, 1, S), bron);
  ASSERT_TRUE(lu_uit.Open(listing_, platform::SchrijfModus::Herschrijven));
  indus_mod::ssniv[4] = S[1];
  // The first page's header holds the three title lines (two blank here)
  // and an empty line; two empty lines follow.
  const std::vector<std::string> punt = {" TITEL", "", "", "", "", "",
                                         " Niveau in waarneempunt     2  met hoogte  4.00 m", "  dagperiode    (1)",
                                         " Totaal    " + rij};
  EXPECT_EQ(Uitdt(kDetailNiveau), punt);
}

// The later sources generated from one mobile source show no path,
// contribution or total; the first one does.
TEST_F(Detailregels, GegenereerdeBronnen) {
  for (int i = 1; i <= 2; ++i) bronn[i].lmob = true, bronn[i].nr1 = 1;
  indus_mod::wpi.ibron = 2;
  for (int mode : {kDetailPad, kDetailBijdrage, kDetailBron}) uitdt(mode, 1, 1, 1, {});
  EXPECT_TRUE(Regels().empty());
  ASSERT_TRUE(lu_uit.Open(listing_, platform::SchrijfModus::Herschrijven));
  indus_mod::wpi.ibron = 1;
  for (int mode : {kDetailPad, kDetailBijdrage, kDetailBron}) uitdt(mode, 1, 1, 1, {});
  const std::vector<std::string> r = Regels();
  EXPECT_LT(Blok(r, {" Naam bron                 : Pomp"}), r.size());
  EXPECT_LT(Blok(r, {" Bijdrage(n)"}), r.size());
  EXPECT_LT(Blok(r, {" Totale bijdrage van bron Pomp"}), r.size());
}

}  // namespace
