#include <cstdio>
#include <string>

#include "industrial/model/run/m_timings.h"
#include "industrial/model/messages/programma_stop.h"
#include "platform/opmaak.h"

namespace m_timings {

namespace {

constexpr std::int32_t kMaxTimers = 99999;
constexpr std::int32_t kMaxInstanties = 999;

// A free-format number: one blank, then right-aligned in 11 positions.
std::string Vrij(std::int64_t getal) { return platform::Formatteer(" %11d", {getal}); }

[[noreturn]] void Fout(const std::string& regels) {
  std::printf("%s", regels.c_str());
  programma_stop();
}

}  // namespace

void timer_table_size(std::int32_t ntimer, std::int32_t ninstn) {
  if (ntimer <= 0 || ninstn <= 0)
    Fout(" timer_table_size: Error: dimensions must be >0!\n    ntimer=" + Vrij(ntimer) + ", ninstn=" +
         Vrij(ninstn) + "\n");
  if (ninstn > kMaxInstanties || ntimer > kMaxTimers)
    Fout(" timer_table_size: Error: requested dimensions too large!\n    ntimer=" + Vrij(ntimer) +
         ", max=" + Vrij(kMaxTimers) + "\n    ninstn=" + Vrij(ninstn) + ", max=" + Vrij(kMaxInstanties) +
         "\n");
  if (timer_table.Bestaat()) Fout(" timer_table_size: Error: table is already allocated!\n");
  // A table this small always fits; entries start blank, zero and stopped.
  timer_table.Maak(1, ntimer, 1, ninstn);
}

}  // namespace m_timings
