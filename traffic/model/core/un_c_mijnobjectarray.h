#pragma once
// Growable array of owned objects. The number of items in use is kept apart
// from the length of the storage, so that a hot loop can empty the array and
// fill it again without reallocating.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T>
class TmijnObjectArray {
 public:
  TmijnObjectArray() = default;
  TmijnObjectArray(const TmijnObjectArray&) = delete;
  TmijnObjectArray& operator=(const TmijnObjectArray&) = delete;
  ~TmijnObjectArray() { EchtLegen(); }

  int aantal() const { return faantal; }
  void aantal(int waarde) { faantal = waarde; }
  int groei() const { return fgroei; }
  void groei(int waarde) { fgroei = waarde; }
  // Length of the storage: slots in use plus slots kept for reuse.
  int lengte() const { return static_cast<int>(items.size()); }

  // The object in slot index; slots at or beyond aantal may hold a kept
  // object or none.
  T* operator[](int index) const { return items[index].get(); }

  // Puts value in the first free slot and returns the new aantal. An object
  // kept in that slot since the last leeglijst is freed by the assignment.
  int Nieuw(std::unique_ptr<T> value) {
    if (faantal >= lengte() - 1) {
      // A growth step below 1 would leave no slot for the new item.
      items.resize(static_cast<std::size_t>(faantal + std::max(fgroei, 1)));
    }
    items[faantal] = std::move(value);
    return ++faantal;
  }

  // The objects stay in their slots, owned by the array.
  void leeglijst() { faantal = 0; }

  // Frees every object and the storage.
  void EchtLegen() {
    items.clear();
    items.shrink_to_fit();
    faantal = 0;
  }

  // Frees the object at index; only the slots in use behind it move down, so
  // the objects kept beyond aantal stay where they are.
  void Verwijder(int index) {
    if (index < 0 || index >= faantal) {
      throw std::runtime_error("Mijnobjectarray, verkeerde index");
    }
    items[index].reset();
    std::move(items.begin() + index + 1, items.begin() + faantal,
              items.begin() + index);
    --faantal;
  }

  // Frees, in one pass, every object in use from index 1 on for which
  // herhaald(the last object kept before it, the object) holds; the others
  // close up in order. As after Verwijder, the freed slots at the end of
  // those in use are empty and the objects kept beyond stay where they are.
  // Returns the number of objects freed.
  template <class Herhaald>
  int VerwijderHerhaald(Herhaald herhaald) {
    if (faantal < 2) return 0;
    int laatste = 0;
    for (int i = 1; i < faantal; ++i) {
      if (herhaald(*items[laatste], *items[i])) {
        items[i].reset();
      } else if (++laatste != i) {
        items[laatste] = std::move(items[i]);
      }
    }
    const int weg = faantal - (laatste + 1);
    faantal = laatste + 1;
    return weg;
  }

  void Exchange(int Index1, int Index2) { std::swap(items[Index1], items[Index2]); }

  // Takes the object kept in slot aantal into use again.
  bool incAantal() {
    if (faantal < lengte() - 1 && items[faantal]) {
      ++faantal;
      return true;
    }
    return false;
  }

 private:
  int faantal = 0;
  int fgroei = 100;
  std::vector<std::unique_ptr<T>> items;
};
