#pragma once
// The check and preparation of the industrial model, run once on the main
// thread after the input has been read and before any calculation. It checks
// and prepares the model in stages, shows their progress on the console and
// stops after the first stage that sets the error flag; the caller tests
// `swits.lfout` afterwards. On success it sets the progress totals of the
// calculation loops. Every call counts a new model in `nmodel`.
#include <cstdint>

void chk_data();

// The run's total of work units: one per active receiver height and per
// grid point, for every screen-height variant; a grid with a negative step
// count adds nothing.
std::int64_t Werkeenheden();
