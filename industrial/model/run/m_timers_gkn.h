#pragma once
// The timers of the industrial core's phases.
namespace m_timers_gkn {

constexpr int kAantalTimers = 30;

// Creates the timer table (30 timers, one instance) and names the timers.
void timers_gkn_init();
// Writes the timers that were stopped at least once to "timings.txt".
void timers_gkn_print();

}  // namespace m_timers_gkn
