// Fuzz target of the traffic core: one input as a model file through reading
// and preparation, as the run control does it. A model error or an error
// raised by a step ends the run with its message, as in the program; a
// crash, a sanitizer report or a hang is a finding.
#include <exception>
#include <memory>
#include <string>

#include "tests/fuzz/fuzzdoel.h"
#include "traffic/model/grid/un_c_blokken.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/prep/un_c_initialisatie.h"
#include "traffic/model/reader/un_c_inlezenmodel.h"
#include "traffic/model/core/un_globaal.h"

namespace {
constexpr int BlokkenPerModel = 2000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
  const std::string model = fuzz::Werkmap() + "/model.inv";
  if (!fuzz::SchrijfInvoer(model, data, grootte)) return 0;
  if (!FoutBestand.Open(fuzz::Werkmap() + "/model.wnh_fout", platform::SchrijfModus::Herschrijven)) return 0;
  Stuurvariabelen = TStuurvariabelen{};
  Rekensoort = 0;
  FoutGevonden = false;
  AantalBlokken = BlokkenPerModel;
  try {
    auto md = std::make_unique<Tgkmodel>();
    Tblokken blokken(md.get());
    TinlezenModel lezer;
    lezer.Start(model, *md);
    if (!FoutGevonden) {
      md->MaakDummyGebouwen();
      Tinitialisatie voorbereiding;
      voorbereiding.Start(*md, blokken);
      if (!FoutGevonden) fuzz::TelVolledig();
    }
  } catch (const std::exception&) {
    // The run ends with the error's message; that is no finding.
  }
  FoutBestand.Sluit();
  return 0;
}
