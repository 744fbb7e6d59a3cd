#pragma once
// Shared frame of the ground tests: a model with a frame and a block grid,
// the legs and sources of one sector built by hand and the ground profile,
// with the message file and the listing file of the test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tests/traffic/been_hulp.h"
#include "tests/traffic/punten_hulp.h"
#include "tests/traffic/uitvoer_hulp.h"
#include "traffic/calc/terms/un_bodemprofiel.h"
#include "traffic/model/grid/un_c_blokken.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"
#include "traffic/model/core/un_globaal.h"

namespace bodemtest {

using verkeerstest::MetPunten;
using verkeerstest::Punt;

class Bodem : public verkeerstest::Uitvoertest {
 protected:
  Bodem() : Uitvoertest("bodem_") {}

  void SetUp() override {
    Uitvoertest::SetUp();
    Rekensoort = 1;
    AantalThreads = 1;
    EenThread = true;
    Stuurvariabelen.Bodemfactor = 0;
    Stuurvariabelen.UitvoerDebug = false;
    fpad.Leeglijst(std::make_unique<Tgeluidpad>());
    fbrn.Leeglijst(std::make_unique<Tsectorbron>());
  }
  // The frame (x0, y0)-(x1, y1) and the block grid over it, after the
  // objects have been added.
  void Rooster(double x0, double y0, double x1, double y1) {
    for (auto [x, y] : {std::pair{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}) {
      model.Kader->VoegPuntToe(x, y, 0, 0);
    }
    AantalBlokken = 2000;
    blokken.setblok();
  }

  template <class T>
  T& Object(TgkLijst<T>& lijst, std::initializer_list<Punt> punten) {
    auto object = std::make_unique<T>();
    object->Zonn_Id = lijst.Count() + 1;
    MetPunten(*object, punten);
    object->MaakLijnVergelijkingen();
    T& ref = *object;
    lijst.Add(std::move(object));
    return ref;
  }
  Tbodemlijn& Bodemlijn(int tiepe, std::initializer_list<Punt> punten) {
    Tbodemlijn& l = Object(model.Bodemlijnen, punten);
    l.tiepe = tiepe;
    return l;
  }
  // An area given by its closed outline, with its absorbing share in percent.
  Tabsorptie& Gebied(double procent, std::initializer_list<Punt> punten) {
    Tabsorptie& g = Object(model.Absorptie, punten);
    g.AB_GEM = procent;
    return g;
  }

  // A leg from the end of leg nvs (or the receiver) to (x, y).
  Tgeluidpad& Been(double x, double y, int nvs, int nrf) {
    return verkeerstest::NieuwBeen(fpad, CW, x, y, nvs, nrf);
  }

  Tsectorbron& Bron(float D, int ns, int nr_g, float b_abs, double hk, float hmb) {
    auto bron = std::make_unique<Tsectorbron>();
    bron->D = D;
    bron->NS = ns;
    bron->NR_G = nr_g;
    bron->B_ABS = b_abs;
    bron->HK = hk;
    bron->HMB = hmb;
    Tsectorbron& ref = *bron;
    fbrn.Nieuw(std::move(bron));
    return ref;
  }

  TBodemSector Sector() { return {fpad, fbrn, CW, 7, dstn, K1, beencellen}; }

  Tgkmodel model;
  Tblokken blokken{&model};
  TmijnObjectlist<Tgeluidpad> fpad{1};
  TmijnObjectlist<Tsectorbron> fbrn{1};
  Tgkcoord CW{0, 0, 0, 0};
  TBodemprofiel dstn;
  TmijnArray<int> K1;
  TBeencellen beencellen;
};

}  // namespace bodemtest
