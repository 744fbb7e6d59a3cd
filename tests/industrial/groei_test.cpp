/*
 * Checks the growth functions of the model tables: how far each table grows, which entries
 * survive, and what the capacity argument holds afterwards. The tests fill a table with values
 * that name their own index, grow it, and compare the new upper bound and the old entries. The
 * path store lives in dynar_mod and is shared by whoever uses it, so its test releases it before
 * and after. The other tests grow tables of their own. An absent table must stay absent and leave
 * its capacity as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"

namespace {

using namespace dynar_mod;

// Fills entry i with i, so that a test sees which entries kept their place.
template <class T, class Zet>
void Nummer(industrie::Tabel<T>& t, Zet zet) {
  // The table's own bounds are used because some tables here start at 0 and others at 1.
  for (std::int64_t i = t.Onder(); i <= t.Boven(); ++i) zet(t[i], static_cast<std::int32_t>(i));
}

// Three growths in a row by half of the current size: 1000 + 500 = 1500, 1500 + 750 = 2250, 2250 +
// 1125 = 3375. ntphz must follow the upper bound, as the next growth starts from it.
TEST(Groei, PadopslagVan1000Naar3375) {
  deallocate_geluidspad();
  ASSERT_TRUE(allocate_geluidspad());
  EXPECT_EQ(dstn.Onder(), 0);
  EXPECT_EQ(dstn.Boven(), 1000);
  EXPECT_EQ(ntphz, 1000);
  Nummer(dstn, [](Afst_hz& a, std::int32_t i) { a.nr_bd = i; });
  for (std::int32_t verwacht : {1500, 2250, 3375}) {
    ASSERT_TRUE(reallocate_afst_hz(dstn, ntphz));
    EXPECT_EQ(ntphz, verwacht);
    EXPECT_EQ(dstn.Boven(), verwacht);
  }
  // Compared after the last growth, so an entry lost in one of the three copies shows up. ASSERT
  // stops at the first difference instead of reporting up to a thousand.
  for (int i = 1; i <= 1000; ++i) ASSERT_EQ(dstn[i].nr_bd, i);
  deallocate_geluidspad();
  EXPECT_FALSE(dstn.Bestaat());
}

// One growth: the old range, the extra room asked for on top of the growth, and the upper bound
// that must result. The reported capacity, where there is one, must equal that bound too.
struct Geval {
  const char* naam;
  std::int64_t onder, boven;  // old range
  std::int32_t ruimte;
  std::int64_t verwachtBoven;
};

// The expected bound is the number of entries plus a third, rounded down, plus the extra room.
// Range 0..132 has 133 entries: 133 + 44 + 10 = 187. The bound rises by at least one: 1..1 gives 1
// + 0 + 0 = 1, which becomes 2.
TEST(Groei, KnopenEnBronnenEenDerdePlusRuimte) {
  const Geval gevallen[] = {
      {"cord 0..132 + 10", 0, 132, 10, 187},
      {"cord 0..0 + 0", 0, 0, 0, 1},
      {"cord 0..2 + 0", 0, 2, 0, 4},
      {"bronn 1..30 + 5", 1, 30, 5, 45},
      {"bronn 1..1 + 0", 1, 1, 0, 2},
  };
  for (const Geval& g : gevallen) {
    std::int32_t capaciteit = -1;
    // The lower bound chooses the table: node tables start at 0, source tables at 1.
    if (g.onder == 0) {
      Tabel<Coordn> t;
      ASSERT_TRUE(t.Maak(g.onder, g.boven));
      Nummer(t, [](Coordn& c, std::int32_t i) { c.ix = i; });
      ASSERT_TRUE(reallocate_cord(t, g.ruimte, capaciteit)) << g.naam;
      EXPECT_EQ(t.Onder(), 0) << g.naam;
      EXPECT_EQ(t.Boven(), g.verwachtBoven) << g.naam;
      for (std::int64_t i = 0; i <= g.boven; ++i) EXPECT_EQ(t[i].ix, i) << g.naam;
    } else {
      Tabel<Bron_gg1> t;
      ASSERT_TRUE(t.Maak(g.onder, g.boven));
      // The old entries get a nonzero imob and nr, so that the zeros expected in the new entries
      // cannot come from copied ones.
      Nummer(t, [](Bron_gg1& b, std::int32_t i) {
        b.knp = i;
        b.imob = 7;
        b.nr = 8;
      });
      ASSERT_TRUE(reallocate_bronn(t, g.ruimte, capaciteit)) << g.naam;
      EXPECT_EQ(t.Boven(), g.verwachtBoven) << g.naam;
      for (std::int64_t i = 1; i <= g.boven; ++i) EXPECT_EQ(t[i].knp, i) << g.naam;
      for (std::int64_t i = g.boven + 1; i <= t.Boven(); ++i) {
        EXPECT_EQ(t[i].imob, 0) << g.naam;
        EXPECT_EQ(t[i].nr, 0) << g.naam;
      }
    }
    EXPECT_EQ(capaciteit, g.verwachtBoven) << g.naam;
  }
}

// The expected bound is the old one plus half, rounded down, plus the extra room: 10 + 5 + 7 = 22.
// A table of one entry has no half to add and still grows to 2.
TEST(Groei, GebiedenEnVlaggenDeHelftErbij) {
  const Geval gevallen[] = {
      {"wyk 1..10", 1, 10, 0, 15},      {"wyk 1..1", 1, 1, 0, 2},
      {"vlaggen 1..10 + 0", 1, 10, 0, 15}, {"vlaggen 1..10 + 7", 1, 10, 7, 22},
      {"vlaggen 1..1 + 0", 1, 1, 0, 2},
  };
  for (const Geval& g : gevallen) {
    // The start of the name chooses the function under test, so a renamed case may end up in the
    // other branch.
    if (std::string_view(g.naam).starts_with("wyk")) {
      Tabel<Wykgrens> t;
      ASSERT_TRUE(t.Maak(g.onder, g.boven));
      Nummer(t, [](Wykgrens& w, std::int32_t i) { w.nrket = i; });
      // Starts at 0 on purpose of the check: the result 15 for 1..10 follows from the table's
      // range and not from this count.
      std::int32_t capaciteit = 0;
      ASSERT_TRUE(reallocate_wyk(t, capaciteit));
      EXPECT_EQ(capaciteit, g.verwachtBoven) << g.naam;
      EXPECT_EQ(t.Boven(), g.verwachtBoven) << g.naam;
      for (std::int64_t i = 1; i <= g.boven; ++i) EXPECT_EQ(t[i].nrket, i) << g.naam;
    } else {
      Tabel<bool> t;
      ASSERT_TRUE(t.Maak(g.onder, g.boven));
      // Only the last old flag is set, the one that a copy of one entry too few would lose.
      t[g.boven] = true;
      ASSERT_TRUE(reallocate_logical(t, g.ruimte));
      EXPECT_EQ(t.Boven(), g.verwachtBoven) << g.naam;
      EXPECT_TRUE(t[g.boven]) << g.naam;
    }
  }
}

TEST(Groei, BebouwingEnAbsorptiegebieden) {
  Tabel<Bebouwing> b;
  ASSERT_TRUE(b.Maak(1, 10));
  b[10].nrket = 3;
  std::int32_t ntb = 10;
  ASSERT_TRUE(reallocate_beb(b, ntb));
  EXPECT_EQ(ntb, 15);
  EXPECT_EQ(b[10].nrket, 3);

  // The absorption areas grow from their capacity count, not the table.
  struct AgbGeval {
    std::int64_t boven;
    std::int32_t capaciteit, verwacht;
  };
  // Half is added to the count, 4 + 2 = 6, but the result is at least one past the table's own
  // bound. With count 2 and a table of 6, 2 + 1 = 3 would cut off entries, so 7 is expected.
  for (const AgbGeval& g : {AgbGeval{4, 4, 6}, AgbGeval{1, 0, 2}, AgbGeval{1, 1, 2}, AgbGeval{6, 2, 7}}) {
    Tabel<Absorptiegebied> t;
    ASSERT_TRUE(t.Maak(1, g.boven));
    t[g.boven].iperc = 55;
    std::int32_t capaciteit = g.capaciteit;
    ASSERT_TRUE(reallocate_agb(t, capaciteit));
    EXPECT_EQ(capaciteit, g.verwacht) << g.boven << "/" << g.capaciteit;
    EXPECT_EQ(t.Boven(), g.verwacht);
    EXPECT_EQ(t[g.boven].iperc, 55);
  }
}

// Only the second dimension grows, 10, 15, 22 (22.5 rounded down), 33. Each cell holds 100 * i +
// j, which no other cell has, so a value moved to another pair of indices is noticed. New cells
// must be zero.
TEST(Groei, GeheleGetallenTabellen) {
  Tabel2<std::int32_t> t;
  ASSERT_TRUE(t.Maak(1, 3, 0, 10));
  for (int i = 1; i <= 3; ++i)
    for (int j = 0; j <= 10; ++j) t(i, j) = 100 * i + j;
  std::int32_t ns = 10;
  for (std::int32_t verwacht : {15, 22, 33}) {
    ASSERT_TRUE(reallocate_integer_2d(t, ns));
    EXPECT_EQ(ns, verwacht);
    EXPECT_EQ(t.Boven2(), verwacht);
    EXPECT_EQ(t.Boven1(), 3);
  }
  for (int i = 1; i <= 3; ++i) {
    for (int j = 0; j <= 10; ++j) EXPECT_EQ(t(i, j), 100 * i + j);
    for (int j = 11; j <= 33; ++j) EXPECT_EQ(t(i, j), 0);
  }

  Tabel<std::int32_t> r;
  ASSERT_TRUE(r.Maak(0, 10));
  r[10] = 4;
  std::int32_t c = 10;
  ASSERT_TRUE(reallocate_integer(r, c));
  EXPECT_EQ(c, 15);
  EXPECT_EQ(r[10], 4);
  EXPECT_EQ(r[15], 0);
}

// Growing a table that was never made is refused with false; the capacity of 12 must not change,
// or it would promise room that is not there.
TEST(Groei, AfwezigeTabelBlijftAfwezig) {
  Tabel<Wykgrens> w;
  std::int32_t capaciteit = 12;
  EXPECT_FALSE(reallocate_wyk(w, capaciteit));
  EXPECT_FALSE(w.Bestaat());
  EXPECT_EQ(capaciteit, 12);
  Tabel2<std::int32_t> t;
  EXPECT_FALSE(reallocate_integer_2d(t, capaciteit));
  EXPECT_EQ(capaciteit, 12);
}

}  // namespace
