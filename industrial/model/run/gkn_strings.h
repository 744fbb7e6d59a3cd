#pragma once
// Case changes of the letters A to Z only; every other byte stays.
#include <string>

namespace gkn_strings {

void downcase(std::string& tekst);
void upcase(std::string& tekst);

}  // namespace gkn_strings
