/*
 * Rewrites the caller's string in place: small letters come from the platform helper, capitals
 * from a byte loop that leaves the length unchanged.
 */
#include "industrial/model/run/gkn_strings.h"

#include <utility>

#include "platform/opmaak.h"

namespace gkn_strings {

void downcase(std::string& tekst) { tekst = platform::KleineLetters(std::move(tekst)); }

void upcase(std::string& tekst) {
  for (char& c : tekst)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace gkn_strings
