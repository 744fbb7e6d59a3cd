// The level at one receiver of small models read and checked as a run does:
// the sums per group and period, the per-source tables and the path terms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "industrial/model/messages/err_mesg.h"
#include "industrial/model/tables/indus_mod.h"
#include "niveau_model.h"

namespace {

using indus_mod::qsniv;
using indus_mod::ssniv;

constexpr float kTol = 2e-5f;
constexpr int kDag = 1, kAvond = 2, kNacht = 3;
int Rij(int groep, int p) { return 3 * (groep - 1) + p; }

class Niveau : public NiveauModel {};

// Model M1 (moved 1000 m east and north, so that every node keeps its
// place: the reader moves whole centimetres half a centimetre away from 0):
// source (0, 0) 1 m high, day 100 %, evening 50 %, night 0 %, one
// sub-source 0/360 of 100 dB per band; free receiver (100, 0) at 4 m; flat
// hard ground; meteo on. One path, 100 m in plan, 100.04499 m in space:
// dgeo 10 lg(4 pi r^2) = 50.99599, air from the default table, ground -6 -6
// and -2 in the other bands, so L_j = 100 - dgeo - dlucht - dbod; meteo
// 5 (1 - 50/100.04499) = 2.501124; evening 10 lg 2 lower. Night is not
// computed and keeps its energy 0.
TEST_F(Niveau, M1HardeBodem) {
  ASSERT_TRUE(Model("m1_hard.inp"));
  Reken(1);
  EXPECT_EQ(gkn_wri_mod::swits.lfout, false);
  EXPECT_NEAR(indus_mod::wpi.dhor, 100.0f, kTol);
  EXPECT_NEAR(indus_mod::wpi.dwerk, 100.04499f, kTol);
  EXPECT_NEAR(indus_mod::ovd.cmeteo, 2.501124f, kTol);
  const std::vector<float> L = {55.00199f, 54.99699f, 50.97898f, 50.92796f, 50.84392f,
                                50.71386f, 50.38371f, 49.10313f, 44.30097f};
  const auto& br = indus_mod::br[1];
  for (int j = 1; j <= 9; ++j) EXPECT_NEAR(br.liband[j], L[static_cast<std::size_t>(j - 1)], kTol) << "band " << j;
  for (int g : {2, 4}) {
    for (auto* som : {&ssniv, &qsniv}) {
      EXPECT_NEAR((*som)[Rij(g, kDag)][10], 58.76442f, kTol) << "group " << g;
      EXPECT_NEAR((*som)[Rij(g, kAvond)][10], 55.75412f, kTol) << "group " << g;
      EXPECT_EQ((*som)[Rij(g, kNacht)][10], 0.0f) << "group " << g;
    }
    EXPECT_EQ(ssniv[Rij(g - 1, kDag)][10], -999.0f);
  }
  // The day bands: L_j less the meteo term.
  for (int j = 1; j <= 9; ++j)
    EXPECT_NEAR(ssniv[Rij(4, kDag)][j], L[static_cast<std::size_t>(j - 1)] - 2.501124f, kTol) << "band " << j;
  EXPECT_NEAR(indus_mod::rbniv[1][kDag], 58.76442f, kTol);
  EXPECT_NEAR(indus_mod::rbniv[1][kAvond], 55.75412f, kTol);
  EXPECT_EQ(indus_mod::rbniv[1][kNacht], -999.0f);
  EXPECT_EQ(indus_mod::lprb[1][kDag], 1);
  EXPECT_EQ(indus_mod::lprb[1][kNacht], 0);
  EXPECT_NEAR(br.li, 61.26554f, kTol);
  EXPECT_NEAR(br.cmgem, 2.50113f, kTol);
}

// Day and evening totals of groups 2 and 4 (ssniv and qsniv alike) and the
// source's total at the receiver of M1 and its variants. Absorbing ground:
// the ground term of the ground test (regions 30, 0 and 100 m); a screen
// (50, -50)-(50, 50) 6 m high shields it; a reflecting screen along y = 20
// adds the path by (50, 20) with 80 % (-1 dB) in every band; a facade
// source radiates 3 dB more in front of its facade; a second, equal
// sub-source 0/360 doubles every energy (10 lg 2 = 3.01030 dB more). The
// models are checked and computed one after the other on one thread, each
// with its own sub-sources.
TEST_F(Niveau, Varianten) {
  struct Geval {
    const char* model;
    float dag, avond;
  };
  const Geval gevallen[] = {
      {"m1_hard.inp", 58.76442f, 55.75412f},
      {"m1_zacht.inp", 56.96429f, 53.95399f},
      {"m1_scherm_zacht.inp", 51.47990f, 48.46959f},
      {"m1_scherm_hard.inp", 52.14104f, 49.13074f},
      {"m1_reflectie.inp", 61.01929f, 58.00900f},
      // S on the east facade of a building west of it, facing W: +3 dB.
      {"m1_gevelbron.inp", 61.76442f, 58.75412f},
      {"m1_twee_deelbronnen.inp", 61.77472f, 58.76442f},
      {"m1_hard.inp", 58.76442f, 55.75412f},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.model);
    ASSERT_TRUE(Model(g.model));
    Reken(1);
    for (int groep : {2, 4}) {
      for (auto* som : {&ssniv, &qsniv}) {
        EXPECT_NEAR((*som)[Rij(groep, kDag)][10], g.dag, kTol) << "group " << groep;
        EXPECT_NEAR((*som)[Rij(groep, kAvond)][10], g.avond, kTol) << "group " << groep;
      }
    }
    EXPECT_NEAR(indus_mod::rbniv[1][kDag], g.dag, kTol);
  }
}

