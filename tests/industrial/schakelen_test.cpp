// Chaining of segments into lines and closed outlines: links, numbering,
// zero-length segments, branch warnings, closing segments, lists and the
// outline checks of the area kinds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/prep/prepare/schakl_g.h"
#include "tests/bestand_hulp.h"
#include "tests/industrial/invoer_hulp.h"
#include "tests/industrial/meldingen_hulp.h"

namespace {

using namespace gkn_wri_mod;
using namespace dynar_mod;
using industrie::Tabel;
using testhulp::Tot;

using meldingtest::Meldingsregel;
using meldingtest::Sectieregels;

class Schakelen : public ::testing::Test {
 protected:
  void SetUp() override {
    invoertest::VrijAlleTabellen();
    invoertest::NieuweRun();
    ntknp = 60;
    ASSERT_TRUE(cord.Maak(0, ntknp));
  }
  void TearDown() override { invoertest::VrijAlleTabellen(); }

  // Node k at (x, y) in centimetres, defined, at height z.
  static void Knoop(int k, int ix, int iy, float z = 0.0f) {
    cord[k].ix = ix;
    cord[k].iy = iy;
    cord[k].z = z;
    cord[k].ldef = true;
  }
  // A square A B C D of 10 m from nodes a..a+3, corner A at (x, 0) m.
  static void Vierkant(int a, int x = 0) {
    Knoop(a, x * 100, 0);
    Knoop(a + 1, x * 100, 1000);
    Knoop(a + 2, x * 100 + 1000, 1000);
    Knoop(a + 3, x * 100 + 1000, 0);
  }

