#pragma once
// The cells of the block grid along the legs of a work item's paths. The
// search for sector sources and the ground profile walk the same leg from
// the same start: the walk is made once and kept per leg number with the
// points and line it was made for. A leg number that now holds another leg
// walks again, so a kept walk is always the walk of its inputs.
#include <cstddef>
#include <memory>
#include <vector>

#include "traffic/model/grid/un_c_blokken.h"
#include "traffic/model/geometry/un_c_gklijnvg.h"
#include "traffic/model/core/un_c_mijnarray.h"

class TBeencellen {
 public:
  // The cells of Tblokken::blokken_op_lijn for leg number been; valid until
  // the next call for the same leg number.
  const TmijnArray<int>& Cellen(const Tblokken& blokken, int been, double xbe, double ybe, double xei, double yei,
                                const Tgklijnvg& lijn) {
    const auto b = static_cast<std::size_t>(been);
    if (b >= fwandelingen.size()) fwandelingen.resize(b + 1);
    if (!fwandelingen[b]) fwandelingen[b] = std::make_unique<TWandeling>();
    TWandeling& w = *fwandelingen[b];
    const TSleutel sleutel{xbe, ybe, xei, yei, lijn.a, lijn.c, lijn.b};
    if (!w.gemaakt || !(w.sleutel == sleutel)) {
      blokken.blokken_op_lijn(xbe, ybe, xei, yei, lijn, w.cellen);
      w.sleutel = sleutel;
      w.gemaakt = true;
    }
    return w.cellen;
  }

 private:
  // Everything the walk reads besides the grid; equal keys give equal walks.
  struct TSleutel {
    double xbe = 0, ybe = 0, xei = 0, yei = 0, a = 0, c = 0;
    int b = 0;
    bool operator==(const TSleutel&) const = default;
  };
  struct TWandeling {
    bool gemaakt = false;
    TSleutel sleutel;
    TmijnArray<int> cellen;
  };
  std::vector<std::unique_ptr<TWandeling>> fwandelingen;
};
