#pragma once
// The fixed columns of the result files that values read, or derived from
// them, print in: a value too wide for its field would shift every later
// column.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/opmaak.h"

// x and y of a grid point in ".rst"; a receiver's heights and ground height
// in ".wnh" and ".wns"; a grid point's ground height and its height above
// the datum in ".rst".
constexpr platform::Fveld VeldXY{10, 2};
constexpr platform::Fveld VeldWaarneemhoogte{6, 2};
constexpr platform::Fveld VeldRasterhoogte{7, 2};
// The identifier of a receiver in ".wnh"; the identifier of a grid and the
// numbers of its columns and rows in ".rst".
constexpr std::size_t KolommenWaarneempunt = 6;
constexpr std::size_t KolommenRaster = 5;

// The value is finite and prints in the field as the writers print it.
inline bool Past(double waarde, platform::Fveld veld) { return platform::PastInFVeld(waarde, veld); }
inline bool Past(std::int64_t waarde, std::size_t kolommen) { return std::to_string(waarde).size() <= kolommen; }
