/*
 * Turns the input file into fixed-width records and runs whole passes over them. LeesRecord
 * supplies a line, LeesInvoerregel puts it in `record` and counts it, VolgendRecord drops comments
 * and classifies it, and LeesPass hands the data records to a callback. They share one file
 * position, so passes have to run one after another, each starting with ltext.
 */
#include "industrial/model/reader/invoerbestand.h"

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/messages/process_err.h"

namespace industrie {

Invoerbestand invoer;

bool Invoerbestand::Open(const std::string& naam) {
  terug_ = false;
  return lezer_.Open(naam, true);
}

void Invoerbestand::Sluit() {
  terug_ = false;
  lezer_.Sluit();
}

bool Invoerbestand::LeesRecord(std::string& record) {
  if (terug_) {
    terug_ = false;
    record = laatste_;
    return true;
  }
  // The buffers keep their storage from line to line. A shorter line is
  // filled with blanks, columns beyond 160 are not read.
  if (!lezer_.VolgendeRegel(regel_)) return false;
  regel_.resize(kRecordLengte, ' ');
  // This copy is what a step back returns, whatever the caller did to its own string.
  laatste_ = regel_;
  record = laatste_;
  return true;
}

// Only a flag is set, so two calls in a row still go back one line.
void Invoerbestand::StapTerug() { terug_ = true; }

void Invoerbestand::Terug() {
  terug_ = false;
  lezer_.Terug();
}

bool LeesInvoerregel() {
  thread_local std::string regel;
  if (!invoer.LeesRecord(regel)) return false;
  ++gkn_wri_mod::icc;
  gkn_wri_mod::record = regel;
  return true;
}

bool VolgendRecord(std::int32_t& blok, bool& sleutel) {
  while (LeesInvoerregel()) {
    if (gkn_wri_mod::record[0] == '-') continue;
    std::int32_t gevonden = 0;
    chkrec(gevonden, blok);
    sleutel = gevonden == 1;
    return !(sleutel && blok == kEnd);
  }
  return false;
}

bool LeesPass(bool blanko_is_fout, const std::function<bool(std::int32_t blok)>& verwerk) {
  ltext();
  if (gkn_wri_mod::swits.lfout) return false;
  // Data ahead of the first keyword counts as node records.
  std::int32_t blok = kCoordinaten;
  bool sleutel = false;
  while (VolgendRecord(blok, sleutel)) {
    if (sleutel) continue;
    if (blok == kOnleesbaar || (blanko_is_fout && blok == kBlanko)) {
      process_err(1, blok == kBlanko ? 1005 : 1003, std::nullopt, gkn_wri_mod::icc);
      return false;
    }
    if (!verwerk(blok)) return false;
  }
  return true;
}

}  // namespace industrie
