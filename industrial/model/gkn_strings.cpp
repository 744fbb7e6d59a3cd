/*
 * Changes the case of ASCII letters in place; digits, accented bytes and other characters stay as
 * they are.
 */
#include "industrial/model/gkn_strings.h"

namespace gkn_strings {

void downcase(std::string& tekst) {
  for (char& c : tekst)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

void upcase(std::string& tekst) {
  for (char& c : tekst)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace gkn_strings
