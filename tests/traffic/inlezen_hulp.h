#pragma once
// Reads traffic input files into a fresh model with the message file opened
// in the test's temporary folder, and gives back the message lines and the
// progress texts. The run settings and globals that reading changes are
// restored after each test.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/bestand_hulp.h"
#include "tests/traffic/instellingen_hulp.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/reader/un_c_inlezenmodel.h"
#include "traffic/model/core/un_globaal.h"

class InleesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    naam = testhulp::TestBestand("inlezen_");
    ASSERT_TRUE(FoutBestand.Open(naam + ".wnh_fout", platform::SchrijfModus::Herschrijven));
    FoutGevonden = false;
  }
  void TearDown() override {
    FoutBestand.Sluit();
    std::remove((naam + ".wnh_fout").c_str());
    std::remove((naam + ".inv").c_str());
  }

  // The three title lines of a file written by a test.
  static inline const std::string Kop = "titel 1\ntitel 2\ntitel 3\n";

  static std::string Fixture(const std::string& bestand) {
    return std::string(FIXTURE_DIR) + "/verkeer/" + bestand;
  }

  // Reads a file of tests/fixtures/verkeer.
  Tgkmodel& Lees(const std::string& bestand) { return LeesPad(Fixture(bestand)); }

  Tgkmodel& LeesPad(const std::string& pad) {
    model = std::make_unique<Tgkmodel>();
    labels.clear();
    TinlezenModel lezer;
    lezer.Start(pad, *model, [this](const std::string& tekst) { labels.push_back(tekst); });
    return *model;
  }

  // Reads the text as an input file.
  Tgkmodel& LeesTekst(const std::string& inhoud) {
    SchrijfInvoer(inhoud);
    return LeesPad(naam + ".inv");
  }

  void SchrijfInvoer(const std::string& inhoud) { testhulp::SchrijfBytes(naam + ".inv", inhoud); }

  std::string InvoerPad() const { return naam + ".inv"; }

  // Starts the message file afresh, for a test of several input files.
  void LeegMeldingen() {
    FoutBestand.Sluit();
    ASSERT_TRUE(FoutBestand.Open(naam + ".wnh_fout", platform::SchrijfModus::Herschrijven));
    FoutGevonden = false;
  }

  // The message file as it stands on disk.
  std::string Meldingbestand() {
    FoutBestand.Flush();
    return testhulp::LeesBytes(naam + ".wnh_fout");
  }

  // The expected file: every line followed by CR LF.
  static std::string Regels(const std::vector<std::string>& regels) { return testhulp::Aaneen(regels, "\r\n"); }

  std::unique_ptr<Tgkmodel> model;
  std::vector<std::string> labels;

 private:
  verkeerstest::BewaardeInstellingen bewaard;
  std::string naam;
};
