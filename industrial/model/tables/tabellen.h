#pragma once
// Building blocks of the industrial module data.
//
// Tekst<N>     a fixed-length text of N bytes, always blank-padded: assigning
//              a shorter text pads it with blanks, a longer one is cut off.
//              A new text is all blanks. Comparing with any text treats the
//              shorter one as padded with blanks.
// Reeks<T,L,H> a fixed array indexed L..H, as the model data numbers it.
// Tabel<T>     a table that is created at run time with a lower and upper
//              index (0.. or 1..), may be absent, and can be re-created with a
//              larger range keeping its entries at their indices.
// Tabel2<T>    the same with two indices.
// Creating or growing a table reports failure by its result (false) instead
// of throwing; the table is then left exactly as it was. An index outside a
// table's range, or into a table that does not exist, is a program fault
// that every build checks (platform/indexfout.h).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "platform/indexfout.h"
#include "traffic/model/core/un_reeks.h"

namespace industrie {

template <std::size_t N>
class Tekst {
 public:
  constexpr Tekst() { tekens_.fill(' '); }
  Tekst(std::string_view t) { Zet(t); }  // NOLINT: texts are assigned freely
  Tekst& operator=(std::string_view t) {
    Zet(t);
    return *this;
  }
  static constexpr std::size_t lengte = N;
  std::string_view sv() const { return {tekens_.data(), N}; }
  operator std::string_view() const { return sv(); }  // NOLINT
  std::string str() const { return std::string(sv()); }
  // The text without its trailing blanks.
  std::string_view Bijgesneden() const {
    std::size_t n = N;
    while (n > 0 && tekens_[n - 1] == ' ') --n;
    return {tekens_.data(), n};
  }
  bool IsBlanko() const { return Bijgesneden().empty(); }
  char& operator[](std::size_t i) { return tekens_[i]; }
  char operator[](std::size_t i) const { return tekens_[i]; }

 private:
  void Zet(std::string_view t) {
    const std::size_t n = std::min(N, t.size());
    std::memcpy(tekens_.data(), t.data(), n);
    std::fill(tekens_.begin() + n, tekens_.end(), ' ');
  }
  std::array<char, N> tekens_;
};

// Texts compare as if the shorter were padded with blanks.
inline bool GelijkeTekst(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  if (a.substr(0, n) != b.substr(0, n)) return false;
  const std::string_view rest = a.size() > n ? a.substr(n) : b.substr(n);
  return rest.find_first_not_of(' ') == std::string_view::npos;
}
template <std::size_t N>
bool operator==(const Tekst<N>& a, std::string_view b) { return GelijkeTekst(a.sv(), b); }
template <std::size_t N, std::size_t M>
bool operator==(const Tekst<N>& a, const Tekst<M>& b) { return GelijkeTekst(a.sv(), b.sv()); }

// Fixed arrays indexed L..H: the same array as the traffic core's.
template <class T, int L, int H>
using Reeks = TReeks<T, L, H>;

namespace detail {
// A new array of n value-initialised entries, or nothing when the memory is
// not there or n cannot be a size.
template <class T>
std::unique_ptr<T[]> NieuwBlok(std::int64_t n) {
  if (n < 1 || static_cast<std::uint64_t>(n) > PTRDIFF_MAX / sizeof(T)) return nullptr;
  try {
    return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<std::size_t>(n)]());
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
}  // namespace detail

template <class T>
class Tabel {
 public:
  bool Bestaat() const { return data_ != nullptr; }
  std::int64_t Onder() const { return onder_; }
  std::int64_t Boven() const { return boven_; }
  std::int64_t Aantal() const { return Bestaat() ? boven_ - onder_ + 1 : 0; }

  T& operator[](std::int64_t i) {
    platform::ControleerIndex(i, onder_, boven_);
    return data_[static_cast<std::size_t>(i - onder_)];
  }
  const T& operator[](std::int64_t i) const {
    platform::ControleerIndex(i, onder_, boven_);
    return data_[static_cast<std::size_t>(i - onder_)];
  }

