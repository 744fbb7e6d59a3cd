#pragma once
// The input file of the industrial core as the readers see it: records of
// 160 columns, read from the start again for every pass, with one line that
// can be handed back so that it is read once more.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/tekstbestand.h"

namespace industrie {

inline constexpr int kRecordLengte = 160;

class Invoerbestand {
 public:
  // Opened with exclusive access; false when that fails.
  bool Open(const std::string& naam);
  void Sluit();

  // The next line as a record: a CR before the line end removed, cut or
  // filled with blanks to 160 columns. False at the end of the file.
  bool LeesRecord(std::string& record);
  // The line just read comes back at the next LeesRecord.
  void StapTerug();
  // Back to line 1.
  void Terug();

 private:
  platform::TekstLezer lezer_;
  std::string regel_;
  std::string laatste_;
  bool terug_ = false;
};

// The unit on which the main program opens the input file and from which
// every pass of the reader reads.
extern Invoerbestand invoer;

// The next line of the input file into the thread's `record`, with the line
// number `icc` raised; false at the end of the file.
bool LeesInvoerregel();
// The next record of a pass over the input: comment lines are skipped and
// the record is classified (chkrec), which updates the current block `blok`;
// `sleutel` tells a keyword line. False at the end of the file and at the
// END keyword: what follows END is no part of the model.
bool VolgendRecord(std::int32_t& blok, bool& sleutel);
// One pass over the model: the title lines, then every data record up to END
// handed to `verwerk` with its block, until `verwerk` returns false. An
// unreadable record is message 1003 and ends the pass; so is a blank record
// (message 1005) when `blanko_is_fout`, otherwise it is handed on with the
// blank kind as its block. True when the pass reached the end of the model.
bool LeesPass(bool blanko_is_fout, const std::function<bool(std::int32_t blok)>& verwerk);

}  // namespace industrie
