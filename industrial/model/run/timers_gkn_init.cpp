/*
 * Makes the timer table and gives each timer its name from a fixed list. It must run before the
 * first timer is started, and only once per table, because timer_table_size stops the program when
 * the table already exists.
 */
#include <string_view>

#include "industrial/model/run/m_timers_gkn.h"
#include "industrial/model/run/m_timings.h"

namespace m_timers_gkn {

namespace {

// The position is the timer number less one. Timer 1 must stay the total, since timers_gkn_print
// takes it as 100 percent.
constexpr std::string_view kNamen[kAantalTimers] = {
    "Total",     "read file",      "chkdata en RW", "na cal_wnp",  "chkdata",     "loop over wnps",
    "nivwnp",    "bestap",         "buit",          "b_abs_mvh",   "nivo",        "results",
    "zktak all", "zktak geb",      "zktak sch",     "zktak beb",   "zktak rest pad", "bronpt",
    "nivo_mbs",  "nivo_omweg",     "nivo_broniv",   "nivo_overdr", "c_dat1",      "c_dat2",
    "schakel1",  "schakel2",       "schakel3",      "schakel4",    "schakel5",    "schakel6"};

}  // namespace

void timers_gkn_init() {
  m_timings::timer_table_size(kAantalTimers, 1);
  for (int k = 1; k <= kAantalTimers; ++k) {
    const std::string_view naam = kNamen[k - 1];
    m_timings::timer_name(k, 1, naam, static_cast<std::int32_t>(naam.size()));
  }
}

}  // namespace m_timers_gkn
