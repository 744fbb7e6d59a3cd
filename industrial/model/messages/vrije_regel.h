#pragma once
// Free-format lines on the console: a line with text begins with one blank;
// an empty line stays empty. Lines end with LF.
#include <cstdio>
#include <string_view>

inline void VrijeRegel(std::FILE* naar, std::string_view tekst) {
  if (!tekst.empty()) std::fputc(' ', naar);
  std::fwrite(tekst.data(), 1, tekst.size(), naar);
  std::fputc('\n', naar);
}
