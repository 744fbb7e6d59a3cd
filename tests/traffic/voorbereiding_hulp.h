#pragma once
// Shared frame of the preparation tests: a message file per test, the run
// settings restored afterwards, a model read from a fixture or built in code,
// and the preparation run on it as the run control does.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tests/bestand_hulp.h"
#include "tests/traffic/instellingen_hulp.h"
#include "tests/traffic/punten_hulp.h"
#include "traffic/model/grid/un_c_blokken.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/prep/un_c_initialisatie.h"
#include "traffic/model/reader/un_c_inlezenmodel.h"
#include "traffic/model/core/un_globaal.h"

namespace voorbereidingtest {

using verkeerstest::MetPunten;
using verkeerstest::Punt;

// Appends a new object of kind T with the identifier and points to lijst.
template <class T>
T& Nieuw(TgkLijst<T>& lijst, int id, std::initializer_list<Punt> punten) {
  auto object = std::make_unique<T>();
  object->Zonn_Id = id;
  MetPunten(*object, punten);
  T& ref = *object;
  lijst.Add(std::move(object));
  return ref;
}

class Voorbereiding : public ::testing::Test {
 protected:
  void SetUp() override {
    naam = testhulp::TestBestand("voorbereiding_") + ".wnh_fout";
    ASSERT_TRUE(FoutBestand.Open(naam, platform::SchrijfModus::Herschrijven));
    FoutGevonden = false;
    Rekensoort = 1;
    AantalThreads = 1;
    EenThread = true;
    model = std::make_unique<Tgkmodel>();
    Stuurvariabelen.WnpGevelHint = false;
    Stuurvariabelen.UitvoerDebug = false;
    blokken = std::make_unique<Tblokken>(model.get());
  }
  void TearDown() override {
    FoutBestand.Sluit();
    std::remove(naam.c_str());
  }

  void Lees(const std::string& bestand) {
    TinlezenModel lezer;
    lezer.Start(std::string(FIXTURE_DIR) + "/verkeer/voorbereiding/" + bestand, *model);
  }

  // The run control's order: dummy buildings, then the preparation.
  void BereidVoor() {
    model->MaakDummyGebouwen();
    Tinitialisatie initialisatie;
    initialisatie.Start(*model, *blokken, [this](const std::string& t) { voortgang.push_back(t); });
  }

  void LeesEnBereidVoor(const std::string& bestand) {
    Lees(bestand);
    BereidVoor();
  }

  // The lines of the message file so far, without their CR LF.
  std::vector<std::string> Meldingen() {
    FoutBestand.Flush();
    testhulp::CrLfTekst tekst = testhulp::SplitsCrLf(testhulp::LeesBytes(naam));
    // A last line without its line end counts too.
    if (!tekst.rest.empty()) tekst.regels.push_back(tekst.rest);
    return tekst.regels;
  }

  std::unique_ptr<Tgkmodel> model;
  std::unique_ptr<Tblokken> blokken;
  std::vector<std::string> voortgang;

 private:
  verkeerstest::BewaardeInstellingen bewaard;
  std::string naam;
};

}  // namespace voorbereidingtest
