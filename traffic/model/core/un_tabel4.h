#pragma once
// A four-level table of levels or energies, [0..n1][0..n2][0..n3][0..n4], in
// one block of storage that is sized and filled at once; indexed as
// t[a][b][c][d]. An index outside the bounds is a program fault.
#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

class TTabel4;

// Levels 1 to 3 of an index: what t[a], t[a][b] and t[a][b][c] return.
template <class Tabel, class Waarde, int Niveau>
struct TTabel4Deel {
  Tabel* tabel;
  std::size_t plek;

  decltype(auto) operator[](std::size_t i) const {
    assert(i < tabel->lengten[Niveau]);
    const std::size_t p = plek * tabel->lengten[Niveau] + i;
    if constexpr (Niveau == 3) {
      return static_cast<Waarde&>(tabel->waarden[p]);
    } else {
      return TTabel4Deel<Tabel, Waarde, Niveau + 1>{tabel, p};
    }
  }
};

class TTabel4 {
 public:
  // Entries n + 1 per level, every one set to waarde.
  void Maak(int n1, int n2, int n3, int n4, float waarde) {
    lengten = {Lengte(n1), Lengte(n2), Lengte(n3), Lengte(n4)};
    waarden.assign(lengten[0] * lengten[1] * lengten[2] * lengten[3], waarde);
  }
  // Entries of the first level.
  std::size_t size() const { return lengten[0]; }

  TTabel4Deel<TTabel4, float, 1> operator[](std::size_t a) {
    assert(a < lengten[0]);
    return {this, a};
  }
  TTabel4Deel<const TTabel4, const float, 1> operator[](std::size_t a) const {
    assert(a < lengten[0]);
    return {this, a};
  }

 private:
  template <class Tabel, class Waarde, int Niveau>
  friend struct TTabel4Deel;

  static std::size_t Lengte(int n) { return n < 0 ? 0 : static_cast<std::size_t>(n) + 1; }

  std::array<std::size_t, 4> lengten{};
  std::vector<float> waarden;
};
