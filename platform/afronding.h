#pragma once
// The rounding rules the two cores use, each under its own name so that a
// caller always says which one it means.
#include <cmath>
#include <cstdint>

namespace platform {

// Nearest, ties to even: what the traffic core calls rounding.
inline std::int64_t RondEven(double x) { return static_cast<std::int64_t>(std::nearbyint(x)); }

// Truncation toward zero.
inline std::int64_t KapAf(double x) { return static_cast<std::int64_t>(std::trunc(x)); }

// Add one half and cut off toward zero, in the precision of the argument
// (a single-precision value is summed in single precision).
template <typename T>
inline std::int64_t PlusHalfKapAf(T x) { return static_cast<std::int64_t>(x + T(0.5)); }

// Nearest, ties away from zero: the industrial core's NINT.
inline std::int64_t RondVanNulAf(double x) { return static_cast<std::int64_t>(std::round(x)); }

}  // namespace platform
