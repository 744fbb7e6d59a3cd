#pragma once
// The half-line directions of a sector table, and the 90 directions a side
// has from a first one in steps of 2 degrees (360 taken off from 360 on).
#include <vector>

#include "traffic/model/core/un_globaal.h"

namespace verkeerstest {

inline std::vector<double> Richtingen(const Tsectorhoeken& sh) {
  std::vector<double> r;
  for (int k = 0; k < sh.ianst; ++k) r.push_back(sh.stap[static_cast<std::size_t>(k)].hoek);
  return r;
}

inline std::vector<double> Reeks(double van) {
  std::vector<double> r;
  for (int k = 0; k < 90; ++k) {
    const double e = van + 2 * k;
    r.push_back(e < 360 ? e : e - 360);
  }
  return r;
}

}  // namespace verkeerstest
