#pragma once
// The frame of a traffic test that writes messages and a listing: the
// message file and the listing file opened afresh in the test's temporary
// folder, read back as lines, closed and removed when the test ends, and
// the run settings put back as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/bestand_hulp.h"
#include "tests/traffic/instellingen_hulp.h"
#include "traffic/model/core/un_globaal.h"

namespace verkeerstest {

class Uitvoertest : public ::testing::Test {
 protected:
  // The files are named after the test, behind the prefix.
  explicit Uitvoertest(std::string voorvoegsel) : voorvoegsel_(std::move(voorvoegsel)) {}

  void SetUp() override {
    naam_ = testhulp::TestBestand(voorvoegsel_);
    ASSERT_TRUE(FoutBestand.Open(naam_ + Meldingextensie, platform::SchrijfModus::Herschrijven));
    ASSERT_TRUE(UitBestand.Open(naam_ + Listingextensie, platform::SchrijfModus::Herschrijven));
  }
  void TearDown() override {
    FoutBestand.Sluit();
    UitBestand.Sluit();
    std::remove((naam_ + Meldingextensie).c_str());
    std::remove((naam_ + Listingextensie).c_str());
  }

  // The lines of each file so far, without their CR LF.
  std::vector<std::string> Meldingen() { return LeesRegels(FoutBestand, Meldingextensie); }
  std::vector<std::string> Listing() { return LeesRegels(UitBestand, Listingextensie); }

 private:
  static constexpr const char* Meldingextensie = ".wnh_fout";
  static constexpr const char* Listingextensie = ".uit";

  std::vector<std::string> LeesRegels(platform::TekstSchrijver& bestand, const char* extensie) const {
    bestand.Flush();
    return testhulp::SplitsCrLf(testhulp::LeesBytes(naam_ + extensie)).regels;
  }

  BewaardeInstellingen bewaard_;
  std::string voorvoegsel_;
  std::string naam_;
};

}  // namespace verkeerstest
