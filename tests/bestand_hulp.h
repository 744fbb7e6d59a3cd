#pragma once
// File helpers that the test programs share: whole files as bytes, texts
// padded to a width, lines with their line ends, and files and directories of
// a test's own in the temporary folder; and the text of the error a call
// raises.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace testhulp {

// The whole file as bytes; "" when it cannot be opened.
inline std::string LeesBytes(const std::string& naam) {
  std::ifstream in(naam, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the bytes as the whole file; a file that cannot be made fails the test.
inline void SchrijfBytes(const std::string& naam, const std::string& inhoud) {
  std::ofstream uit(naam, std::ios::binary);
  ASSERT_TRUE(uit) << naam;
  uit << inhoud;
}

// Everything in an open stream from its start, after what was written to it.
inline std::string LeesStroom(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string inhoud;
  for (int c; (c = std::fgetc(f)) != EOF;) inhoud.push_back(static_cast<char>(c));
  return inhoud;
}

// A text filled with blanks to n bytes.
inline std::string Tot(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

// The lines joined, each followed by einde.
inline std::string Aaneen(const std::vector<std::string>& regels, const std::string& einde) {
  std::string s;
  for (const std::string& r : regels) s += r + einde;
  return s;
}

// The lines of a text that each end with CR LF, without it, and what follows
// the last CR LF.
struct CrLfTekst {
  std::vector<std::string> regels;
  std::string rest;
};

inline CrLfTekst SplitsCrLf(const std::string& inhoud) {
  CrLfTekst t;
  std::size_t begin = 0;
  for (std::size_t eind; (eind = inhoud.find("\r\n", begin)) != std::string::npos; begin = eind + 2) {
    t.regels.push_back(inhoud.substr(begin, eind - begin));
  }
  t.rest = inhoud.substr(begin);
  return t;
}

// A path in the temporary folder named after the running test: the prefix,
// then the test's name ('/' of a parameterised test as '_').
inline std::string TestBestand(const std::string& voorvoegsel) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string naam = std::string(test->test_suite_name()) + "." + test->name();
  std::replace(naam.begin(), naam.end(), '/', '_');
  return ::testing::TempDir() + voorvoegsel + naam;
}

// A new, empty directory in the temporary folder whose name begins with the
// prefix and no other test run shares; the caller removes it.
inline std::filesystem::path TijdelijkeMap(const std::string& voorvoegsel) {
  std::string sjabloon = ::testing::TempDir() + voorvoegsel + "XXXXXX";
  if (::mkdtemp(sjabloon.data()) == nullptr) {
    ADD_FAILURE() << "no temporary directory " << sjabloon;
    return {};
  }
  return sjabloon;
}

// The names of the entries of a directory.
inline std::set<std::string> Bestandsnamen(const std::filesystem::path& map) {
  std::set<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(map)) namen.insert(e.path().filename().string());
  return namen;
}

// The text of the error that f raises; empty when it raises none.
template <class F>
std::string Fouttekst(F f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace testhulp
