#pragma once
// The fixed-column fields of the result files that a read or derived value
// must fit: a value too wide for its field would print as asterisks.
#include "platform/opmaak.h"

namespace industrie {

// An Fw.d edit descriptor: w columns, d decimals.
struct Fveld {
  int breedte;
  int decimalen;
};

// A node's or grid point's x and y in ".rst" and ".rai"; a node's heights
// there, and a grid point's height in ".rst"; a receiver's height above its
// ground and its ground height in ".WNH".
inline constexpr Fveld kVeldXY{10, 2};
inline constexpr Fveld kVeldHoogte{8, 2};
inline constexpr Fveld kVeldHoogteRasterpunt = kVeldHoogte;
inline constexpr Fveld kVeldWaarneemhoogte{5, 2};
inline constexpr Fveld kVeldMaaiveldWaarneempunt{6, 2};

// The value is finite and prints in the field as the writers print it: its
// exact binary value rounded to the decimals.
inline bool Afdrukbaar(double waarde, Fveld veld) {
  return platform::PastInFVeld(waarde, veld.breedte, veld.decimalen);
}

}  // namespace industrie
