#pragma once
// Frame of the level tests: a model with driving lines, screens and
// reflection spectra, and the working state of one sector built by hand (the
// receiver, the legs of its sound paths and its sector sources), so that the
// transfer terms and level sums can be followed without tracing paths; with
// the message file and the listing file of the test.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tests/traffic/been_hulp.h"
#include "tests/traffic/instellingen_hulp.h"
#include "tests/traffic/punten_hulp.h"
#include "tests/traffic/uitvoer_hulp.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"
#include "traffic/model/core/un_globaal.h"

namespace niveautest {

using verkeerstest::MetPunten;
using verkeerstest::Punt;

constexpr int EindScherm = 1;
constexpr int EindBebouwing = 5;
constexpr int EindDiffractor = 7;
constexpr int EindKader = 9;

class Niveau : public verkeerstest::Uitvoertest {
 protected:
  Niveau() : Uitvoertest("niveau_") {}

  void SetUp() override {
    Uitvoertest::SetUp();
    Rekensoort = Wegverkeer;
    AantalThreads = 1;
    EenThread = true;
    Stuurvariabelen.Perioden = {{true, false, false}};
    Stuurvariabelen.UitvoerDebug = false;
    Stuurvariabelen.UitvoerDetails = false;
    Stuurvariabelen.Bodemfactor = 0;
    model = std::make_unique<Tgkmodel>();
    seef = std::make_unique<Tseef>();
    seef->wp.NHT = 1;
    seef->wp.NRRFL = 1;
    seef->sh.ianst = 90;
    seef->sh.stap.assign(90, Tsectorhoekstap{0, 2, -1, 0});
  }
  void Ontvanger(double x, double y, float hoogte, float maaiveld = 0) {
    seef->wp.CW = Tgkcoord(x, y, maaiveld + hoogte, maaiveld);
  }

  // A screen on the points given, standing on z with its face down to m,
  // height h, the spectrum number r on both faces.
  Tscherm& Scherm(std::initializer_list<Punt> punten, double h, int r, int tiepe = 0) {
    auto s = std::make_unique<Tscherm>();
    s->Zonn_Id = model->schermen.Count() + 1;
    MetPunten(*s, punten);
    s->MaakLijnVergelijkingen();
    s->Z.Vul(h);
    s->spect[1] = r;
    s->spect[2] = r;
    s->tiepe = tiepe;
    Tscherm& ref = *s;
    model->schermen.Add(std::move(s));
    return ref;
  }

  // A road driving line of road 0, by default along y = 50, whose emission
  // is e hundredths of a dB in every band of the day, category `categorie`
  // only.
  Trijlijn& Rijlijn(int categorie, std::int16_t e,
                    std::initializer_list<Punt> punten = {{-1000, 50}, {1000, 50}}) {
    auto r = std::make_unique<Trijlijn>();
    r->Zonn_Id = model->rijlijnen.Count() + 1;
    MetPunten(*r, punten);
    r->MaakLijnVergelijkingen();
    r->tiepe = 1;
    for (int b = 1; b <= 8; ++b) r->emis[1][categorie][b] = e;
    Trijlijn& ref = *r;
    model->rijlijnen.Add(std::move(r));
    return ref;
  }

  // A leg from the end of leg nvs (or the receiver) to (x, y), ending at
  // object nsg of kind eind, segment 0, at path height z.
  Tgeluidpad& Been(double x, double y, int nvs, int nrf, int eind = EindKader, int nsg = 0, float z = 0) {
    Tgeluidpad& been = verkeerstest::NieuwBeen(seef->gpaden.fpad, seef->wp.CW, x, y, nvs, nrf);
    been.Z = z;
    been.EIND = eind;
    been.NSG = nsg;
    been.KAF = true;
    been.p_cmbs = -1;
    return been;
  }

  // Receiver (0, 0) at 1.5 m; diffractor 81 of width 1 along y = 44 from x
  // -100 to 100, 5 dB in every band, crossed by leg 1; the source 50 m out
  // on leg 2; no ground profile.
  void DiffractorPad() {
    Ontvanger(0, 0, 1.5F);
    auto dfr = std::make_unique<Tdiffractor>();
    MetPunten(*dfr, {{-100, 44}, {100, 44}});
    dfr->MaakLijnVergelijkingen();
    dfr->breedte = 1;
    dfr->Adiff.waarden.fill(5);
    dfr->Zonn_Id = 81;
    model->Diffractoren.Add(std::move(dfr));
    Been(0, 44, 0, 0, EindDiffractor, 0);
    Been(0, 60, 1, 0);
    Bron(0, 50, 2, 50);
    GeenProfiel();
  }

  // A sector source at (x, y) on leg ns at distance D, on driving line 0,
  // the path meeting it at hk degrees; no ground factor, BM 1.
  Tsectorbron& Bron(double x, double y, int ns, float D, double hk = 90, float hbb = 0.75F) {
    auto b = std::make_unique<Tsectorbron>();
    b->X = x;
    b->Y = y;
    b->NS = ns;
    b->D = D;
    b->HK = hk;
    b->BM = 1;
    const double dz = static_cast<double>(seef->wp.CW.z) - b->Z - hbb;
    b->DS = static_cast<float>(std::sqrt(static_cast<double>(D) * D + dz * dz));
    Tsectorbron& ref = *b;
    seef->gpaden.fbrn.Nieuw(std::move(b));
    return ref;
  }

  // The profile without ground points: the source and receiver entries, and
  // the first entry of every leg past them.
  void GeenProfiel() {
    seef->dstn.EchtLegen();
    for (int i = 0; i < 2; ++i) seef->dstn.Nieuw(std::make_unique<Tafst_hz>());
    seef->K1.leeglijst();
    seef->K1.Nieuw(0);
    for (int j = 0; j <= seef->gpaden.fpad.aantal(); ++j) seef->K1.Nieuw(2);
  }

  // The sums sized for the model's driving lines and the sector table.
  void Sommen() {
    seef->InitLijnNiv(model->rijlijnen.Count(), 3, 1, 4);
    seef->InitSectN(seef->sh.ianst, 10, 3, 4);
    seef->LeegToniv();
    GeenProfiel();
  }

  // The settings that SetUp and the tests change (the details option among
  // them) go back when the test ends.
  verkeerstest::BewaardeInstellingen bewaard;
  std::unique_ptr<Tgkmodel> model;
  std::unique_ptr<Tseef> seef;
};

}  // namespace niveautest
