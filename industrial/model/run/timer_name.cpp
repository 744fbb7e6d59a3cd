/*
 * Stores a timer's label, taking at most lengte characters of the given text.
 */
#include <algorithm>

#include "industrial/model/run/m_timings.h"

namespace m_timings {

void timer_name(std::int32_t itimer, std::int32_t instn, std::string_view naam, std::int32_t lengte) {
  Timer_entry& t = timer_entry("timer_name", itimer, instn);
  // A negative length gives an empty name, and one past the end the whole text: 50 for "Total"
  // takes 5 characters.
  const auto n = static_cast<std::size_t>(std::clamp<std::int64_t>(lengte, 0, static_cast<std::int64_t>(naam.size())));
  t.tnaam = naam.substr(0, n);
}

}  // namespace m_timings
