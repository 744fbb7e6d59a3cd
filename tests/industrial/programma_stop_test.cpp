#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/programma_stop.h"
#include "industrial/model/tables/tabellen.h"
#include "platform/indexfout.h"
#include "eigen_proces.h"
#include "platform/tekstbestand.h"

namespace {

// The orderly stop writes out what the open result files hold and ends the
// process with exit code 1.
TEST(ProgrammaStop, SluitDeBestandenEnEindigtMetCode1) {
  const EigenProces eigen;
  const std::string uit = ::testing::TempDir() + "stop.uit";
  const std::string wnh = ::testing::TempDir() + "stop.WNH";
  EXPECT_EXIT(
      {
        gkn_wri_mod::lu_uit.Open(uit, platform::SchrijfModus::Herschrijven);
        gkn_wri_mod::lu_wnh.Open(wnh, platform::SchrijfModus::Herschrijven);
        gkn_wri_mod::lu_uit.SchrijfRegel("regel in de lijst");
        gkn_wri_mod::lu_wnh.Schrijf("zonder einde");
        programma_stop();
      },
      ::testing::ExitedWithCode(1), "");
  std::vector<std::string> regels;
  ASSERT_TRUE(platform::LeesAlleRegels(uit, regels));
  EXPECT_EQ(regels, std::vector<std::string>{"regel in de lijst"});
  ASSERT_TRUE(platform::LeesAlleRegels(wnh, regels));
  EXPECT_EQ(regels, std::vector<std::string>{"zonder einde"});
}

// With the core's action installed, an index outside a table, also inside a
// parallel loop, ends in the orderly stop with its text on standard error.
void VulBuitenDeTabelParallel() {
  platform::ZetIndexfoutActie(programma_stop_na);
  industrie::Tabel<int> tabel;
  tabel.Maak(1, 4);
#pragma omp parallel for
  for (int i = 1; i <= 8; ++i) tabel[i] = i;
}

TEST(ProgrammaStop, IndexfoutStoptHetProgramma) {
  const EigenProces eigen;
  EXPECT_EXIT(VulBuitenDeTabelParallel(), ::testing::ExitedWithCode(1), "^ interne fout: index [5-8] buiten 1\\.\\.4\n$");
}

}  // namespace
