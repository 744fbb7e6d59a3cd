#pragma once
// Stable ordering of a stretch of one of the project's growable arrays by
// exchanges of neighbours: the order that repeated passes of neighbour
// exchanges with a strict key reach, in fewer comparisons.
#include "traffic/model/core/un_c_mijnarray.h"
#include "traffic/model/core/un_c_mijnobjectarray.h"

template <class T>
const T& Element(const TmijnArray<T>& lijst, int i) {
  return lijst[i];
}

template <class T>
const T& Element(const TmijnObjectArray<T>& lijst, int i) {
  return *lijst[i];
}

// Orders items van .. tot - 1 so that no item stands behind one it comes
// voor; items of equal rank keep their order.
template <class Lijst, class Voor>
void SorteerStabiel(Lijst& lijst, int van, int tot, Voor voor) {
  for (int i = van + 1; i < tot; ++i) {
    for (int k = i; k > van && voor(Element(lijst, k), Element(lijst, k - 1)); --k) {
      lijst.Exchange(k, k - 1);
    }
  }
}