  struct Seg {
    int k1, k2;
    std::string kenmerk;
    bool actief = true;
  };
  // A segment table sized to its entries, so that a closing segment makes
  // it grow.
  template <class T>
  static void Vul(Tabel<T>& tabel, Tabel<bool>& vlag, std::int32_t& n, std::int32_t& capaciteit,
                  const std::vector<Seg>& segmenten) {
    n = static_cast<std::int32_t>(segmenten.size());
    capaciteit = n;
    ASSERT_TRUE(tabel.Maak(1, n) && vlag.Maak(1, n));
    for (std::int32_t i = 1; i <= n; ++i) {
      const Seg& s = segmenten[static_cast<std::size_t>(i - 1)];
      tabel[i].knp[1] = s.k1;
      tabel[i].knp[2] = s.k2;
      tabel[i].kenmerk = s.kenmerk;
      vlag[i] = s.actief;
    }
  }
  static std::vector<int> Rij(const industrie::Tabel2<std::int32_t>& lijst, int g) {
    std::vector<int> r;
    for (int j = 1; j <= lijst(g, 0); ++j) r.push_back(lijst(g, j));
    return r;
  }
  static std::vector<int> Ketens(const Tabel<Kseg>& k, int n) {
    std::vector<int> r;
    for (int i = 1; i <= n; ++i) r.push_back(k[i].keten);
    return r;
  }
};

// schakl_g itself on a work table: links by node number within a positive
// group, by coincidence within 0.02 m in a group of 0 or less.
TEST_F(Schakelen, KoppelingenEnNummering) {
  Vierkant(1);
  Knoop(5, 1, 1000);  // 1 cm from B: the same point
  Knoop(6, 2, 0);     // 2 cm from A: another point
  struct Geval {
    const char* naam;
    std::vector<std::vector<int>> segmenten;  // k1, k2, group
    std::vector<int> ketens;
    std::int32_t nketen;
    std::vector<std::vector<int>> buren;
  };
  const std::vector<Geval> gevallen = {
      // One record A B C D: consecutive segments linked end to end.
      {"record", {{1, 2, 7}, {2, 3, 7}, {3, 4, 7}}, {1, 1, 1}, 1, {{0, 2}, {1, 3}, {2, 0}}},
      // The same group in records that do not follow each other: apart.
      {"gescheiden", {{1, 2, 7}, {2, 3, 8}, {3, 4, 7}}, {1, 2, 3}, 3, {{0, 0}, {0, 0}, {0, 0}}},
      // Blank identifiers in any order: C-D, A-B, D-A, B'-C with B' 1 cm
      // from B; A and the node 2 cm away stay apart.
      {"blanco", {{3, 4, 0}, {1, 2, 0}, {4, 1, 0}, {5, 3, 0}, {6, 3, 0}}, {1, 1, 1, 1, 2}, 2,
       {{-1, 3}, {3, 4}, {1, 2}, {2, -1}, {0, -1}}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Tabel<Kseg> k;
    const int n = static_cast<int>(g.segmenten.size());
    ASSERT_TRUE(k.Maak(1, n));
    for (int i = 1; i <= n; ++i) {
      k[i].knp[1] = g.segmenten[i - 1][0];
      k[i].knp[2] = g.segmenten[i - 1][1];
      k[i].igrp = g.segmenten[i - 1][2];
      k[i].lakt = true;
    }
    std::int32_t nketen = -1;
    schakl_g(n, nketen, k, kSoortAbsorptie);
    EXPECT_EQ(nketen, g.nketen);
    EXPECT_EQ(Ketens(k, n), g.ketens);
    for (int i = 1; i <= n; ++i) {
      EXPECT_EQ(k[i].nb[1], g.buren[i - 1][0]) << i;
      EXPECT_EQ(k[i].nb[2], g.buren[i - 1][1]) << i;
    }
  }
}

// A zero-length segment inside an outline (one record, consecutive
// segments): its neighbours are joined directly (the neighbour's end takes
// the far node), and it becomes a chain of its own, the last number.
TEST_F(Schakelen, NulLengteWordtUitgesneden) {
  Vierkant(1);
  Knoop(5, 1, 1000);  // B', 1 cm from B
  Tabel<Kseg> k;
  ASSERT_TRUE(k.Maak(1, 4));
  const int seg[4][2] = {{1, 2}, {2, 5}, {5, 3}, {3, 1}};
  for (int i = 1; i <= 4; ++i) {
    k[i].knp[1] = seg[i - 1][0];
    k[i].knp[2] = seg[i - 1][1];
    k[i].igrp = 3;
    k[i].lakt = true;
  }
  std::int32_t nketen = 0;
  schakl_g(4, nketen, k, kSoortAbsorptie);
  EXPECT_EQ(nketen, 2);
  EXPECT_EQ(Ketens(k, 4), (std::vector<int>{1, 2, 1, 1}));
  EXPECT_EQ(k[4].nb[2], 0);  // no link around: consecutive records only
  EXPECT_FALSE(k[2].lakt);
  EXPECT_EQ(k[2].nb[1], 0);
  EXPECT_EQ(k[2].nb[2], 0);
  // A-B's end 2 now reaches B' and links to B'-C, and back.
  EXPECT_EQ(k[1].knp[2], 5);
  EXPECT_EQ(k[1].nb[2], 3);
  EXPECT_EQ(k[3].nb[1], 1);
}

// Two zero-length segments in a row (B, B', B'' within 1 cm): both are cut
// out, in order, and the neighbour ends at the last node.
TEST_F(Schakelen, TweeNulLengtesAchterElkaar) {
  Vierkant(1);
  Knoop(5, 1, 1000);
  Knoop(6, 0, 1001);
  Tabel<Kseg> k;
  ASSERT_TRUE(k.Maak(1, 4));
  const int seg[4][2] = {{1, 2}, {2, 5}, {5, 6}, {6, 3}};
  for (int i = 1; i <= 4; ++i) {
    k[i].knp[1] = seg[i - 1][0];
    k[i].knp[2] = seg[i - 1][1];
    k[i].igrp = 4;
    k[i].lakt = true;
  }
  std::int32_t nketen = 0;
  schakl_g(4, nketen, k, kSoortAbsorptie);
  EXPECT_EQ(nketen, 3);
  EXPECT_EQ(Ketens(k, 4), (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(k[1].knp[2], 6);
  EXPECT_EQ(k[1].nb[2], 4);
  EXPECT_EQ(k[4].nb[1], 1);
  EXPECT_FALSE(k[2].lakt || k[3].lakt);
}

// An area as one record A B C D gets the closing segment D -> A, listed
// last; given as A B C D A it gets none.
TEST_F(Schakelen, SluitsegmentAchteraan) {
  Vierkant(1);
  struct Geval {
    std::vector<Seg> segmenten;
    std::int32_t perc4;  // the closing segment copies its template, C-D
  };
  const std::vector<Geval> gevallen = {
      {{{1, 2, "12"}, {2, 3, "12"}, {3, 4, "12"}}, 40},
      {{{1, 2, "12"}, {2, 3, "12"}, {3, 4, "12"}, {4, 1, "12"}}, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.segmenten.size());
    invoertest::VrijAlleTabellen();
    invoertest::NieuweRun();
    ASSERT_TRUE(cord.Maak(0, ntknp));
    Vierkant(1);
    Vul(agb, lagb, ntalag, ntagb, g.segmenten);
    agb[1].iperc = 40;
    agb[3].iperc = 40;
    schkla();
    EXPECT_FALSE(swits.lfout);
    EXPECT_EQ(nt_agb, 1);
    EXPECT_EQ(ntalag, 4);
    EXPECT_EQ(ns_agb, 4);
    EXPECT_EQ(Rij(polygon_agb, 1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(agb[4].iperc, g.perc4);
    EXPECT_EQ(agb[4].knp[1], 4);
    EXPECT_EQ(agb[4].knp[2], 1);
    EXPECT_EQ(agb[4].nrket, 1);
    EXPECT_TRUE(lagb[4]);
    EXPECT_EQ(agb[4].kenmerk, "12");
  }
}

// Two records of one area with a record of another area between them: two
// outlines of the one area, each closed on itself.
TEST_F(Schakelen, GescheidenRecordsTweeOmtrekken) {
  Vierkant(1);
  Vierkant(5, 20);
  Vul(agb, lagb, ntalag, ntagb,
      {{1, 2, "1"}, {2, 3, "1"}, {5, 6, "2"}, {6, 7, "2"}, {7, 8, "2"}, {8, 5, "2"}, {3, 4, "1"}, {4, 1, "1"}});
  schkla();
  EXPECT_EQ(nt_agb, 3);
  EXPECT_EQ(ntalag, 10);
  EXPECT_EQ(Rij(polygon_agb, 1), (std::vector<int>{1, 2, 9}));
  EXPECT_EQ(Rij(polygon_agb, 2), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(Rij(polygon_agb, 3), (std::vector<int>{7, 8, 10}));
  EXPECT_EQ(agb[9].knp[1], 3);
  EXPECT_EQ(agb[9].knp[2], 1);
  EXPECT_EQ(agb[10].knp[1], 1);
  EXPECT_EQ(agb[10].knp[2], 3);
}

// A-B, B-C, C-D, D-A and A-E with blank identifiers: one branch warning
// (object 1, group 0 as ten digits); A-E becomes an outline of its own and
// is switched off; A B C D is closed already. A single loose segment is
// switched off without a message.
TEST_F(Schakelen, TakEnLosSegment) {
  Vierkant(1);
  Knoop(5, -500, -500);
  Knoop(6, 5000, 5000);
  Knoop(7, 6000, 5000);
  Vul(beb, lbeb, ntalbb, ntbeb, {{1, 2, ""}, {2, 3, ""}, {3, 4, ""}, {4, 1, ""}, {1, 5, ""}, {6, 7, "9"}});
  schklbb();
  EXPECT_FALSE(swits.lfout);
  EXPECT_EQ(nt_beb, 3);
  EXPECT_EQ(ntalbb, 6);
  EXPECT_EQ(Rij(polygon_beb, 1), (std::vector<int>{1, 2, 3, 4}));
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(lbeb[i]) << i;
  EXPECT_FALSE(lbeb[5]);
  EXPECT_FALSE(lbeb[6]);
  const std::vector<std::string> verwacht = {
      Meldingsregel(6, 2025, "Punten polygon te dicht opeen. Afgekeurd", "bebouwing", "     1", "0000000000")};
  EXPECT_EQ(Sectieregels(), verwacht);
}

// Three facade segments from one corner in a pool of negative group: the
// first branch is reported with the group as ten asterisks, the second, of
// the same group, not. A pool of group -1 reports none: the group of the
// previous branch starts as -1.
TEST_F(Schakelen, TakInNegatieveGroep) {
  struct Geval {
    std::string groep;
    std::vector<std::string> meldingen;
  };
  const std::vector<Geval> gevallen = {
      {"-5", {Meldingsregel(6, 2025, "Punten polygon te dicht opeen. Afgekeurd", "bebouwing", "     1", "**********")}},
      {"-1", {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.groep);
    invoertest::VrijAlleTabellen();
    invoertest::NieuweRun();
    ASSERT_TRUE(cord.Maak(0, ntknp));
    Vierkant(1);
    Vul(beb, lbeb, ntalbb, ntbeb, {{1, 2, g.groep}, {1, 3, g.groep}, {1, 4, g.groep}});
    schklbb();
    EXPECT_EQ(Sectieregels(), g.meldingen);
  }
}

// A zero-length segment of an area becomes an outline of one segment,
// which is switched off; the area stays closed.
TEST_F(Schakelen, NulLengteInGebiedUitgeschakeld) {
  Vierkant(1);
  Knoop(5, 1, 1000);
  Vul(agb, lagb, ntalag, ntagb, {{1, 2, "3"}, {2, 5, "3"}, {5, 3, "3"}, {3, 4, "3"}, {4, 1, "3"}});
  schkla();
  EXPECT_EQ(nt_agb, 2);
  EXPECT_EQ(ntalag, 5);
  EXPECT_FALSE(lagb[2]);
  EXPECT_EQ(agb[1].knp[2], 5);
  EXPECT_EQ(Rij(polygon_agb, 1), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(Rij(polygon_agb, 2), (std::vector<int>{2}));
  EXPECT_EQ(Sectieregels(), std::vector<std::string>{});
}

// District values: two records of one district with different house
// attenuation give 2514 about the first differing segment; a second
// district value gives 2516.
TEST_F(Schakelen, WijkwaardenVerschillen) {
  Vierkant(1);
  Vul(wyk, lwyk, ntalwk, ntwyk, {{1, 2, "5"}, {2, 3, "5"}, {3, 4, "5"}, {4, 1, "5"}});
  for (int i = 1; i <= 4; ++i) {
    wyk[i].dhuis = i <= 2 ? 4.0f : 6.0f;
    wyk[i].dvrij = 9999.0f;
  }
  wyk[3].kenmerk = "5";
  wyk[4].dvrij = 100.0f;
  schklw();
  EXPECT_TRUE(swits.lfout);
  const std::vector<std::string> verwacht = {
      Meldingsregel(2, 2514, "kenmerken van woonwijk niet consistent", "woonwijk", "     1", "5"),
      Meldingsregel(2, 2516, "vrije weglengte van woonwijk niet consistent", "gevel woonwijk", "     1", "5"),
  };
  EXPECT_EQ(Sectieregels(), verwacht);
}

// A terrain of three segments from one corner (A-B, A-C, A-D in one
// record: each link overwrites the previous one) has three free ends, a
// shape error; the open terrain after it is neither checked nor closed.
TEST_F(Schakelen, TerreinVormfoutStopt) {
  Vierkant(1);
  Vierkant(5, 20);
  Vul(fter, lter, ntaltr, ntftr, {{1, 2, "1"}, {1, 3, "1"}, {1, 4, "1"}, {5, 6, "2"}, {6, 7, "2"}});
  schklt();
  EXPECT_TRUE(swits.lfout);
  EXPECT_EQ(nt_ter, 2);
  EXPECT_EQ(ntaltr, 5);
  const std::vector<std::string> verwacht = {
      Meldingsregel(2, 2463, "controleer vorm/grenslijnen fabrieksterrein", "fabrieksterrein", "     1", "1")};
  EXPECT_EQ(Sectieregels(), verwacht);
}

}  // namespace
