#pragma once
// The merge of the work items into the result files while the run goes on.
// A worker hands in every item it took, failed or not; the item is written
// as soon as every item handed out before it is written, by the worker that
// completes that row, so that the files have the order of a run with one
// worker and the end of a run has nothing left to merge but the messages.
// A worker whose items wait behind a slow one holds off before its next
// item once the waiting lines exceed a bound, so that memory stays bounded.
//
// The receiver file ".wnh" holds the per-road section (with two roads or
// more) before the receiver section, while an item writes lines into both:
// the receiver lines then wait in a nameless file next to the input until
// the last receiver is written.
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "platform/tekstbestand.h"
#include "traffic/calc/output/un_c_itemuitvoer.h"

class Tgkmodel;

class TSamenvoeging {
 public:
  // Before the first worker starts: the head of ".wnh" and its first
  // section, and the count of items from 0. Raises an input-output error
  // when the nameless file cannot be made.
  void Begin(const Tgkmodel& model, const std::string& bestandnaam);
  // An item done, from any worker; returns when the lines that wait are
  // within the bound.
  void Lever(TItemuitvoer item);
  // Items written so far; read once no worker runs.
  long Geschreven() const;
  // After the last worker has ended, or when none started: the sections of
  // ".wnh" not yet written (with its head when Begin did not run) and the
  // messages. Receiver lines that cannot be read back whole make the result
  // file one not written completely (TprintWNH::DeelVerloren). Raises an
  // input-output error when the message file cannot be read.
  void Einde(const Tgkmodel& model, const std::string& bestandnaam);

 private:
  mutable std::mutex fslot;  // guards the fields up to fschrijver
  std::condition_variable fruimte;  // the waiting lines shrank
  std::map<long, TItemuitvoer> fwachtend;  // done, waiting for their turn
  std::size_t fomvang = 0;  // bytes of the waiting items' lines
  long fvolgende = 0;       // the item to write next
  bool fschrijver = false;  // a worker is writing items
  bool fbegonnen = false;
  bool fwachtrij = false;  // the receiver lines wait for the per-road section
  platform::NaamloosBestand fontvangers;

  void Kop(const Tgkmodel& model);
  // Writes the waiting items whose turn it is; the caller holds fslot
  // through slot and no worker writes.
  void SchrijfAanDeBeurt(std::unique_lock<std::mutex>& slot);
  void Schrijf(const TItemuitvoer& item);
  // The receiver section after the per-road section, once.
  void SluitWachtrij();
};

extern TSamenvoeging Samenvoeging;
