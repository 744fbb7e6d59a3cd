#pragma once
// The geometric tolerance of the industrial core: 0.02 m as held in single
// precision, widened to double wherever it is passed on. Pi is handed to the
// routines that take it as an argument.
inline constexpr double ind_eps = static_cast<double>(0.02f);
inline constexpr double ind_pi = 3.141592653589793;