// A screen end or building corner within 2 cm of the path's line counts for
// both sides, whichever side the path passes it: each model gives its
// counterpart's level in every group, period and band within 0.05 dB, and the
// day total and 8 kHz band of group 4 that the runs print. Hard ground, meteo
// term off, moved 1000 m east and north as M1 (x and y below are the model's
// less 1000).
// - Screen (50, -40)-(50, 10) 3 m high, source (1, 10) 1 m, point (100, 9.97)
//   1.5 m: the path crosses the screen's line 1.485 cm inside its free end;
//   its mirror image in y = 10 (screen (50, 10)-(50, 60), point (100, 10.03));
//   the same path traced the other way (source 1.5 m at (100, 9.97), point
//   1 m at (1, 10)). The free end limits the screening as it does 5 cm
//   inside the end (60.51 and 41.26 there).
// - Building 10 m high over 52..66 x 2..38, source (20, y) 4 m, point
//   (100, y) 2 m: y = 37.99 runs 1 cm inside its north facade, y = 2.01 1 cm
//   inside its south facade (3 cm inside the north facade it is 59.36 too).
//   1 cm outside either facade the path still counts as crossing the
//   building and keeps that level; 2 cm outside it is free (63.28).
TEST_F(Niveau, EindOfHoekNaastHetPad) {
  struct Geval {
    const char* model;
    const char* tegenhanger;
    float dag, band8k;
  };
  const Geval gevallen[] = {
      {"scherm_eind_binnen.inp", "scherm_eind_spiegel.inp", 60.52f, 41.30f},
      {"scherm_eind_omgekeerd.inp", "scherm_eind_binnen.inp", 60.52f, 41.30f},
      {"gevel_noord.inp", "gevel_zuid.inp", 59.36f, 42.83f},
      {"gevel_noord_buiten.inp", "gevel_noord.inp", 59.36f, 42.83f},
      {"gevel_zuid_buiten.inp", "gevel_zuid.inp", 59.36f, 42.83f},
      {"scherm_eind_5cm.inp", "scherm_eind_binnen.inp", 60.51f, 41.26f},
  };
  const auto sommen = [this](const char* model) {
    EXPECT_TRUE(Model(model));
    Reken(1);
    EXPECT_FALSE(gkn_wri_mod::swits.lfout);
    return std::pair(ssniv, qsniv);
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.model);
    const auto [s, q] = sommen(g.model);
    const auto [s2, q2] = sommen(g.tegenhanger);
    for (int r = 1; r <= 12; ++r)
      for (int j = 1; j <= 10; ++j) {
        EXPECT_NEAR(s[r][j], s2[r][j], 0.05f) << "row " << r << " value " << j;
        EXPECT_NEAR(q[r][j], q2[r][j], 0.05f) << "row " << r << " value " << j;
      }
    EXPECT_NEAR(s[Rij(4, kDag)][10], g.dag, 0.005f);
    EXPECT_NEAR(s[Rij(4, kDag)][9], g.band8k, 0.005f);
  }
}

