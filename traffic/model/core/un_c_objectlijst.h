#pragma once
// Owning list of model objects: it frees its objects when it is freed or
// when an object is deleted from it. Indices count from 0.
#include <memory>
#include <utility>
#include <vector>

template <class T>
class TObjectLijst {
 public:
  TObjectLijst() = default;
  TObjectLijst(const TObjectLijst&) = delete;
  TObjectLijst& operator=(const TObjectLijst&) = delete;
  virtual ~TObjectLijst() = default;

  int Count() const { return static_cast<int>(items.size()); }

  T* operator[](int index) const { return items.at(static_cast<std::size_t>(index)).get(); }

  // Appends the object and returns its index.
  int Add(std::unique_ptr<T> item) {
    items.push_back(std::move(item));
    return Count() - 1;
  }
  // Frees every object for which weg holds, in one pass; the others keep
  // their order.
  template <class Weg>
  void VerwijderWaar(Weg weg) {
    std::erase_if(items, [&weg](const std::unique_ptr<T>& item) { return weg(*item); });
  }
  void Clear() { items.clear(); }

  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

 private:
  std::vector<std::unique_ptr<T>> items;
};
