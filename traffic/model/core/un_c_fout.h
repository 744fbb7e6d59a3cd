#pragma once
// Message reporting of a run: every model error, warning and hint becomes one
// line of the message file FoutBestand:
//   severity,"text",kind,id
// An input or format error sets FoutGevonden; a fatal message ends the
// program at once. The Wnp writers are for worker threads and write under
// FoutSchrijfSlot; the others are for the main thread while no worker runs.
//
// A worker keeps the messages of the work item it computes with the item
// (VangItemmeldingen): they reach the message file in work-item order, with
// the item's other lines, so that the file is the same for every number of
// workers.
#include <string>
#include <string_view>
#include <vector>

#include "traffic/model/core/un_globaal.h"

// Name of an object kind as written in a message line; a driving line is a
// "wegvak" in a road run and a "baanvak" otherwise.
std::string ObjectsoortNaam(Tobjectsoort soort);

// Throw std::ios_base::failure when the line cannot be written; the effect
// of the severity has then already taken place.
void SchrijfFout(std::string_view tekst, Tfoutcode foutcode, Tobjectsoort soort, int id);
void SchrijfAlgemeneFout(std::string_view tekst, Tfoutcode foutcode, int id);

// The same with "WNP melding:" in front of the text, under FoutSchrijfSlot.
void SchrijfWnpFout(std::string_view tekst, Tfoutcode foutcode, Tobjectsoort soort, int id);
void SchrijfAlgemeneWnpFout(std::string_view tekst, Tfoutcode foutcode, int id);
// SchrijfWnpFout of a warning that is written once per run: the first
// item that reports it, in work-item order, writes it and sets eenmalig.
void SchrijfEenmaligeWnpFout(bool& eenmalig, std::string_view tekst, Tfoutcode foutcode, Tobjectsoort soort,
                             int id);

// A message line of a work item, kept until the item's turn. eenmalig: the
// flag of a once-only warning, tested and set when the line is written.
struct TItemmelding {
  std::string regel;
  bool* eenmalig = nullptr;
};
// From now on the messages of the calling thread go into meldingen instead
// of the message file (nullptr: into the file again); the effect of the
// severity takes place at once, and a fatal message is still written
// before the program ends.
void VangItemmeldingen(std::vector<TItemmelding>* meldingen);
// Writes the kept line unless its once-only warning was written before;
// the caller holds FoutSchrijfSlot. A failed write shows when the message
// file is closed.
void SchrijfItemmelding(const TItemmelding& melding);
