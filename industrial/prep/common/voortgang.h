#pragma once
// Progress lines of the check stages on the console: a text, then a bar of
// 36 characters, k "=" followed by 36 - k "_".
#include <cstdio>
#include <string>
#include <string_view>

#include "industrial/model/messages/vrije_regel.h"

inline constexpr int kBalkLengte = 36;

inline std::string VoortgangsBalk(int k) { return std::string(k, '=') + std::string(kBalkLengte - k, '_'); }

inline void Voortgang(std::string_view tekst, int balk) {
  VrijeRegel(stdout, tekst);
  VrijeRegel(stdout, VoortgangsBalk(balk));
}
