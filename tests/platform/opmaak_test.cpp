#include "platform/opmaak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

using platform::Formatteer;
using platform::FortranOpmaak;
using platform::KleineLetters;
using platform::VastGetal;

TEST(VastGetal, RondtExacteWaardeAfMetHalveVanNulAf) {
  struct Geval {
    double waarde;
    int decimalen;
    const char* verwacht;
  };
  const Geval gevallen[] = {
      {0.125, 2, "0.13"},     // exact tie: away from zero
      {-0.125, 2, "-0.13"},   //
      {0.375, 2, "0.38"},     //
      {2.5, 0, "3"},          //
      {-2.5, 0, "-3"},        //
      {9.5, 0, "10"},         // carry into a new digit
      {0.15, 1, "0.1"},       // 0.1499999999999999944... is no tie
      {1.005, 2, "1.00"},     // 1.00499999999999989...
      {99.95, 1, "100.0"},    // 99.9500000000000028...
      {-0.001, 2, "0.00"},    // no "-0.00"
      {-0.0, 1, "0.0"},       //
      {1234.5678, 2, "1234.57"},
      {1e20, 1, "100000000000000000000.0"},
      {-999.0, 2, "-999.00"},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(VastGetal(g.waarde, g.decimalen), g.verwacht) << g.waarde;
}

// The C library writes the exact binary value correctly rounded to nearest;
// where that is unique (no exact tie, which the table above covers) both
// must agree, but for the minus sign of a value that rounds to zero. Random
// bit patterns, values in the range of levels and distances, and singles
// widened, as the cores hand them over, with 0 to 12 decimals.
TEST(VastGetal, ZoalsDeCBibliotheek) {
  std::mt19937_64 toeval(20261218);
  std::uniform_real_distribution<double> bereik(-2000.0, 2000.0);
  char verwacht[1200], lang[1200];
  for (int k = 0; k < 300000; ++k) {
    double x = 0.0;
    switch (k % 3) {
      case 0: x = std::bit_cast<double>(toeval()); break;
      case 1: x = bereik(toeval); break;
      default: x = static_cast<float>(bereik(toeval)); break;
    }
    if (!std::isfinite(x) || std::fabs(x) > 1e40) continue;
    const int d = static_cast<int>(toeval() % 13);
    std::snprintf(lang, sizeof lang, "%.*f", d + 60, x);
    const std::string staart = std::string(lang).substr(std::string(lang).find('.') + 1 + static_cast<std::size_t>(d));
    if (staart == "5" + std::string(59, '0')) continue;
    std::snprintf(verwacht, sizeof verwacht, "%.*f", d, x);
    std::string v = verwacht;
    if (v[0] == '-' && v.find_first_of("123456789") == std::string::npos) v.erase(0, 1);
    ASSERT_EQ(VastGetal(x, d), v) << x << " " << d;
  }
}

// The largest values and many decimals: every digit of the exact value.
TEST(VastGetal, LangeGetallen) {
  // 2^1023 has 308 digits.
  const std::string grootste = VastGetal(std::ldexp(1.0, 1023), 2);
  EXPECT_EQ(grootste.size(), 308u + 3u);
  EXPECT_EQ(grootste.substr(0, 8), "89884656");
  EXPECT_EQ(grootste.substr(300), "12068608.00");
  // 0.1 is 0.1000000000000000055511151231257827021181583404541015625 exactly.
  EXPECT_EQ(VastGetal(0.1, 80), "0.1000000000000000055511151231257827021181583404541015625" + std::string(25, '0'));
}

TEST(Formatteer, VeldenRechtsUitgelijndEnNooitAfgekapt) {
  EXPECT_EQ(Formatteer("%6.2F", {3.14159}), "  3.14");
  EXPECT_EQ(Formatteer("%7.2f", {-0.001}), "   0.00");
  EXPECT_EQ(Formatteer("%14.8F", {0.1f}), "    0.10000000");
  EXPECT_EQ(Formatteer("%6D", {42}), "    42");
  EXPECT_EQ(Formatteer("%2d", {12345}), "12345");
  EXPECT_EQ(Formatteer("%4S", {"ab"}), "  ab");
  EXPECT_EQ(Formatteer("%d;%s", {-7, "x"}), "-7;x");
  EXPECT_EQ(Formatteer("%-5d|", {3}), "3    |");
  EXPECT_EQ(Formatteer("100%%", {}), "100%");
  EXPECT_EQ(Formatteer("%5.2F", {1e6}), "1000000.00");
}

TEST(Formatteer, VerkeerdeWaardeIsEenFout) {
  EXPECT_THROW(Formatteer("%d", {1.5}), std::invalid_argument);
  EXPECT_THROW(Formatteer("%d %d", {1}), std::invalid_argument);
}

TEST(FortranOpmaak, Descriptoren) {
  struct Geval {
    const char* formaat;
    std::initializer_list<platform::OpmaakWaarde> waarden;
    const char* verwacht;
  };
  const Geval gevallen[] = {
      {"(I5)", {42}, "   42"},
      {"(I2)", {123}, "**"},
      {"(I3)", {-12}, "-12"},
      {"(I2)", {-12}, "**"},
      {"(I5.3)", {7}, "  007"},
      {"(F6.2)", {3.14159}, "  3.14"},
      {"(F8.2)", {0.125}, "    0.13"},
      {"(F4.2)", {0.5}, "0.50"},
      {"(F3.2)", {0.5}, ".50"},  // the leading zero is dropped first
      {"(F4.2)", {-0.5}, "-.50"},
      {"(F5.2)", {-0.001}, " 0.00"},
      {"(F6.0)", {5.0}, "    5."},
      {"(F4.1)", {1234.5}, "****"},
      {"(F10.2)", {0.1f}, "      0.10"},
      {"(A)", {"ab  "}, "ab  "},  // trailing blanks kept
      {"(A5)", {"ab"}, "   ab"},
      {"(A2)", {"abcd"}, "ab"},
      {"(1X,A,I6)", {"n=", 7}, " n=     7"},
      {"(T5,I2)", {1}, "     1"},
      {"(I3,T2,I1)", {100, 9}, "190"},
      {"(I3,TL2,I1)", {100, 9}, "190"},
      {"(I1,TR2,I1)", {1, 2}, "1  2"},
      {"(3(F4.1,1X))", {1.0, 2.0}, " 1.0  2.0"},  // ends at the first descriptor without value
      {"(I2,' m')", {5}, " 5 m"},
      {"(' a=',I2,' b=',I2)", {1}, " a= 1 b="},
      {"('it''s')", {}, "it's"},
      {"(2I3)", {1, 2, 3, 4}, "  1  2\n  3  4"},  // reversion to the start
      {"(A,2(I2))", {"x", 1, 2, 3}, "x 1 2\n 3"},  // reversion to the last group
      {"(I2,/,I2)", {1, 2}, " 1\n 2"},
      {"1X,A,10F6.1", {"L", 1.25, -0.05}, " L   1.3  -0.1"},
      // An infinity or not-a-number is its text right-aligned, and a field
      // too narrow for the text is asterisks, as for a number.
      {"(F6.2)", {std::numeric_limits<double>::infinity()}, "   Inf"},
      {"(F6.2)", {-std::numeric_limits<double>::infinity()}, "  -Inf"},
      {"(F3.1)", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
      {"(F3.1)", {std::numeric_limits<double>::infinity()}, "Inf"},
      {"(F3.1)", {-std::numeric_limits<double>::infinity()}, "***"},
      {"(F2.0)", {std::numeric_limits<double>::quiet_NaN()}, "**"},
      {"(F4.0)", {-std::numeric_limits<double>::infinity()}, "-Inf"},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(FortranOpmaak(g.formaat, g.waarden), g.verwacht) << g.formaat;
    // A format read once writes the same at every use: nothing of one
    // record stays for the next.
    const platform::FortranFormaat formaat(g.formaat);
    EXPECT_EQ(formaat(g.waarden), g.verwacht) << g.formaat;
    EXPECT_EQ(formaat(g.waarden), g.verwacht) << g.formaat;
  }
}

TEST(FortranOpmaak, OngeldigFormaatOfWaardeIsEenFout) {
  EXPECT_THROW(FortranOpmaak("(I5)", {1.0}), std::invalid_argument);
  EXPECT_THROW(FortranOpmaak("(Q5)", {1}), std::invalid_argument);
  EXPECT_THROW(FortranOpmaak("(F5)", {1.0}), std::invalid_argument);
}

TEST(KleineLetters, AlleenAtotZ) {
  EXPECT_EQ(KleineLetters("/S --CALC=No"), "/s --calc=no");
  EXPECT_EQ(KleineLetters("\xC9\xE9[@Z]"), "\xC9\xE9[@z]");  // bytes beyond ASCII stay
}

// Whether a value prints in an Fw.d field, as FortranOpmaak writes it.
TEST(Opmaak, PastInFVeld) {
  struct Geval {
    double waarde;
    int breedte, decimalen;
    bool past;
  };
  const Geval gevallen[] = {
      {9999999.99, 10, 2, true},     // "9999999.99"
      {10000000.0, 10, 2, false},    // "10000000.00" takes 11
      {-999999.99, 10, 2, true},     // "-999999.99"
      {-1000000.0, 10, 2, false},    // "-1000000.00" takes 11
      {99.99, 5, 2, true},           // "99.99"
      {99.996, 5, 2, false},         // rounds to "100.00"
      {0.5, 3, 2, true},             // ".50": the zero before the point goes
      {-0.5, 3, 2, false},           // "-.50" takes 4
      {-99999.996, 10, 2, true},     // rounds to "-100000.00", 10 places
      {-0.96, 4, 1, true},           // rounds to "-1.0"
      {-9.96, 4, 1, false},          // rounds to "-10.0", 5 places
      {std::numeric_limits<double>::infinity(), 10, 2, false},
      {std::numeric_limits<double>::quiet_NaN(), 10, 2, false},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(platform::PastInFVeld(g.waarde, g.breedte, g.decimalen), g.past)
        << g.waarde << " F" << g.breedte << "." << g.decimalen;
  }
}

// Around every power of ten that a field's width reaches, the answer is
// what the written field shows: asterisks or not.
TEST(Opmaak, PastInFVeldZoalsGeschreven) {
  for (int w = 3; w <= 12; ++w)
    for (int d = 0; d <= std::min(w - 2, 4); ++d)
      for (int e = -1; e <= w; ++e)
        for (double f : {-1.0, 1.0})
          for (double stap : {-0.51, -0.5, -0.49, -0.01, 0.0, 0.01, 0.49, 0.5}) {
            const double x = f * (std::pow(10.0, e) + stap * std::pow(10.0, -d));
            const std::string veld = "(F" + std::to_string(w) + "." + std::to_string(d) + ")";
            const bool geschreven = FortranOpmaak(veld, {x}).find('*') == std::string::npos;
            EXPECT_EQ(platform::PastInFVeld(x, w, d), geschreven) << x << " " << veld;
          }
}
