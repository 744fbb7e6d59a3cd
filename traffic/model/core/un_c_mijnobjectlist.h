#pragma once
// Owning object list with a count in use. Emptying the count keeps the
// objects, so that sound paths and sources are reused from one sector to the
// next. With origin 1, item 0 is a placeholder that is not counted.
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T>
class TmijnObjectlist {
 public:
  // An empty list with origin 0.
  TmijnObjectlist() = default;
  // An empty list with the given origin, 0 or 1.
  explicit TmijnObjectlist(int Oorsprong) : foorsprong(Oorsprong) {
    if (Oorsprong < 0) throw std::runtime_error("MijnObjectlist : Oorsprong < 0");
    if (Oorsprong > 1) throw std::runtime_error("MijnObjectlist : Oorsprong > 1");
  }
  TmijnObjectlist(const TmijnObjectlist&) = delete;
  TmijnObjectlist& operator=(const TmijnObjectlist&) = delete;

  // Items in use, not counting the placeholder.
  int aantal() const { return faantal - foorsprong; }
  void aantal(int waarde) { faantal = waarde + foorsprong; }
  int oorsprong() const { return foorsprong; }
  // Objects held, in use or kept.
  int Count() const { return static_cast<int>(lijst.size()); }

  T* operator[](int index) const { return lijst[index].get(); }

  // Frees every object and puts dummy in place as item 0.
  void Leeglijst(std::unique_ptr<T> dummy) {
    lijst.clear();
    if (foorsprong == 0) {
      throw std::runtime_error("Leeglijst(T) is de verkeerde routine als je Oorsprong = 0");
    }
    lijst.push_back(std::move(dummy));
    faantal = 1;
  }

  // Frees every object.
  void Leeglijst() {
    lijst.clear();
    faantal = Count();
  }

  // Takes the next kept object into use; with origin 1 it is item aantal.
  bool IncAantal() {
    if (Count() <= faantal) return false;
    ++faantal;
    return true;
  }

  // Appends Value and returns its index; every object held is then in use.
  int Nieuw(std::unique_ptr<T> Value) {
    lijst.push_back(std::move(Value));
    faantal = Count();
    return Count() - 1;
  }

  void Verwijder(int index) {
    if (index < 0 || index >= Count()) {
      throw std::out_of_range("MijnObjectlist : verkeerde index");
    }
    lijst.erase(lijst.begin() + index);
    if (Count() < faantal) faantal = Count();
  }

 private:
  int faantal = 0;
  int foorsprong = 0;
  std::vector<std::unique_ptr<T>> lijst;
};
