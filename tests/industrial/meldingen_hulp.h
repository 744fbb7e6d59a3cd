#pragma once
// Message lines as the message section of the receiver result file holds
// them, and the lines that a run in the test process has written to its
// message scratch file so far.
#include <cstddef>
#include <string>
#include <vector>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "tests/bestand_hulp.h"

namespace meldingtest {

// The line of type, number, text, the first label, the value as shown (six
// positions) and the identifier: six quoted fields, padded to 160.
inline std::string Meldingsregel(int type, int nr, const std::string& tekst, const std::string& label,
                                 const std::string& waarde, const std::string& kenmerk) {
  using testhulp::Tot;
  std::string nummer = std::to_string(nr);
  nummer.insert(0, 6 - nummer.size(), ' ');
  return Tot("\"" + std::to_string(type) + "\",\"" + nummer + "\",\"" + Tot(tekst, 80) + "\",\"" + Tot(label, 20) +
                 "\",\"" + waarde + "\",\"" + Tot(kenmerk, 10) + "\"",
             160);
}

// The lines of the message scratch file.
inline std::vector<std::string> Sectieregels() {
  std::vector<std::string> regels;
  const std::string s = testhulp::LeesStroom(gkn_wri_mod::lu_scratch);
  for (std::size_t b = 0, e; (e = s.find('\n', b)) != std::string::npos; b = e + 1) regels.push_back(s.substr(b, e - b));
  return regels;
}

// Their message numbers.
inline std::vector<int> Meldnummers() {
  std::vector<int> nummers;
  for (const std::string& r : Sectieregels()) nummers.push_back(std::stoi(r.substr(5, 6)));
  return nummers;
}

}  // namespace meldingtest