// The reflecting screen 10 m high along y = 20, spectrum 80 on both sides:
// the mirror image of S is (0, 40), the first leg from W (100, 0) meets the
// screen at (50, 20); both legs sqrt(50^2 + 20^2) = 53.85165 m; the ray from
// 4 m to 1 m is 2.5 m high halfway; the screen's nodes reach 37.13907 m on
// either side of the first leg (4000/107.7033).
TEST_F(Niveau, ReflecterendScherm) {
  ASSERT_TRUE(Model("m1_reflectie.inp"));
  Reken(1);
  const auto& p = indus_mod::padi[2];
  EXPECT_NEAR(p.xr, 1050.01, 1e-5);
  EXPECT_NEAR(p.yr, 1020.01, 1e-5);
  EXPECT_NEAR(p.d1, 53.85165f, kTol);
  EXPECT_NEAR(p.d2, 53.85165f, kTol);
  EXPECT_NEAR(p.zstr, 2.5f, kTol);
  EXPECT_EQ(p.ztop, 0.0f);
  EXPECT_NEAR(p.breed, 74.27814f, kTol);
  EXPECT_EQ(p.isoort, 2);
  EXPECT_EQ(p.iobj, 1);
  EXPECT_EQ(p.ispec, 80);
  EXPECT_EQ(indus_mod::lrfl[2], 1);
  EXPECT_NEAR(indus_mod::br[1].li, 63.52043f, kTol);
}

// Source measure 3 dB lowers group 2 by 3 dB; the operating state +3 dB
// raises every qsniv contribution by 3 dB. The per-source values follow the
// pass without the measure.
TEST_F(Niveau, BronmaatregelEnToestand) {
  ASSERT_TRUE(Model("m1_maatregel.inp"));
  Reken(1);
  EXPECT_NEAR(ssniv[Rij(2, kDag)][10], 55.76442f, kTol);
  EXPECT_NEAR(ssniv[Rij(4, kDag)][10], 58.76442f, kTol);
  EXPECT_NEAR(qsniv[Rij(2, kDag)][10], 58.76442f, kTol);
  EXPECT_NEAR(qsniv[Rij(4, kDag)][10], 61.76442f, kTol);
  EXPECT_NEAR(indus_mod::rbniv[1][kDag], 58.76442f, kTol);
  EXPECT_NEAR(indus_mod::br[1].li, 61.26554f, kTol);
}

// 30 dB per band: the source arrives below 0 dB; rbniv still gives its
// level and the meteo term stays 2.5 dB.
TEST_F(Niveau, ZwakkeBron) {
  ASSERT_TRUE(Model("m1_zwak.inp"));
  Reken(1);
  EXPECT_NEAR(indus_mod::rbniv[1][kDag], -11.23559f, kTol);
  EXPECT_NEAR(indus_mod::br[1].cmgem, 2.50112f, kTol);
}


