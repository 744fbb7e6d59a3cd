#include <gtest/gtest.h>
#include <omp.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "eigen_proces.h"
#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "invoer_hulp.h"

namespace {

constexpr int kDraden = 4;

bool IsLeeg() {
  using namespace gkn_wri_mod;
  return record.IsBlanko() && id_wnh.IsBlanko() && swits_wnp_err == 0 && !isw8 && !dynar_mod::dstn.Bestaat() &&
         dynar_mod::ntphz == 0 && indus_mod::wpi.nr == 0 && indus_mod::wpi.x == 0.0 && indus_mod::nhz == 0 &&
         indus_mod::ssniv[12][10] == 0.0f;
}

// The first parallel region of a process: with the main thread's own values
// set, each other thread reports on standard error when its per-thread data
// is not at its start value. Ends the process.
[[noreturn]] void MeldBeginstand() {
  omp_set_dynamic(0);
  omp_set_num_threads(kDraden);
  gkn_wri_mod::swits_wnp_err = 99;
  gkn_wri_mod::id_wnh = "HOOFD";
  indus_mod::wpi.nr = 99;
  std::vector<char> leeg(kDraden, 1);
  int draden = 0;
#pragma omp parallel
  {
    const int d = omp_get_thread_num();
#pragma omp single
    draden = omp_get_num_threads();
    if (d != 0) leeg[static_cast<std::size_t>(d)] = IsLeeg();
  }
  if (draden != kDraden) std::fprintf(stderr, "%d threads\n", draden);
  for (int d = 1; d < kDraden; ++d)
    if (!leeg[static_cast<std::size_t>(d)]) std::fprintf(stderr, "thread %d not empty\n", d);
  std::fflush(stderr);
  std::_Exit(0);
}

// Each thread has its own copy: it starts empty (not a copy of the main
// thread's), and keeps its values from one parallel region to the next.
TEST(PerDraad, BeginLeegEnBlijftTussenParallelleGebieden) {
  {
    // Only the threads of a fresh process have never run a test before.
    const EigenProces eigen;
    EXPECT_EXIT(MeldBeginstand(), ::testing::ExitedWithCode(0), "^$");
  }
  const int draden = omp_get_max_threads();
  const int dynamisch = omp_get_dynamic();
  omp_set_dynamic(0);
  omp_set_num_threads(kDraden);
  // The main thread's own values must not reach the other threads.
  gkn_wri_mod::swits_wnp_err = 99;
  gkn_wri_mod::id_wnh = "HOOFD";
  indus_mod::wpi.nr = 99;
  std::vector<char> bewaard(kDraden, 0);  // the values of the first region still there
  int draden1 = 0;
#pragma omp parallel
  {
    const int d = omp_get_thread_num();
#pragma omp single
    draden1 = omp_get_num_threads();
    gkn_wri_mod::swits_wnp_err = d + 1;
    gkn_wri_mod::id_wnh = std::string("DRAAD") + char('0' + d);
    indus_mod::wpi.nr = 10 * (d + 1);
    dynar_mod::deallocate_geluidspad();
    if (dynar_mod::allocate_geluidspad()) {
      for (int k = 0; k <= d; ++k) dynar_mod::reallocate_afst_hz(dynar_mod::dstn, dynar_mod::ntphz);
      dynar_mod::dstn[1].nr_bd = d + 1;
    }
  }
  ASSERT_EQ(draden1, kDraden);

  const std::int32_t verwachtRuimte[kDraden] = {1500, 2250, 3375, 5062};
#pragma omp parallel
  {
    const int d = omp_get_thread_num();
    bewaard[static_cast<std::size_t>(d)] =
        gkn_wri_mod::swits_wnp_err == d + 1 && gkn_wri_mod::id_wnh == std::string("DRAAD") + char('0' + d) &&
        indus_mod::wpi.nr == 10 * (d + 1) && dynar_mod::ntphz == verwachtRuimte[d] &&
        dynar_mod::dstn.Boven() == verwachtRuimte[d] && dynar_mod::dstn[1].nr_bd == d + 1;
    invoertest::LeegPad();
  }
  for (int d = 0; d < kDraden; ++d) EXPECT_TRUE(bewaard[static_cast<std::size_t>(d)]) << "thread " << d;
  omp_set_num_threads(draden);
  omp_set_dynamic(dynamisch);
}

}  // namespace
