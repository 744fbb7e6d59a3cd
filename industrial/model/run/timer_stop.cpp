/*
 * Closes the interval that timer_start opened and adds it to the totals; a stop without a start is
 * not counted.
 */
#include "industrial/model/run/m_timings.h"

namespace m_timings {

void timer_stop(std::int32_t itimer, std::int32_t instn) {
  Timer_entry& t = timer_entry("timer_stop", itimer, instn);
  if (!t.lloopt) return;
  double nu = 0.0;
  wall_time(nu);
  t.lloopt = false;
  t.nkeer += 1;
  t.tcpu += processor_tijd() - t.tcpu0;
  t.twall += nu - t.twall0;
}

}  // namespace m_timings
