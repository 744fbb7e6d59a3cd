#pragma once
// The fixed-column fields of the result files that a read or derived value
// must fit: a value too wide for its field would print as asterisks.
#include <cmath>
#include <string>
#include <string_view>

#include "platform/opmaak.h"

namespace industrie {

// The edit descriptors of the fields: a receiver's height above its ground
// and its ground height in ".WNH", a grid point's height in ".rst".
inline constexpr std::string_view kVeldWaarneemhoogte = "F5.2";
inline constexpr std::string_view kVeldMaaiveldWaarneempunt = "F6.2";
inline constexpr std::string_view kVeldHoogteRasterpunt = "F8.2";

// The value is finite and prints in the field (an Fw.d edit descriptor) as
// the writers print it: its exact binary value rounded to the decimals.
inline bool Afdrukbaar(double waarde, std::string_view veld) {
  return std::isfinite(waarde) && platform::FortranOpmaak(veld, {waarde}).find('*') == std::string::npos;
}

}  // namespace industrie
