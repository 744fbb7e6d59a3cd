/*
 * Runs tables of text and expected values through two styles of number reading, and of numbers
 * through four ways of rounding. Reading an item cannot report failure: text that is no number or
 * does not fit simply gives 0. Reading a fixed column returns success apart from the value, so a
 * blank field (0, accepted) differs from a faulty one (refused). Each case stands alone, and a
 * failing row prints its input.
 */
#include "platform/afronding.h"
#include "platform/getallen.h"

#include <gtest/gtest.h>

using namespace platform;

// The whole item must be an integer after trimming blanks and tabs: "1.5" gives 0, not 1, and a
// value beyond 32 bits gives 0 instead of the nearest limit.
TEST(Items, GeheleGetallen) {
  struct Geval {
    const char* item;
    std::int32_t verwacht;
  };
  const Geval gevallen[] = {
      {" 12 ", 12}, {"", 0}, {"1.5", 0}, {"abc", 0}, {"+7", 7}, {"-3", -3},
      {"$1A", 0}, {"0x10", 0}, {"99999999999", 0}, {"\t5\t", 5},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(ItemAlsInteger(g.item), g.verwacht) << g.item;
}

TEST(Items, ReeleGetallen) {
  struct Geval {
    const char* item;
    double verwacht;
  };
  const Geval gevallen[] = {
      {" 1.25 ", 1.25}, {"1e3", 1000}, {"1,5", 0}, {"inf", 0}, {"nan", 0}, {"0x10", 0},
      {"", 0}, {".5", 0.5}, {"-2.", -2}, {"+4.5E-1", 0.45}, {"1e999", 0}, {"1e", 0},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(ItemAlsFloat(g.item), g.verwacht) << g.item;
}

// Too large for single precision: from 3.4028236e38 on (the largest single
// rounded up); too small or no number at all fits, as it reads as 0.
TEST(Items, PastInSingle) {
  struct Geval {
    const char* item;
    bool past;
  };
  // Mantissa and exponent count together: "1000e-3" is just 1, and a long row of leading zeros can
  // offset e40 but not e86. An exponent too long for an int must still come out as too large.
  const Geval gevallen[] = {
      {"3.4e38", true},    {"3.4028235e38", true}, {"3.5e38", false},      {"-1e300", false},
      {" 1e999 ", false},  {"1e-300", true},       {"-1e-999", true},      {"340282350000000000000000000000000000000.1", true},
      {"3402823700000000000000000000000000000000", false}, {"0.0000000000000000000000000000000000000000000001e86", false},
      {"0.0000000000000000000000000000000000000000000001e40", true}, {"1000e-3", true}, {"", true},
      {"abc", true},       {"inf", true},          {"+1e39", false},       {"1e99999999999", false},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(ItemPastInSingle(g.item), g.past) << g.item;
}

// A blank item equals nothing, not even 0, whereas "x" does equal 0.
TEST(Items, Vlaggen) {
  struct Geval {
    const char* item;
    std::int32_t waarde;
    bool verwacht;
  };
  const Geval gevallen[] = {
      {"1 ", 1, false},  // trailing blanks make the conversion fail
      {" 1", 1, true},   // leading blanks are accepted
      {"1", 1, true},    {"", 1, false}, {"  ", 0, false}, {"0", 1, false},
      {"2", 2, true},    {"x", 0, true},  // no number reads as 0
  };
  for (const Geval& g : gevallen) EXPECT_EQ(ItemGelijkAan(g.item, g.waarde), g.verwacht) << '"' << g.item << '"';
}

// The d implied decimals apply only without a decimal point, and before the exponent: "15E1" with
// d = 1 is 1.5 * 10 = 15. Blanks inside the field drop out, and "1.0+3" has an exponent without a
// letter.
TEST(VasteKolommen, Reeel) {
  struct Geval {
    const char* veld;
    int d;
    double verwacht;
  };
  const Geval gevallen[] = {
      {"  1234", 4, 0.1234},  // implied decimals
      {"  12.5", 4, 12.5},    {"      ", 2, 0},     {" 1 2 3", 0, 123},
      {"1.5E2", 2, 150},      {"15E1", 1, 15},      {"-2.5D-1", 1, -0.25},
      {"1.0+3", 1, 1000},     {"  -12", 1, -1.2},   {"  1.234", 3, 1.234},
      {"1E-400", 2, 0},       {"-25E-999", 0, 0},   {"  1", 999, 0},  // too small for a double
  };
  for (const Geval& g : gevallen) {
    // Starts at -1 so that an expected 0 proves the field was really stored.
    double v = -1;
    EXPECT_TRUE(LeesFwd(g.veld, g.d, v)) << g.veld;
    EXPECT_EQ(v, g.verwacht) << g.veld;
  }
  float f = 0;
  EXPECT_TRUE(LeesFwd(" 0.1", 1, f));
  EXPECT_EQ(f, 0.1f);
  EXPECT_TRUE(LeesFwd("1.E-50", 2, f));  // too small for a float
  EXPECT_EQ(f, 0.0f);
  EXPECT_FALSE(LeesFwd("1.E39", 2, f));  // too large for a float
}

TEST(VasteKolommen, Leesfouten) {
  // Overflow is judged on the final value: "1000.E306" is 1e309, too large although 306 alone
  // would fit.
  const char* fouten[] = {"  NaN ", "Inf", "abc", "1.2.3", "1E", "--1", "1E1234567", "1.E309", "1000.E306"};
  for (const char* veld : fouten) {
    double v = 0;
    EXPECT_FALSE(LeesFwd(veld, 2, v)) << veld;
  }
  std::int32_t i = 0;
  EXPECT_FALSE(LeesIw("4.2", i));
  EXPECT_FALSE(LeesIw("99999999999", i));
  EXPECT_FALSE(LeesIw("1a", i));
}

TEST(VasteKolommen, Geheel) {
  std::int32_t i = -1;
  EXPECT_TRUE(LeesIw("  42", i));
  EXPECT_EQ(i, 42);
  EXPECT_TRUE(LeesIw("    ", i));
  EXPECT_EQ(i, 0);
  EXPECT_TRUE(LeesIw(" -4 2", i));
  EXPECT_EQ(i, -42);
}

TEST(Afronding, VierRegels) {
  struct Geval {
    double x;
    std::int64_t even, kap, plushalf, vannul;
  };
  // At -2.7 adding a half gives -2.2, cut towards zero to -2, where both true roundings give -3.
  // For 0.49999999999999994 the sum itself rounds up to 1.
  const Geval gevallen[] = {
      {2.5, 2, 2, 3, 3},     {3.5, 4, 3, 4, 4},     {-2.5, -2, -2, -2, -3},
      {-2.7, -3, -2, -2, -3}, {0.49999999999999994, 0, 0, 1, 0}, {1.5, 2, 1, 2, 2},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(RondEven(g.x), g.even) << g.x;
    EXPECT_EQ(KapAf(g.x), g.kap) << g.x;
    EXPECT_EQ(PlusHalfKapAf(g.x), g.plushalf) << g.x;
    EXPECT_EQ(RondVanNulAf(g.x), g.vannul) << g.x;
  }
  // The sum is formed in the precision of the argument: in double it stays
  // below 1, in single precision it rounds up to 1.
  EXPECT_EQ(PlusHalfKapAf(static_cast<double>(0.49999997f)), 0);
  EXPECT_EQ(PlusHalfKapAf(0.49999997f), 1);
}
