/*
 * Appends one output line and its line ending to the text of a work item's section.
 */
#include "traffic/calc/output/un_c_itemuitvoer.h"

#include "platform/tekstbestand.h"

TReeks<TItemuitvoer, 1, 99> Itemuitvoer;

void TItemuitvoer::SchrijfRegel(Tuitvoersoort soort, std::string_view regel) {
  std::string& doel = tekst[static_cast<std::size_t>(soort)];
  doel += regel;
  doel += platform::kRegeleinde;
}
