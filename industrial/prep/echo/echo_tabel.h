#pragma once
// What the tables of the input echo share: the line forms of the listing
// file and the paging of a table (page header, heading, groups of five rows,
// closing rule).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/opmaak.h"

namespace echotabel {

// An empty line.
void Leeg();
// A text line: one blank and the text at its full length.
void Tekstregel(std::string_view tekst);
// A line built from a fixed-column format.
void Opmaakregel(std::string_view formaat, std::initializer_list<platform::OpmaakWaarde> waarden);
// One value written with a format into a blank-filled text of fixed width.
std::string Opmaaktekst(std::string_view formaat, platform::OpmaakWaarde waarde, std::size_t breedte);
// The dashed rule of n characters, as a text line.
void Streep(int n);

// How a table starts a page: with the page header of the listing, or (the
// source powers, which follow their footnote) with two empty lines only.
enum class Paginabegin { Paginakop, TweeLegeRegels };

struct Tabelkop {
  std::string titel;
  int streep = 0;                   // width of the dashed rule
  std::vector<std::string> koppen;  // the column headings, as text lines
  bool groepen = true;              // empty lines between groups of five rows
  Paginabegin begin = Paginabegin::Paginakop;
};

// One table of the echo. Making it starts a new page at the first row. Per
// row the writer calls Vooraf (page and group tests) and then Rij; tables
// that test once per object before several rows, or for objects that end up
// without a row, call Vooraf on their own terms.
class Echotabel {
 public:
  explicit Echotabel(Tabelkop kop);
  // The page and group tests before a row: on a full page the page start
  // and the heading (true); otherwise an empty line after a group of five.
  bool Vooraf();
  // Writes one row and counts it.
  void Rij(std::string_view regel);
  void Rij(std::string_view formaat, std::initializer_list<platform::OpmaakWaarde> waarden);
  // Vooraf, then Rij.
  void VolgendeRij(std::string_view formaat, std::initializer_list<platform::OpmaakWaarde> waarden);
  // The heading alone: title, its dashes, an empty line, the rule, the
  // column headings and the rule again; no counting.
  void Kopregels();
  // The closing rule, when the table wrote its heading.
  void Sluit();
  bool Begonnen() const { return begonnen_; }

 private:
  Tabelkop kop_;
  bool begonnen_ = false;
};

}  // namespace echotabel
