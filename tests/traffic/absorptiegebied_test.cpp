// The debug table of the hard area that the preparation makes around a
// diffractor.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/bestand_hulp.h"
#include "tests/traffic/voorbereiding_hulp.h"
#include "traffic/model/prep/un_c_printabsorptiegebied.h"

namespace {

class Absorptiegebied : public voorbereidingtest::Voorbereiding {
 protected:
  void SetUp() override {
    Voorbereiding::SetUp();
    uit = testhulp::TestBestand("absorptiegebied_") + ".uit";
    ASSERT_TRUE(UitBestand.Open(uit, platform::SchrijfModus::Herschrijven));
  }
  void TearDown() override {
    UitBestand.Sluit();
    std::remove(uit.c_str());
    Voorbereiding::TearDown();
  }
  std::vector<std::string> Listing() {
    UitBestand.Flush();
    return testhulp::SplitsCrLf(testhulp::LeesBytes(uit)).regels;
  }
  std::string uit;
};

// The diffractor of width 2 from (60, 5) to (80, 5) gets the rectangle 1 m
// around it, closed, listed as the envelope makes it: anticlockwise, before
// the preparation turns it clockwise.
TEST_F(Absorptiegebied, MetDebugUitvoer) {
  Stuurvariabelen.UitvoerDebug = true;
  LeesEnBereidVoor("absorptie.inv");
  const std::vector<std::string> verwacht = {
      "ABSORPTIEGEBIEDRONDOMDIFFRACTOR:",
      "         60.00;           4.00",
      "         80.00;           4.00",
      "         80.00;           6.00",
      "         60.00;           6.00",
      "         60.00;           4.00",
  };
  EXPECT_EQ(Listing(), verwacht);
}

TEST_F(Absorptiegebied, ZonderDebugUitvoer) {
  LeesEnBereidVoor("absorptie.inv");
  EXPECT_TRUE(Listing().empty());
}

}  // namespace
