/*
 * Holds the shared timer table and clock state, and the one checked lookup through which the timer
 * routines reach an entry. A start saves the processor and wall-clock readings in the entry, and
 * the following stop adds the differences to its totals. The table must be made before the first
 * lookup.
 */
#include "industrial/model/run/m_timings.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "industrial/model/messages/programma_stop.h"
#include "platform/opmaak.h"

namespace m_timings {

industrie::Tabel2<Timer_entry> timer_table;
Wandklok klok;

Timer_entry& timer_entry(std::string_view routine, std::int32_t itimer, std::int32_t instn) {
  const std::string naam(routine);
  if (!timer_table.Bestaat()) {
    std::printf(" %s: Error: timer_table has not been allocated yet!\n", naam.c_str());
    programma_stop();
  }
  const auto ntimer = static_cast<std::int32_t>(timer_table.Boven1());
  const auto ninstn = static_cast<std::int32_t>(timer_table.Boven2());
  // Both indexes count from 1: with 30 timers and one instance, (30, 1) passes, while (31, 1) and
  // (1, 0) end in the message.
  if (itimer < 1 || itimer > ntimer || instn < 1 || instn > ninstn) {
    const std::string regel = platform::FortranOpmaak(
        "(A,A,I5,A,I3,A,I10,A,I5)",
        {naam, ": Error: requested timer (", itimer, ",", instn, ") is out of bounds; ntimer=", ntimer,
         ", ninstn=", ninstn});
    std::printf("%s\n.\n", regel.c_str());
    programma_stop();
  }
  return timer_table(itimer, instn);
}

double processor_tijd() {
  // This clock adds up the time of all threads, so during parallel work it can run faster than the
  // wall clock.
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace m_timings
