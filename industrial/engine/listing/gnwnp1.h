#pragma once
// The receiver tables of the listing file (single-threaded runs).
//
// gnwnp1 mode 3: the table of the current receiver `wpi.nr`, one per
//                computed period, each on a page of its own: the weighted
//                levels (set D) per height and band;
// gnwnp1 mode 4: the bar charts of every active receiver;
// any other mode does nothing.
//
// prhist(r, p, values): the bar charts of receiver r for period p, one per
// height above 0; values(h, b) the level at height h (1..10) of band b
// (1..9, 10 the A-weighted total), 0 for no value.
#include <array>
#include <cstdint>
#include <string>

#include "industrial/model/tables/tabellen.h"

void gnwnp1(std::int32_t mode);

using Staafwaarden = industrie::Reeks<industrie::Reeks<float, 1, 10>, 1, 10>;
void prhist(std::int32_t r, std::int32_t p, const Staafwaarden& values);

// The cells of rows 1..30 of one bar of height v (index 0 unused).
std::array<std::string, 31> Staaf(float v);
