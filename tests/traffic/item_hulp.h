#pragma once
// The lines that a worker's work item holds for a result-file section.
#include <string>
#include <vector>

#include "tests/bestand_hulp.h"
#include "traffic/calc/output/un_c_itemuitvoer.h"

namespace verkeerstest {

// The lines of the section without their CR LF, a text after the last one
// marked; the section is emptied.
inline std::vector<std::string> NeemItemregels(int werker, Tuitvoersoort soort) {
  std::string& tekst = Itemuitvoer[werker].tekst[static_cast<std::size_t>(soort)];
  testhulp::CrLfTekst t = testhulp::SplitsCrLf(tekst);
  if (!t.rest.empty()) t.regels.push_back(t.rest + "<geen regeleinde>");
  tekst.clear();
  return t.regels;
}

}  // namespace verkeerstest
