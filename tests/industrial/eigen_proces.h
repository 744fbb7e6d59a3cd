#pragma once
// Death tests in a process of their own, started anew from the test program
// rather than forked from this one (which may run OpenMP threads), while an
// object of this class lives; the program's own style is back after it.
#include <gtest/gtest.h>

#include <string>

class EigenProces {
 public:
  EigenProces() : stijl_(GTEST_FLAG_GET(death_test_style)) { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  ~EigenProces() { GTEST_FLAG_SET(death_test_style, stijl_); }
  EigenProces(const EigenProces&) = delete;
  EigenProces& operator=(const EigenProces&) = delete;

 private:
  std::string stijl_;
};
