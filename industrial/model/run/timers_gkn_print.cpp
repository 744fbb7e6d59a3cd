/*
 * Writes the stop counts, the processor and wall-clock seconds and their shares of timer 1 to a
 * text file. The entries are read straight from the timer table, so timers_gkn_init must have run,
 * and time since a start without a stop is not included. When the file cannot be opened, the
 * routine returns without a message.
 */
#include <algorithm>
#include <string>

#include "industrial/model/run/m_timers_gkn.h"
#include "industrial/model/run/m_timings.h"
#include "platform/opmaak.h"
#include "platform/tekstbestand.h"

namespace m_timers_gkn {

namespace {

// The box head, 74 characters a line, over the columns of the timer lines.
constexpr const char* kKop[4] = {
    "+---------------------+---------+-------------------+--------------------+",
    "| timer               | stops   | processor time    | wall-clock time    |",
    "|                     |         |  seconds  |   %   |   seconds  |   %   |",
    "+---------------------+---------+-----------+-------+------------+-------+",
};
constexpr const char* kRegelFormaat = "('|',a,' |',i8,' |',2(f10.1,' | ',f5.1,' | '))";

double Procent(double deel, double geheel) { return 100.0 * deel / geheel; }

}  // namespace

void timers_gkn_print() {
  platform::TekstSchrijver uit;
  if (!uit.Open("timings.txt", platform::SchrijfModus::Herschrijven)) return;
  const m_timings::Timer_entry& totaal = m_timings::timer_entry("timers_gkn_print", 1, 1);
  // The floor of a microsecond keeps Procent from dividing by zero when the total was never
  // stopped; 0.5 s against a total of 2.0 s gives 25 percent.
  const double cpu1 = std::max(totaal.tcpu, 1e-6);
  const double wand1 = std::max(totaal.twall, 1e-6);
  uit.SchrijfRegel("Performance timers:");
  for (const char* r : kKop) uit.SchrijfRegel(r);
  for (int k = 1; k <= kAantalTimers; ++k) {
    const m_timings::Timer_entry& t = m_timings::timer_entry("timers_gkn_print", k, 1);
    if (t.nkeer < 1) continue;
    uit.SchrijfRegel(platform::FortranOpmaak(
        kRegelFormaat, {t.tnaam.sv(), t.nkeer, t.tcpu, Procent(t.tcpu, cpu1), t.twall, Procent(t.twall, wand1)}));
    // The rule sets the total apart from its parts; it is left out with the total's own line when
    // timer 1 was never stopped.
    if (k == 1) uit.SchrijfRegel(kKop[3]);
  }
  uit.Sluit();
}

}  // namespace m_timers_gkn
