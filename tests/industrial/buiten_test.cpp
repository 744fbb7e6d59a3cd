// Model files written the way a user writes them, read as a run reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/industrial/invoer_hulp.h"

namespace {

using namespace gkn_wri_mod;
using invoertest::Fixture;
using invoertest::Tot;

class Buiten : public invoertest::Invoertest {};

// A screen of four nodes, then two ground-line records whose node fields hold
// only zeros: the pre-scan counts -1 for each of those. The three screen
// segments must still fit their table, and the first ground line is the fault
// that is reported.
TEST_F(Buiten, BodemlijnZonderKnoopLaatSchermenHunRuimte) {
  Lees(Fixture("buiten/bodemlijn_zonder_knoop.inp"));
  EXPECT_EQ(ntsch, 3);
  EXPECT_EQ(ntbod, -2);
  EXPECT_EQ(ntals, 3);
  ASSERT_TRUE(sch.Bestaat());
  EXPECT_GE(sch.Boven(), 3);
  EXPECT_EQ(sch[3].knp[1], 3);
  EXPECT_EQ(sch[3].knp[2], 4);
  const std::vector<std::string> verwacht = {
      " Foutmelding type    2",
      Tot("  2351   bodemlijn heeft niet twee hoekpunten,  bodemlijn       ,  regel nr     12")};
  EXPECT_EQ(Meldingen(), verwacht);
}

}  // namespace
