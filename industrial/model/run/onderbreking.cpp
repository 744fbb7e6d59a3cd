#include "industrial/model/run/onderbreking.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include "industrial/model/messages/process_err.h"
#include "industrial/model/messages/vrije_regel.h"
#include "industrial/model/run/datum.h"
#include "industrial/model/tables/gkn_wri_mod.h"

namespace {

// Written in the handler, read by every thread: only a lock-free atomic is
// safe in both places.
std::atomic<bool> gevraagd{false};
static_assert(std::atomic<bool>::is_always_lock_free);

bool gemeld = false;

extern "C" void Handler(int) { gevraagd.store(true, std::memory_order_relaxed); }

}  // namespace

void vang_stopsignalen() {
  struct sigaction actie {};
  actie.sa_handler = Handler;
  sigemptyset(&actie.sa_mask);
  // Reads and writes in progress go on: the run stops where it looks.
  actie.sa_flags = SA_RESTART;
  for (int signaal : {SIGINT, SIGTERM}) sigaction(signaal, &actie, nullptr);
}

bool stop_gevraagd() { return gevraagd.load(std::memory_order_relaxed); }

void meld_stop() {
  if (gemeld) return;
  gemeld = true;
  gkn_wri_mod::id_wnh = gkn_wri_mod::bl_wnh;
  process_err(5, kMeldGestopt);
  datum();
  VrijeRegel(stdout, "  Berekening gestopt op verzoek: " + gkn_wri_mod::itim.str());
  std::fflush(stdout);
}

void vergeet_stop() {
  gevraagd.store(false, std::memory_order_relaxed);
  gemeld = false;
}
