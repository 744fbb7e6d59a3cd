#pragma once
// The lines that a worker's work item holds for a result-file section.
#include <string>
#include <vector>

#include "traffic/calc/output/un_c_itemuitvoer.h"

namespace verkeerstest {

// The lines of the section without their CR LF; the section is emptied.
inline std::vector<std::string> NeemItemregels(int werker, Tuitvoersoort soort) {
  std::string& tekst = Itemuitvoer[werker].tekst[static_cast<std::size_t>(soort)];
  std::vector<std::string> regels;
  for (std::size_t begin = 0; begin < tekst.size();) {
    const std::size_t einde = tekst.find("\r\n", begin);
    if (einde == std::string::npos) {
      regels.push_back(tekst.substr(begin) + "<geen regeleinde>");
      break;
    }
    regels.push_back(tekst.substr(begin, einde - begin));
    begin = einde + 2;
  }
  tekst.clear();
  return regels;
}

}  // namespace verkeerstest
