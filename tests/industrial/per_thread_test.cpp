#include <gtest/gtest.h>
#include <omp.h>

#include <vector>

#include "industrial/model/dynar_mod.h"
#include "industrial/model/gkn_wri_mod.h"
#include "industrial/model/indus_mod.h"

namespace {

constexpr int kDraden = 4;

struct Stand {
  bool leeg = false;   // all per-thread data at its start value
  bool bewaard = false;  // the values of the first region still there
};

bool IsLeeg() {
  using namespace gkn_wri_mod;
  return record.IsBlanko() && id_wnh.IsBlanko() && swits_wnp_err == 0 && !isw8 && !dynar_mod::dstn.Bestaat() &&
         dynar_mod::ntphz == 0 && indus_mod::wpi.nr == 0 && indus_mod::wpi.x == 0.0 && indus_mod::nhz == 0 &&
         indus_mod::ssniv[12][10] == 0.0f;
}

// Each thread has its own copy: it starts empty (not a copy of the main
// thread's), and keeps its values from one parallel region to the next.
TEST(PerDraad, BeginLeegEnBlijftTussenParallelleGebieden) {
  omp_set_dynamic(0);
  omp_set_num_threads(kDraden);
  // The main thread's own values must not reach the other threads.
  gkn_wri_mod::swits_wnp_err = 99;
  gkn_wri_mod::id_wnh = "HOOFD";
  indus_mod::wpi.nr = 99;
  std::vector<Stand> stand(kDraden);
  int draden1 = 0;
#pragma omp parallel
  {
    const int d = omp_get_thread_num();
#pragma omp single
    draden1 = omp_get_num_threads();
    if (d != 0) stand[static_cast<std::size_t>(d)].leeg = IsLeeg();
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
  for (int d = 1; d < kDraden; ++d) EXPECT_TRUE(stand[static_cast<std::size_t>(d)].leeg) << "thread " << d;

  const std::int32_t verwachtRuimte[kDraden] = {1500, 2250, 3375, 5062};
#pragma omp parallel
  {
    const int d = omp_get_thread_num();
    stand[static_cast<std::size_t>(d)].bewaard =
        gkn_wri_mod::swits_wnp_err == d + 1 && gkn_wri_mod::id_wnh == std::string("DRAAD") + char('0' + d) &&
        indus_mod::wpi.nr == 10 * (d + 1) && dynar_mod::ntphz == verwachtRuimte[d] &&
        dynar_mod::dstn.Boven() == verwachtRuimte[d] && dynar_mod::dstn[1].nr_bd == d + 1;
    dynar_mod::deallocate_geluidspad();
  }
  for (int d = 0; d < kDraden; ++d) EXPECT_TRUE(stand[static_cast<std::size_t>(d)].bewaard) << "thread " << d;
  gkn_wri_mod::swits_wnp_err = 0;
  gkn_wri_mod::id_wnh = "";
  indus_mod::wpi = indus_mod::Wp_bron{};
}

}  // namespace
