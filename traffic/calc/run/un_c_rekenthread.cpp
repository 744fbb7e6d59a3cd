#include "traffic/calc/run/un_c_rekenthread.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "platform/proces.h"
#include "traffic/calc/run/un_c_rastercheck.h"
#include "traffic/calc/levels/un_c_wnp_niv.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"

namespace {

constexpr const char* Draadnaam = "RekenThread";
constexpr const char* Onverwacht = "onverwachte fout:";
constexpr const char* OnbekendeFout = "onbekende fout";

}  // namespace

TRekenThread::TRekenThread(Tgkmodel& model, const Tblokken& blokken, int ThreadNummer, std::function<void()> klaar)
    : Fmodel(model), Fblokken(blokken), FThreadNummer(ThreadNummer), fklaar(std::move(klaar)) {
  fdraad = std::thread([this] { Execute(); });
}

TRekenThread::~TRekenThread() {
  fstop = true;
  if (fdraad.joinable()) fdraad.join();
}

void TRekenThread::Stop() { fstop = true; }

TrekenThreadPositie TRekenThread::NieuwWaarneempunt() {
  std::unique_lock slot(VoortgangSlot);
  return NeemWerkitem(Werkvoorraad);
}

std::string TRekenThread::Fouttekst(int nummer, const std::string& tekst) {
  std::string regel = std::string(Draadnaam) + std::to_string(nummer) + " :" + tekst;
  std::replace_if(regel.begin(), regel.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return regel;
}

void TRekenThread::Execute() {
  platform::NoemDraad(Draadnaam + std::to_string(FThreadNummer));
  platform::VerlaagDraadprioriteit();
  while (!fstop) {
    const TrekenThreadPositie positie = NieuwWaarneempunt();
    if (positie.Soort == rtsKlaar) break;
    const auto voor = Regelstanden();
    const bool verder = VoerUit(positie);
    TItemregels item{positie.fase, positie.teller, Regelstanden()};
    bool geschreven = false;
    for (std::size_t s = 0; s < item.regels.size(); ++s) {
      item.regels[s] -= voor[s];
      geschreven = geschreven || item.regels[s] > 0;
    }
    // An item without lines has no place to keep in the merge.
    if (geschreven) Itemregels[FThreadNummer].push_back(item);
    if (!verder) break;
  }
  fklaar();
}

bool TRekenThread::VoerUit(const TrekenThreadPositie& positie) {
  try {
    Bereken(positie);
    return true;
  } catch (const std::exception& fout) {
    return MeldFout(fout.what());
  } catch (...) {
    return MeldFout(OnbekendeFout);
  }
}

void TRekenThread::Bereken(const TrekenThreadPositie& positie) {
  if (positie.Soort == rtsRasterpunt) {
    Rasterpunt(positie);
    return;
  }
  Twaarneempunt& wnp = *Fmodel.Waarneempunten[positie.wnpnr - 1];
  if (!wnp.doetmee) return;
  Twnp_niv niv;
  niv.WNPNIV(wnp, positie.isvr, FThreadNummer, Fmodel, Fblokken);
}

// The point at column c, row r lies at the origin plus c and r steps; the
// single-precision steps are widened before they are multiplied.
void TRekenThread::Rasterpunt(const TrekenThreadPositie& positie) {
  Traster& rst = *Fmodel.rasters[positie.rstnr - 1];
  if (!rst.doetmee) return;
  const TRasterplek plek = Rasterplek(positie.rstxy, rst.nrs_x);
  const double x = rst.crd(0).x + plek.c * static_cast<double>(rst.stap_x);
  const double y = rst.crd(0).y + plek.r * static_cast<double>(rst.stap_y);
  if (!RasterpuntNabijRijlijn(Fmodel, x, y, rst.afst)) return;
  Twnp_niv niv;
  niv.RSTNIV(*Fmodel.DummyWNP[FThreadNummer], rst, plek.c + 1, plek.r + 1, x, y, positie.isvr, FThreadNummer, Fmodel,
             Fblokken);
}

bool TRekenThread::MeldFout(const std::string& tekst) {
  fonverwachtefout = true;
  try {
    SchrijfAlgemeneWnpFout(std::string(Onverwacht) + Fouttekst(FThreadNummer, tekst), ft_hint, 0);
    return true;
  } catch (...) {
    return false;
  }
}

std::array<long, AantalTijdelijksoorten> TRekenThread::Regelstanden() const {
  return {WnpBestanden[FThreadNummer].Regels(), WegBestanden[FThreadNummer].Regels(),
          RstTmpBestanden[FThreadNummer].Regels(), WnsTmpBestanden[FThreadNummer].Regels()};
}
