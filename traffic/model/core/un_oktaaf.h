#pragma once
#include <array>

// Nine single-precision values: the eight octave bands 63 Hz to 8 kHz as
// elements 1 to 8 and the energetic total as element 9. Indexing counts from
// 1, as the bands are numbered everywhere in the calculation.
struct Toktaaf {
  std::array<float, 9> waarden{};

  float& operator[](int band) { return waarden[static_cast<std::size_t>(band - 1)]; }
  float operator[](int band) const { return waarden[static_cast<std::size_t>(band - 1)]; }
  auto begin() { return waarden.begin(); }
  auto end() { return waarden.end(); }
  auto begin() const { return waarden.begin(); }
  auto end() const { return waarden.end(); }
};
