#pragma once
// The edge lists of the areas of the model for the point-in-polygon test:
// from a chain list (row i: column 0 the count, then the segment numbers) or
// from every segment whose chain number is i. Only active segments take
// part; each edge reports its segment number.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "industrial/model/tables/tabellen.h"
#include "industrial/model/geometry/tst_pt.h"

template <class Segment>
Lijnstukken AlsLijnstuk(const Segment& s, int nr) {
  return {s.a, s.c, s.b, s.knp[1], s.knp[2], nr};
}

template <class Segment>
void LijstUitPolygon(const industrie::Tabel2<std::int32_t>& polygon, int i,
                     const industrie::Tabel<Segment>& segmenten,
                     const industrie::Tabel<bool>& actief, std::vector<Lijnstukken>& lijst) {
  lijst.clear();
  std::int64_t n = std::min<std::int64_t>(polygon(i, 0), polygon.Boven2());
  for (std::int64_t j = 1; j <= n; ++j) {
    int s = polygon(i, j);
    if (actief[s]) lijst.push_back(AlsLijnstuk(segmenten[s], s));
  }
}

template <class Segment>
void LijstUitKetens(int i, int nsegmenten, const industrie::Tabel<Segment>& segmenten,
                    const industrie::Tabel<bool>& actief, std::vector<Lijnstukken>& lijst) {
  lijst.clear();
  for (int s = 1; s <= nsegmenten; ++s) {
    if (actief[s] && segmenten[s].nrket == i) lijst.push_back(AlsLijnstuk(segmenten[s], s));
  }
}
