/*
 * Cuts fields out of a fixed-column record by 1-based column and width and converts them. A number
 * that does not read gives 0 and clears goed_, which later good fields do not restore, so a reader
 * can take all its fields and test once.
 */
#include "industrial/model/reader/veldlezer.h"

#include "platform/getallen.h"

namespace industrie {

std::string_view Veldlezer::Tekst(int kolom, int breedte) const {
  std::size_t van = static_cast<std::size_t>(kolom - 1);
  // A record may end before the field; substr would throw on a start beyond the end.
  if (van >= record_.size()) return {};
  return record_.substr(van, static_cast<std::size_t>(breedte));
}

bool Veldlezer::Leeg(int kolom, int breedte) const {
  return Tekst(kolom, breedte).find_first_not_of(' ') == std::string_view::npos;
}

std::int32_t Veldlezer::I(int kolom, int breedte) {
  std::int32_t w = 0;
  if (!platform::LeesIw(Tekst(kolom, breedte), w)) {
    goed_ = false;
    return 0;
  }
  return w;
}

template <class T>
T Veldlezer::Fwd(int kolom, int breedte, int decimalen) {
  T w = 0;
  if (platform::LeesFwd(Tekst(kolom, breedte), decimalen, w)) return w;
  goed_ = false;
  return 0;
}

float Veldlezer::F(int kolom, int breedte, int decimalen) { return Fwd<float>(kolom, breedte, decimalen); }

double Veldlezer::D(int kolom, int breedte, int decimalen) { return Fwd<double>(kolom, breedte, decimalen); }

// Cuts a longer text and pads a shorter one, so the result has exactly the given width.
std::string Opgevuld(std::string_view tekst, std::size_t breedte) {
  std::string s(tekst.substr(0, breedte));
  s.resize(breedte, ' ');
  return s;
}

}  // namespace industrie