// Edge cases of the sum over sources on M1, each a change of the checked
// model before the level is computed: the day total of group 4, the
// source's total and its meteo term (-999, -999, 0 when it is skipped).
TEST_F(Niveau, RandgevallenBron) {
  struct Geval {
    const char* wat;
    void (*wijzig)();
    float dag, li, cmgem;
  };
  using namespace gkn_wri_mod;
  const Geval gevallen[] = {
      // The plan distance is exactly 100 m: computed at the limit 100,
      // skipped at 99.99 (strictly greater skips).
      {"limit 100", [] { var.dmaxbr = 100.0f; }, 58.76442f, 61.26554f, 2.50113f},
      {"limit 99.99", [] { var.dmaxbr = 99.99f; }, -999.0f, -999.0f, 0.0f},
      // No share in any computed period.
      {"zero shares", [] { bronn[1].bduur.Vul(-999.0f); }, -999.0f, -999.0f, 0.0f},
      // Sector facing away from the point (180 degrees): 360 and 359.99 are
      // within 0.02 of a full circle and never tested; 359.9 is, and the
      // point at 0 degrees lies outside [0.05, 359.95).
      {"opening 360", [] { dlbron[1].ri = 180.0, dlbron[1].hk = 360.0; }, 58.76442f, 61.26554f, 2.50113f},
      {"opening 359.99", [] { dlbron[1].ri = 180.0, dlbron[1].hk = 359.99; }, 58.76442f, 61.26554f, 2.50113f},
      {"opening 359.9", [] { dlbron[1].ri = 180.0, dlbron[1].hk = 359.9; }, -999.0f, -999.0f, 0.0f},
      // The same sector facing the point.
      {"opening 359.9 facing", [] { dlbron[1].hk = 359.9; }, 58.76442f, 61.26554f, 2.50113f},
      // Meteo off: the day level rises by the 2.501124 dB of M1 and the
      // source's meteo term is 0.
      {"meteo off", [] { var.isw[0] = false; }, 61.26554f, 61.26554f, 0.0f},
      // Operating state 0 or below: qsniv = ssniv (checked below).
      {"state -3", [] { btst[0].toeslag = -3.0f; }, 58.76442f, 61.26554f, 2.50113f},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    ASSERT_TRUE(Model("m1_hard.inp"));
    g.wijzig();
    Reken(1);
    EXPECT_NEAR(ssniv[Rij(4, kDag)][10], g.dag, kTol);
    EXPECT_NEAR(qsniv[Rij(4, kDag)][10], g.dag, kTol);
    EXPECT_NEAR(indus_mod::br[1].li, g.li, kTol);
    EXPECT_NEAR(indus_mod::br[1].cmgem, g.cmgem, kTol);
    if (g.li == -999.0f) {
      EXPECT_EQ(indus_mod::br[1].liband[1], -999.0f);
      EXPECT_EQ(indus_mod::rbniv[1][kDag], -999.0f);
      EXPECT_EQ(indus_mod::lprb[1][kDag], 0);
    }
  }
}

// The meteo term: 5 (1 - 10 (hs + hr) / r) with r the distance in space;
// hs + hr = 1 m at r = 100 m gives 4.5 dB; r no greater than 10 (hs + hr)
// gives 0.
TEST_F(Niveau, Meteoterm) {
  struct Geval {
    float hs, hr, cmeteo;
  };
  const Geval gevallen[] = {
      {0.5f, 0.5f, 4.5f},      // 5 (1 - 10/100)
      {1.0f, 4.0f, 2.501124f}, // M1
      {5.0f, 5.0f, 0.0f},      // 10 (hs + hr) = r
      {10.0f, 10.0f, 0.0f},    // r < 10 (hs + hr)
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.hs);
    ASSERT_TRUE(Model("m1_hard.inp"));
    gkn_wri_mod::bronn[1].hbron = g.hs;
    gkn_wri_mod::wnp[1].hgt[1] = g.hr;
    Reken(1);
    EXPECT_NEAR(indus_mod::ovd.cmeteo, g.cmeteo, kTol);
  }
}

// Bands of one sub-source (L_1 of M1 is the band less 44.99801 dB): -55 dB
// ends at -99.998 dB, at or below -99.99, and adds nothing; -54.9 dB ends
// at -99.898 dB and counts; a band without value adds nothing either.
TEST_F(Niveau, Onhoorbaar) {
  struct Geval {
    float lw1;
    float li1;
  };
  const Geval gevallen[] = {{-55.0f, -999.0f}, {-54.9f, -99.89801f}, {-999.0f, -999.0f}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.lw1);
    ASSERT_TRUE(Model("m1_hard.inp"));
    gkn_wri_mod::dlbron[1].spec[1] = g.lw1;
    Reken(1);
    EXPECT_NEAR(indus_mod::br[1].liband[1], g.li1, 1e-4f);
    EXPECT_NEAR(indus_mod::br[1].liband[2], 54.99699f, kTol);
  }
}

// A tank of 1 m reflects: the bands whose wavelength 340/f is 1 m or more
// (31.5 to 250 Hz) are dropped on that path, 500 Hz (0.68 m) and above stay.
TEST_F(Niveau, SmalleReflector) {
  ASSERT_TRUE(Model("m1_tank.inp"));
  Reken(1);
  ASSERT_EQ(indus_mod::lrfl[2], 1);
  EXPECT_EQ(indus_mod::padi[2].isoort, 3);
  EXPECT_EQ(indus_mod::padi[2].breed, 1.0f);
  // ovd holds the last path of the last pass and period.
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(indus_mod::ovd.lband[j], -999.0f) << "band " << j;
  for (int j = 5; j <= 9; ++j) EXPECT_GT(indus_mod::ovd.lband[j], 0.0f) << "band " << j;
}

