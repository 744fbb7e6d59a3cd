#pragma once
// Growable array of plain records or numbers, copied by value. The number of
// items in use is kept apart from the length of the storage, so that emptying
// and filling it again does not reallocate.
#include <utility>
#include <vector>

template <class T>
class TmijnArray {
 public:
  TmijnArray() = default;
  TmijnArray(const TmijnArray&) = delete;
  TmijnArray& operator=(const TmijnArray&) = delete;

  int aantal() const { return faantal; }
  void aantal(int waarde) { faantal = waarde; }
  int lengte() const { return flengte; }

  T& operator[](int index) { return items[index]; }
  const T& operator[](int index) const { return items[index]; }

  // nw is taken by value: it may be an item of this array, which growing
  // the storage would move away.
  void Nieuw(T nw) {
    if (faantal >= flengte - 1) flengte = 2 * faantal;
    // The storage of a new array is taken at its first item: a block grid
    // has hundreds of thousands of cell lists, most of them never filled.
    if (items.size() < static_cast<std::size_t>(flengte)) items.resize(static_cast<std::size_t>(flengte));
    items[faantal] = std::move(nw);
    ++faantal;
  }

  void leeglijst() { faantal = 0; }

  void Exchange(int Index1, int Index2) { std::swap(items[Index1], items[Index2]); }

 private:
  int faantal = 0;
  int flengte = 100;
  std::vector<T> items;
};
