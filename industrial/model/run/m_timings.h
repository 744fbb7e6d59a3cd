#pragma once
// Module m_timings: named timers that add up the processor time and the
// wall-clock time between each start and the following stop. Started and
// stopped on the main thread only. A wrong timer number or a missing table
// is a fault of the calling code: its message goes to the console and the
// program stops.
#include <cstdint>
#include <string_view>

#include "industrial/model/tables/tabellen.h"

namespace m_timings {

struct Timer_entry {
  industrie::Tekst<20> tnaam;
  double tcpu = 0.0;
  double twall = 0.0;
  std::int32_t nkeer = 0;
  bool lloopt = false;
  double tcpu0 = 0.0;
  double twall0 = 0.0;
};

// Timers 1..ntimer, instances 1..ninstn.
extern industrie::Tabel2<Timer_entry> timer_table;

// The wall clock's state for the whole process.
struct Wandklok {
  bool is_initialized = false;
  std::int64_t last_count = 0;
  std::int64_t num_periods = 0;
  double mulfac_to_secs = 0.0;
  double secs_per_period = 0.0;
};
extern Wandklok klok;

void timer_table_size(std::int32_t ntimer, std::int32_t ninstn = 1);
void timer_name(std::int32_t itimer, std::int32_t instn, std::string_view naam, std::int32_t lengte);
void timer_start(std::int32_t itimer, std::int32_t instn = 1);
void timer_stop(std::int32_t itimer, std::int32_t instn = 1);
void timer_read(std::int32_t itimer, std::int32_t instn, industrie::Tekst<20>& naam, std::int32_t& nkeer,
                double& tcpu, double& twall);
void timer_reset(std::int32_t itimer, std::int32_t instn = 1);
// Seconds since an arbitrary origin, continuous over roll-overs of the
// platform's tick counter.
void wall_time(double& tijd);
// The same for a given tick count of a counter with `snelheid` ticks per
// second and largest value `maximum`.
double wall_time_telling(Wandklok& k, std::int64_t telling, std::int64_t snelheid, std::int64_t maximum);

// The checks that timer_name, timer_start, timer_stop and timer_reset make
// before they act: the entry, or a stop of the program with the routine's
// message.
Timer_entry& timer_entry(std::string_view routine, std::int32_t itimer, std::int32_t instn);
// Processor seconds of the process.
double processor_tijd();

}  // namespace m_timings
