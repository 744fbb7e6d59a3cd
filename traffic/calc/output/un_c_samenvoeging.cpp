#include "traffic/calc/output/un_c_samenvoeging.h"

#include <filesystem>
#include <shared_mutex>
#include <utility>

#include "traffic/calc/output/un_c_printwnh.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/core/un_globaal.h"

TSamenvoeging Samenvoeging;

namespace {

// The waiting lines above which a worker holds off: far more than the
// items of all workers at a time, far less than the memory of a machine.
constexpr std::size_t MaxWachtend = std::size_t{64} << 20;

std::size_t Omvang(const TItemuitvoer& item) {
  std::size_t omvang = 0;
  for (const std::string& tekst : item.tekst) omvang += tekst.size();
  for (const TItemmelding& melding : item.meldingen) omvang += melding.regel.size();
  return omvang;
}

// Per-road lines come with two roads or more.
bool PerWeg(const Tgkmodel& model) { return model.Wegen.Count() > 1; }

std::string Map(const std::string& bestandnaam) {
  return std::filesystem::path(bestandnaam).parent_path().string();
}

// An item without lines for a file leaves it alone.
void SchrijfTekst(platform::TekstSchrijver& bestand, const std::string& tekst) {
  if (!tekst.empty()) bestand.Schrijf(tekst);
}

}  // namespace

void TSamenvoeging::Kop(const Tgkmodel& model) {
  fbegonnen = true;
  fwachtrij = PerWeg(model);
  TprintWNH::Kop();
  if (fwachtrij) {
    TprintWNH::SectieWegen();
  } else {
    TprintWNH::SectieWaarneempunten();
  }
}

void TSamenvoeging::Begin(const Tgkmodel& model, const std::string& bestandnaam) {
  {
    std::unique_lock slot(fslot);
    fwachtend.clear();
    fomvang = 0;
    fvolgende = 0;
    fschrijver = false;
  }
  Kop(model);
  if (fwachtrij && !fontvangers.Open(Map(bestandnaam))) {
    throw platform::Bestandsfout("tijdelijk bestand kan niet aangemaakt worden naast " + bestandnaam);
  }
}

void TSamenvoeging::Lever(TItemuitvoer item) {
  std::unique_lock slot(fslot);
  const long volgnummer = item.volgnummer;
  fomvang += Omvang(item);
  fwachtend.emplace(volgnummer, std::move(item));
  // The worker that is writing takes this item in its turn. The worker
  // whose item the merge waits for never waits here before handing it in.
  if (!fschrijver) SchrijfAanDeBeurt(slot);
  fruimte.wait(slot, [this] { return fomvang <= MaxWachtend; });
}

void TSamenvoeging::SchrijfAanDeBeurt(std::unique_lock<std::mutex>& slot) {
  fschrijver = true;
  for (auto volgend = fwachtend.begin(); volgend != fwachtend.end() && volgend->first == fvolgende;
       volgend = fwachtend.begin()) {
    const TItemuitvoer klaar = std::move(volgend->second);
    fwachtend.erase(volgend);
    slot.unlock();
    Schrijf(klaar);
    slot.lock();
    fomvang -= Omvang(klaar);
    ++fvolgende;
    fruimte.notify_all();
  }
  fschrijver = false;
}

long TSamenvoeging::Geschreven() const {
  std::unique_lock slot(fslot);
  return fvolgende;
}

// A write that fails is noted by its file and raised when the file closes.
void TSamenvoeging::Schrijf(const TItemuitvoer& item) {
  if (item.fase > 0) SluitWachtrij();
  SchrijfTekst(WnhBestand, item.tekst[usWeg]);
  if (fwachtrij) {
    fontvangers.Schrijf(item.tekst[usWnp]);
  } else {
    SchrijfTekst(WnhBestand, item.tekst[usWnp]);
  }
  SchrijfTekst(RstBestand, item.tekst[usRst]);
  SchrijfTekst(WnsBestand, item.tekst[usWns]);
  if (item.meldingen.empty()) return;
  std::unique_lock slot(FoutSchrijfSlot);
  for (const TItemmelding& melding : item.meldingen) SchrijfItemmelding(melding);
}

void TSamenvoeging::SluitWachtrij() {
  if (!fwachtrij) return;
  fwachtrij = false;
  TprintWNH::SectieWaarneempunten();
  if (fontvangers.IsOpen() && !fontvangers.KopieerNaar(WnhBestand)) TprintWNH::DeelVerloren(fontvangers.Reden());
  fontvangers.Sluit();
}

void TSamenvoeging::Einde(const Tgkmodel& model, const std::string& bestandnaam) {
  if (!fbegonnen) Kop(model);
  fbegonnen = false;
  SluitWachtrij();
  TprintWNH::Meldingen(bestandnaam);
}
