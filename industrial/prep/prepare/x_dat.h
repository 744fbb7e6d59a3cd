#pragma once
// Reflection spectra from percent to dB (`ctrc`), spectra that reflect
// nothing marked as not in use, and the operating terms of the sources.
#include <cstdint>

// The reflection term in dB of a percentage.
float ReflectieDb(std::int32_t procent);
// The operating term in dB of a share of a period (0..1).
float BedrijfsduurDb(float aandeel);

void x_dat();
