/*
 * Gives each part of a parallel region its own line buffers and copies them to the shared files in
 * part order. Koppel points the thread-local pointers at a part's buffers, the writers follow
 * them, and Klaar detaches them and appends the parts whose turn has come. VoegSamen appends the
 * rest.
 */
#include "industrial/engine/run/draadbuffers.h"

#include <string>
#include <utility>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/process_err.h"
#include "platform/tekstbestand.h"

std::mutex rekenslot;

namespace {

using namespace gkn_wri_mod;

thread_local Regelbuffer* bronrijen_draad = nullptr;
thread_local Regelbuffer* raai_draad = nullptr;

template <class Bestand>
void Schrijf(Regelbuffer* draad, Bestand& bestand, std::string_view regel) {
  // The line end is stored too, since Kopieer passes the text on unchanged.
  if (draad != nullptr) return draad->Schrijf(regel, platform::kRegeleinde);
  std::lock_guard<std::mutex> slot(rekenslot);
  if (bestand.IsOpen()) bestand.SchrijfRegel(regel);
}

void Ontkoppel() {
  bronrijen_draad = nullptr;
  raai_draad = nullptr;
  lu_scratch_draad = nullptr;
}

void Kopieer(const Regelbuffer& bron, platform::TekstSchrijver& naar) {
  if (!naar.IsOpen()) return;
  bron.Lees([&naar](std::string_view stuk) { naar.Schrijf(stuk); });
}

}  // namespace

void SchrijfBronrij(std::string_view regel) { Schrijf(bronrijen_draad, lu_wnh, regel); }

void SchrijfRaairegel(std::string_view regel) { Schrijf(raai_draad, lu_rai, regel); }

Draadbuffers::Draadbuffers(int n, Behouden behouden)
    : behouden_(std::move(behouden)), buffers_(static_cast<std::size_t>(n)), klaar_(static_cast<std::size_t>(n), 0) {}

void Draadbuffers::Koppel(int deel) {
  Buffer& b = buffers_.at(static_cast<std::size_t>(deel));
  bronrijen_draad = &b.bronrijen;
  raai_draad = &b.raai;
  lu_scratch_draad = &b.meld;
}

void Draadbuffers::VoegToe(int deel) {
  Buffer& b = buffers_[static_cast<std::size_t>(deel)];
  if (!behouden_ || behouden_(deel)) {
    Kopieer(b.bronrijen, lu_wnh);
    Kopieer(b.raai, lu_rai);
    voeg_meldregels_toe(b.meld);
  }
  b.bronrijen.Leeg();
  b.raai.Leeg();
  b.meld.Leeg();
}

void Draadbuffers::Klaar(int deel) {
  Ontkoppel();
  std::unique_lock<std::mutex> slot(toestand_);
  klaar_.at(static_cast<std::size_t>(deel)) = 1;
  if (bezig_) return;  // the worker that appends takes this part too
  bezig_ = true;
  // With parts 0 and 2 finished, this appends 0 and stops at 1; the worker finishing 1 then
  // appends 1 and 2.
  while (volgende_ < buffers_.size() && klaar_[volgende_]) {
    const auto d = static_cast<int>(volgende_++);
    // Others can mark their parts during the copying, while bezig_ keeps them from appending.
    slot.unlock();
    VoegToe(d);
    slot.lock();
  }
  // Cleared under the lock that saw the next part unfinished, so that part's own worker will
  // append it.
  bezig_ = false;
}

void Draadbuffers::VoegSamen() {
  for (; volgende_ < buffers_.size(); ++volgende_) VoegToe(static_cast<int>(volgende_));
}
