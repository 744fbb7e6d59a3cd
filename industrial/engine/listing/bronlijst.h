#pragma once
// What the per-source and the per-macro-source table of the listing share:
// their page handling with the table heading, and the closing totals.
#include <string>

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

// The closing lines: an empty line, the totals line of the given format with
// "Totaal " and the point's level per period and the etm level, each in a
// field of `breedte` characters written with `getal` (blanks when absent),
// then a rule.
void BronlijstTotalen(const char* formaat, const char* getal, int breedte);

// A value in a field: written with `getal`, or blanks of `breedte` when absent.
std::string Veld(bool aanwezig, float v, const char* getal, int breedte);
