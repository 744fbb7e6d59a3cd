/*
 * Copies one timer's name, stop count and totals to the caller; a timer still running shows only
 * its finished intervals.
 */
#include "industrial/model/run/m_timings.h"

namespace m_timings {

void timer_read(std::int32_t itimer, std::int32_t instn, industrie::Tekst<20>& naam, std::int32_t& nkeer,
                double& tcpu, double& twall) {
  const Timer_entry& t = timer_entry("timer_read", itimer, instn);
  naam = t.tnaam;
  nkeer = t.nkeer;
  tcpu = t.tcpu;
  twall = t.twall;
}

}  // namespace m_timings