  // Creates the table onder..boven with every entry at its default; false
  // when the table exists already or the memory is not there.
  bool Maak(std::int64_t onder, std::int64_t boven) {
    if (Bestaat()) return false;
    auto blok = detail::NieuwBlok<T>(boven - onder + 1);
    if (!blok) return false;
    data_ = std::move(blok);
    onder_ = onder;
    boven_ = boven;
    return true;
  }
  // Re-creates the table on onder..boven; the entries of the old range that
  // fall in the new one keep their index and contents, new ones start at
  // their default. False, with the table unchanged, when it does not exist
  // or the memory is not there.
  bool Herdimensioneer(std::int64_t onder, std::int64_t boven) {
    if (!Bestaat()) return false;
    auto blok = detail::NieuwBlok<T>(boven - onder + 1);
    if (!blok) return false;
    const std::int64_t van = std::max(onder, onder_);
    const std::int64_t tot = std::min(boven, boven_);
    for (std::int64_t i = van; i <= tot; ++i)
      blok[static_cast<std::size_t>(i - onder)] = std::move(data_[static_cast<std::size_t>(i - onder_)]);
    data_ = std::move(blok);
    onder_ = onder;
    boven_ = boven;
    return true;
  }
  void Vrij() {
    data_.reset();
    onder_ = 0;
    boven_ = -1;
  }

 private:
  std::unique_ptr<T[]> data_;
  std::int64_t onder_ = 0;
  std::int64_t boven_ = -1;
};

template <class T>
class Tabel2 {
 public:
  bool Bestaat() const { return data_ != nullptr; }
  std::int64_t Onder1() const { return o1_; }
  std::int64_t Boven1() const { return b1_; }
  std::int64_t Onder2() const { return o2_; }
  std::int64_t Boven2() const { return b2_; }

  T& operator()(std::int64_t i, std::int64_t j) { return data_[Plaats(i, j)]; }
  const T& operator()(std::int64_t i, std::int64_t j) const { return data_[Plaats(i, j)]; }

  bool Maak(std::int64_t o1, std::int64_t b1, std::int64_t o2, std::int64_t b2) {
    if (Bestaat()) return false;
    auto blok = NieuwBlok(o1, b1, o2, b2);
    if (!blok) return false;
    Neem(std::move(blok), o1, b1, o2, b2);
    return true;
  }
  // As Tabel::Herdimensioneer, for both indices.
  bool Herdimensioneer(std::int64_t o1, std::int64_t b1, std::int64_t o2, std::int64_t b2) {
    if (!Bestaat()) return false;
    auto blok = NieuwBlok(o1, b1, o2, b2);
    if (!blok) return false;
    const std::int64_t n2 = b2 - o2 + 1;
    for (std::int64_t i = std::max(o1, o1_); i <= std::min(b1, b1_); ++i)
      for (std::int64_t j = std::max(o2, o2_); j <= std::min(b2, b2_); ++j)
        blok[static_cast<std::size_t>((i - o1) * n2 + (j - o2))] = std::move((*this)(i, j));
    Neem(std::move(blok), o1, b1, o2, b2);
    return true;
  }
  void Vrij() {
    data_.reset();
    o1_ = o2_ = 0;
    b1_ = b2_ = -1;
  }

 private:
  static std::unique_ptr<T[]> NieuwBlok(std::int64_t o1, std::int64_t b1, std::int64_t o2, std::int64_t b2) {
    const std::int64_t n1 = b1 - o1 + 1, n2 = b2 - o2 + 1;
    if (n1 < 1 || n2 < 1 || n1 > INT64_MAX / n2) return nullptr;
    return detail::NieuwBlok<T>(n1 * n2);
  }
  void Neem(std::unique_ptr<T[]> blok, std::int64_t o1, std::int64_t b1, std::int64_t o2, std::int64_t b2) {
    data_ = std::move(blok);
    o1_ = o1;
    b1_ = b1;
    o2_ = o2;
    b2_ = b2;
  }
  std::size_t Plaats(std::int64_t i, std::int64_t j) const {
    platform::ControleerIndex(i, o1_, b1_);
    platform::ControleerIndex(j, o2_, b2_);
    return static_cast<std::size_t>((i - o1_) * (b2_ - o2_ + 1) + (j - o2_));
  }
  std::unique_ptr<T[]> data_;
  std::int64_t o1_ = 0, b1_ = -1, o2_ = 0, b2_ = -1;
};

// Every variable back at its default, as at the start of the process: a
// number 0, a text blank, a table freed.
template <class... T>
void Beginwaarde(T&... variabelen) {
  ((variabelen = T{}), ...);
}

}  // namespace industrie
