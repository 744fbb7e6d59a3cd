#pragma once
// The numbered message table of the industrial core. init_err fills it once
// on the main thread before the input is read; from then on every thread
// only reads it, except the report counts, which process_err keeps.
#include <cstdint>

#include "industrial/model/tables/tabellen.h"

namespace gkn_wri_mod {

struct Err_messages {
  industrie::Tekst<80> tekst;
  industrie::Tekst<20> kop1;  // name of the first value; blank: no value shown
  industrie::Tekst<20> kop2;  // name of the second value
  std::int32_t nummer = 0;
  std::int32_t aantal = 0;  // reports of this message in the run
  bool lsectie = false;     // a line of it has reached the message section
};

inline constexpr int kAantalMeldingen = 450;
extern industrie::Reeks<Err_messages, 1, kAantalMeldingen> err_mesg;

// Fills the leading entries of err_mesg with the messages of the core; the
// last one, 9999, is the fallback for numbers that the table lacks.
void init_err();

}  // namespace gkn_wri_mod
