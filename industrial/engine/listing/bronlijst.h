#pragma once
// What the per-source and the per-macro-source table of the listing share:
// their page handling with the table heading, and the closing totals.
#include <string>

#include "platform/opmaak.h"

// The page machinery of one table.
class Bronlijst {
 public:
  explicit Bronlijst(bool per_macro);
  // Before a row (or a group): a new page with the heading when the page is
  // full, else an empty line after every fifth row.
  void VoorRij();
  // After a row written.
  void NaRij();

 private:
  void Kop();
  bool per_macro_;
  bool vervolg_ = false;
};

// A number field of the tables: its format, read once for every row, and
// its width.
struct Getalveld {
  platform::FortranFormaat formaat;
  int breedte;
};
inline const Getalveld kVeldF41{platform::FortranFormaat("(F4.1)"), 4};
inline const Getalveld kVeldF51{platform::FortranFormaat("(F5.1)"), 5};
inline const Getalveld kVeldF61{platform::FortranFormaat("(F6.1)"), 6};

// The closing lines: an empty line, the totals line of the given format with
// "Totaal " and the point's level per period and the etm level, each in the
// number field `getalveld` (blanks when absent), then a rule.
void BronlijstTotalen(const char* formaat, const Getalveld& getalveld);

// A value in a number field, or blanks of its width when absent.
std::string Veld(bool aanwezig, float v, const Getalveld& veld);
