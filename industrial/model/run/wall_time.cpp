/*
 * Turns a millisecond count that wraps into running seconds, by counting the wraps in a Wandklok
 * that lives from call to call.
 */
#include <chrono>

#include "industrial/model/run/m_timings.h"

namespace m_timings {

namespace {

// The platform's tick counter: milliseconds of a monotonic clock in a
// 32-bit signed count.
constexpr std::int64_t kSnelheid = 1000;
constexpr std::int64_t kMaximum = 0x7FFFFFFF;

std::int64_t Telling() {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  // The remainder keeps the count within 0 to kMaximum, so it falls back to 0 after almost 25
  // days.
  return ms.count() % (kMaximum + 1);
}

}  // namespace

double wall_time_telling(Wandklok& k, std::int64_t telling, std::int64_t snelheid, std::int64_t maximum) {
  // The factors are fixed on the first call for this clock; later values of snelheid and maximum
  // have no effect.
  if (!k.is_initialized) {
    k.mulfac_to_secs = 1.0 / static_cast<double>(snelheid);
    k.secs_per_period = static_cast<double>(maximum) / static_cast<double>(snelheid);
    k.is_initialized = true;
  } else if (telling < k.last_count) {
    // A count below the last one is taken as one wrap, so a call is needed at least once per
    // period.
    k.num_periods += 1;
  }
  k.last_count = telling;
  return static_cast<double>(k.num_periods) * k.secs_per_period + static_cast<double>(telling) * k.mulfac_to_secs;
}

void wall_time(double& tijd) { tijd = wall_time_telling(klok, Telling(), kSnelheid, kMaximum); }

}  // namespace m_timings
