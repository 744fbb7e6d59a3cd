#pragma once
// Fixed-column fields of one input record. Columns count from 1; a field
// beyond the record reads as blanks. The first field that does not read
// marks the whole record as unreadable; the fields after it still give 0.
#include <cstdint>
#include <string>
#include <string_view>

namespace industrie {

class Veldlezer {
 public:
  explicit Veldlezer(std::string_view record) : record_(record) {}

  std::string_view Tekst(int kolom, int breedte) const;
  bool Leeg(int kolom, int breedte) const;
  // Iw
  std::int32_t I(int kolom, int breedte);
  // Fw.d in single and in double precision.
  float F(int kolom, int breedte, int decimalen = 0);
  double D(int kolom, int breedte, int decimalen = 0);

  bool Goed() const { return goed_; }

 private:
  template <class T>
  T Fwd(int kolom, int breedte, int decimalen);

  std::string_view record_;
  bool goed_ = true;
};

// A text of exactly `breedte` characters: cut or filled with blanks.
std::string Opgevuld(std::string_view tekst, std::size_t breedte);

}  // namespace industrie
