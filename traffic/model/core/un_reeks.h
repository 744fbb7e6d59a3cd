#pragma once
// Fixed array indexed from Van to Tot, so that periods, categories and bands
// keep the numbers they have in the tables and the input (period 1 to 3,
// band 1 to 8). An index outside the bounds is a program fault, checked in
// every build.
#include <array>
#include <cstddef>

#include "platform/indexfout.h"

template <class T, int Van, int Tot>
struct TReeks {
  static_assert(Tot >= Van, "lege reeks");
  std::array<T, static_cast<std::size_t>(Tot - Van + 1)> waarden{};

  static constexpr int Laag() { return Van; }
  static constexpr int Hoog() { return Tot; }

  T& operator[](int i) {
    platform::ControleerIndex(i, Van, Tot);
    return waarden[static_cast<std::size_t>(i - Van)];
  }
  const T& operator[](int i) const {
    platform::ControleerIndex(i, Van, Tot);
    return waarden[static_cast<std::size_t>(i - Van)];
  }
  void Vul(const T& waarde) { waarden.fill(waarde); }
  auto begin() { return waarden.begin(); }
  auto end() { return waarden.end(); }
  auto begin() const { return waarden.begin(); }
  auto end() const { return waarden.end(); }
};
