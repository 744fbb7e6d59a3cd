/*
 * Runs one worker thread that draws work items from the shared stock, computes each as a receiver
 * or a grid point and hands its output to the merge. The draw is made under VoortgangSlot, while
 * the output gathers in the entry of Itemuitvoer that belongs to the worker's number. An exception
 * ends the item, not the loop: it becomes a message and sets fmislukt. The loop ends when a draw
 * yields rtsKlaar or fstop is set.
 */
#include "traffic/calc/run/un_c_rekenthread.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "platform/proces.h"
#include "traffic/calc/levels/un_c_wnp_niv.h"
#include "traffic/calc/output/un_c_itemuitvoer.h"
#include "traffic/calc/output/un_c_samenvoeging.h"
#include "traffic/calc/run/un_c_rastercheck.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"

namespace {

constexpr const char* Draadnaam = "RekenThread";
constexpr const char* Onverwacht = "onverwachte fout:";
constexpr const char* OnbekendeFout = "onbekende fout";
constexpr const char* OpRijlijn = "waarneempunt ligt op een rijlijn";

}  // namespace

TRekenThread::TRekenThread(Tgkmodel& model, const Tblokken& blokken, int ThreadNummer, std::function<void()> klaar)
    : Fmodel(model), Fblokken(blokken), FThreadNummer(ThreadNummer), fklaar(std::move(klaar)) {
  // Started in the body, once all members are initialised, because Execute reads them from the new
  // thread at once.
  fdraad = std::thread([this] { Execute(); });
}

// Execute tests fstop only between items, so the join waits until the item in hand is finished.
TRekenThread::~TRekenThread() {
  fstop = true;
  if (fdraad.joinable()) fdraad.join();
}

void TRekenThread::Stop() { fstop = true; }

TrekenThreadPositie TRekenThread::NieuwWaarneempunt() {
  // The lock is held for the whole draw, so two workers cannot take the same item.
  std::unique_lock slot(VoortgangSlot);
  return NeemWerkitem(Werkvoorraad);
}

std::string TRekenThread::Fouttekst(const std::string& tekst, std::optional<TRasterplek> plek) {
  std::string regel = Onverwacht + tekst;
  // plek counts from 0 and the text from 1: c = 4, r = 0 gives "(rasterpunt 5,1)".
  if (plek) regel += " (rasterpunt " + std::to_string(plek->c + 1) + "," + std::to_string(plek->r + 1) + ")";
  std::replace_if(regel.begin(), regel.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return regel;
}

// Every item taken is handed to the merge, failed or not: the merge writes
// the items in the order they were handed out and waits for each.
void TRekenThread::Execute() {
  platform::NoemDraad(Draadnaam + std::to_string(FThreadNummer));
  platform::VerlaagDraadprioriteit();
  while (!fstop) {
    const TrekenThreadPositie positie = NieuwWaarneempunt();
    if (positie.Soort == rtsKlaar) break;
    TItemuitvoer& item = Itemuitvoer[FThreadNummer];
    // The entry is reused for each item, so it is emptied first to keep out the previous item's
    // text and messages.
    item = TItemuitvoer{};
    item.volgnummer = positie.volgnummer;
    item.fase = positie.fase;
    VangItemmeldingen(&item.meldingen);
    // A failed item's message stands in for every line it wrote, such as
    // the sector lines of a facade side computed before the failure.
    if (!VoerUit(positie)) item.tekst = {};
    // Capture ends before the item is moved away, since the pointer refers to its message list.
    VangItemmeldingen(nullptr);
    Samenvoeging.Lever(std::move(item));
  }
  fklaar();
}

// An exception leaving the thread function would terminate the process, so whatever Bereken throws
// is turned into a message here.
bool TRekenThread::VoerUit(const TrekenThreadPositie& positie) {
  try {
    Bereken(positie);
    return true;
  } catch (const std::exception& fout) {
    MeldFout(positie, fout.what());
  } catch (...) {
    MeldFout(positie, OnbekendeFout);
  }
  return false;
}

void TRekenThread::Bereken(const TrekenThreadPositie& positie) {
  if (positie.Soort == rtsRasterpunt) {
    Rasterpunt(positie);
  } else {
    Waarneempunt(positie);
  }
}

void TRekenThread::Waarneempunt(const TrekenThreadPositie& positie) {
  Twaarneempunt& wnp = *Fmodel.Waarneempunten[positie.wnpnr - 1];
  if (!wnp.doetmee) return;
  if (PuntOpRijlijn(Fmodel, wnp.crd(0).x, wnp.crd(0).y)) {
    // No exception is thrown here, so VoerUit still returns true although the run is marked as
    // failed.
    fmislukt = true;
    SchrijfWnpFout(OpRijlijn, ft_overgeslagen, o_WNP, wnp.Zonn_Id);
    return;
  }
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
  // Unlike a receiver, a grid point on a driving line is passed over without a message and without
  // setting fmislukt.
  if (!RasterpuntNabijRijlijn(Fmodel, x, y, rst.afst)) return;
  Twnp_niv niv;
  niv.RSTNIV(*Fmodel.DummyWNP[FThreadNummer], rst, plek.c + 1, plek.r + 1, x, y, positie.isvr, FThreadNummer, Fmodel,
             Fblokken);
}

void TRekenThread::MeldFout(const TrekenThreadPositie& positie, const std::string& tekst) {
  fmislukt = true;
  if (positie.Soort == rtsRasterpunt) {
    const Traster& rst = *Fmodel.rasters[positie.rstnr - 1];
    SchrijfWnpFout(Fouttekst(tekst, Rasterplek(positie.rstxy, rst.nrs_x)), ft_hint, o_RST, rst.Zonn_Id);
  } else {
    SchrijfWnpFout(Fouttekst(tekst, std::nullopt), ft_hint, o_WNP, Fmodel.Waarneempunten[positie.wnpnr - 1]->Zonn_Id);
  }
}
