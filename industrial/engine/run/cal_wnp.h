#pragma once
// The receiver loop and the grid loop: every active receiver and every
// active grid point once per screen-height variant, spread over the worker
// threads in contiguous parts, with a progress step per item. Both stop
// early on a stop signal, the receiver loop also on the error flag.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// All active receivers: the rows of the receiver result file, the
// receiver-row file and, single-threaded, the listing tables.
void cal_wnp();
// All active grids into the grid result file; false when that file could
// not be opened (no grid is computed then).
bool cal_rst();
// Running number (j - 1)(nx + 1) + i of grid ig lies in istart..istop.
bool point_active(std::int32_t ig, std::int32_t i, std::int32_t j);

// Items van..tot (1-based, empty when tot < van) of part t among n for N
// items: N div n each, one more for the first N mod n parts.
struct Werkblok {
  std::int64_t van = 1;
  std::int64_t tot = 0;
};
Werkblok werkblok(std::int64_t N, int n, int t);
// The contiguous parts, in item order, in which n threads share N items:
// while at least n items would be taken, half of those left go in n equal
// parts (werkblok), then the last ones one by one. Parts grow smaller
// towards the end, so the threads finish close together however much the
// items differ in cost. One part for one thread.
std::vector<Werkblok> werkdelen(std::int64_t N, int n);

// The progress line of an item: its percentage, the work units done,
// their total and the thread; the remaining hours and minutes when given.
// Each count takes the width of its largest value, at least that of a
// small model's line.
std::string voortgangsregel(bool raster, int procent, std::int64_t gedaan, std::int64_t totaal, int thread,
                            std::optional<std::int32_t> uren, std::int32_t minuten);

// Which progress steps show their line: a run of 800,000 points would
// otherwise print as many lines. The first step and the one that reaches the
// total always; any other once the percentage has risen and a second has
// passed since the last line shown, whichever comes later. The time comes
// from the caller, in seconds on any steady clock. (The loops also show the
// last step of every region.)
class Voortgangsfilter {
 public:
  // The step from `voor` to `na` work units of `totaal` at time `nu`; true
  // when its line goes out. A step from 0 starts a new run.
  bool Toon(std::int64_t voor, std::int64_t na, std::int64_t totaal, double nu);

 private:
  int procent_ = 0;
  double tijd_ = 0.0;
};

// The percentage of `gedaan` work units of `totaal`, rounded as the
// progress line shows it.
int voortgangsprocent(std::int64_t gedaan, std::int64_t totaal);

// The number of threads the run computes on: 1 single-threaded, else the
// model's limit within what the system allows.
int rekendraden();

// Marks the start of the process for the estimate of the remaining time.
void zet_starttijd();
