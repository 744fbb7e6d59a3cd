/*
 * Moves the node numbers above 0 to the front in their order, zeroes the rest and returns their
 * count: 4 0 7 becomes 4 7 0 with 2.
 */
#include <algorithm>

#include "industrial/model/reader/invoer.h"

std::int32_t nrknp(std::span<std::int32_t> knopen) {
  auto eind = std::stable_partition(knopen.begin(), knopen.end(), [](std::int32_t k) { return k > 0; });
  std::fill(eind, knopen.end(), 0);
  return static_cast<std::int32_t>(eind - knopen.begin());
}
