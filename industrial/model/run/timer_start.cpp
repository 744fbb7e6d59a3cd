/*
 * Saves both clock readings and marks the timer as running; a second start without a stop keeps
 * the first readings.
 */
#include "industrial/model/run/m_timings.h"

namespace m_timings {

void timer_start(std::int32_t itimer, std::int32_t instn) {
  Timer_entry& t = timer_entry("timer_start", itimer, instn);
  if (t.lloopt) return;
  t.tcpu0 = processor_tijd();
  wall_time(t.twall0);
  t.lloopt = true;
}

}  // namespace m_timings