// A receiver on the source: message 4015 with the source's node, every sum
// -999 and no per-source values for that source.
TEST_F(Niveau, PuntOpBron) {
  ASSERT_TRUE(Model("m1_hard.inp"));
  gkn_wri_mod::wnp[1].knp = gkn_wri_mod::bronn[1].knp;
  Reken(1);
  for (int r = 1; r <= 12; ++r)
    for (int v = 1; v <= 10; ++v) {
      EXPECT_EQ(ssniv[r][v], -999.0f);
      EXPECT_EQ(qsniv[r][v], -999.0f);
    }
  EXPECT_EQ(indus_mod::br[1].li, -999.0f);
  EXPECT_EQ(indus_mod::rbniv[1][kDag], -999.0f);
  int aantal = 0;
  for (const auto& m : gkn_wri_mod::err_mesg)
    if (m.nummer == 4015) aantal = m.aantal;
  EXPECT_EQ(aantal, 1);
  EXPECT_FALSE(gkn_wri_mod::swits.lfout);
}

// Sources generated from one mobile source: S1 (0, 0) and S2 (200, 0) lie
// 100 m from the receiver, S3 (150, 0) 50 m. The mobile source's period
// levels gather all its sources; its band levels and meteo term are those
// of its loudest source; between the equal S1 and S2 the first stays.
TEST_F(Niveau, MobieleBron) {
  struct Geval {
    std::vector<int> mobiel;
    int luidste;
  };
  const Geval gevallen[] = {{{1, 2, 3}, 3}, {{1, 2}, 1}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.luidste);
    ASSERT_TRUE(Model("m1_mobiel.inp"));
    gkn_wri_mod::nt_mobbr = 1;
    for (int k : g.mobiel) {
      auto& b = gkn_wri_mod::bronn[k];
      b.lmob = true, b.nr1 = 1, b.imob = 1;
    }
    Reken(1);
    const auto& br = indus_mod::br;
    EXPECT_NEAR(br[1].li, 61.26554f, kTol);
    EXPECT_EQ(br[1].li, br[2].li);
    EXPECT_GT(br[3].li, br[1].li + 5.0f);
    const auto& m = indus_mod::mobbr_uit[1];
    EXPECT_EQ(m.li, br[static_cast<std::size_t>(g.luidste)].li);
    EXPECT_EQ(m.cmgem, br[static_cast<std::size_t>(g.luidste)].cmgem);
    EXPECT_EQ(m.liband[9], br[static_cast<std::size_t>(g.luidste)].liband[9]);
    float e = 0.0f;
    for (int k : g.mobiel) e += std::pow(10.0f, indus_mod::rbniv[static_cast<std::size_t>(k)][kDag] / 10.0f);
    EXPECT_NEAR(m.lper[kDag], 10.0f * std::log10(e), 1e-4f);
    EXPECT_EQ(m.lper[kNacht], -999.0f);
  }
}

// Every thread keeps its own point, paths and sums: four threads computing
// the receiver of the model with the reflecting screen at once give the sums
// and per-source values of one thread, bit for bit.
TEST_F(Niveau, Threads) {
  ASSERT_TRUE(Model("m1_reflectie.inp"));
  struct Uitkomst {
    indus_mod::Niveausom ssniv, qsniv;
    indus_mod::Bron_uit br;
  };
  auto reken = [] {
    Reken(1);
    Uitkomst u{ssniv, qsniv, indus_mod::br[1]};
    dynar_mod::deallocate_geluidspad();
    return u;
  };
  const Uitkomst een = reken();
  std::vector<Uitkomst> uit(4);
  std::vector<std::thread> draden;
  for (auto& u : uit) draden.emplace_back([&u, &reken] { u = reken(); });
  for (auto& d : draden) d.join();
  for (const Uitkomst& u : uit) {
    EXPECT_EQ(std::memcmp(&u.ssniv, &een.ssniv, sizeof een.ssniv), 0);
    EXPECT_EQ(std::memcmp(&u.qsniv, &een.qsniv, sizeof een.qsniv), 0);
    EXPECT_EQ(std::memcmp(&u.br, &een.br, sizeof een.br), 0);
  }
  EXPECT_NEAR(een.ssniv[Rij(4, kDag)][10], 61.01929f, kTol);
}

}  // namespace
