/*
 * Clears a timer's stop count and totals after the shared index check, with a console warning when
 * it is running.
 */
#include <cstdio>
#include <string>

#include "industrial/model/run/m_timings.h"
#include "platform/opmaak.h"

namespace m_timings {

void timer_reset(std::int32_t itimer, std::int32_t instn) {
  // The checks, and their messages, are those of timer_stop.
  Timer_entry& t = timer_entry("timer_stop", itimer, instn);
  if (t.lloopt) {
    const std::string regel =
        platform::FortranOpmaak("(A,I5,A,I3,A)", {"timer_reset: Warning: requested timer (", itimer, ",", instn,
                                                  ") is active; timer will be reset anyway."});
    std::printf("%s\n", regel.c_str());
  }
  // The running flag and the start readings stay, so the next stop of a running timer adds its
  // whole interval, including the part before the reset.
  t.nkeer = 0;
  t.tcpu = 0.0;
  t.twall = 0.0;
}

}  // namespace m_timings
