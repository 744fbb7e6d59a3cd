#pragma once
// A run of the built industrial core, as a user runs it from a shell, and a
// model turned in the plane for such a run.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "tests/proces_hulp.h"

namespace draaitest {

// Runs the core in the directory with the arguments, without its pauses and
// with an empty standard input; standard output and error go to the files
// named (relative to the directory). omgeving: shell assignments for this
// run alone, each followed by a blank. The exit code, -1 when the core did
// not exit by itself.
inline int DraaiKern(const std::filesystem::path& map, const std::string& argumenten, const std::string& omgeving = "",
                     const std::filesystem::path& uit = "stdout.txt", const std::filesystem::path& fout = "stderr.txt") {
  return testhulp::DraaiIn(map, omgeving + "GALMKERN_GEEN_PAUZE=1 '" + GALMKERN_RIREDUDIR + "' " + argumenten + " >'" +
                                    uit.string() + "' 2>'" + fout.string() + "' </dev/null");
}

// Runs the core as DraaiKern does on a disk that takes no file beyond
// `blokken` blocks of 512 bytes: a write past that fails (the file-size
// limit, its signal ignored). Standard error comes through a pipe into
// "stderr.txt", the exit code into "code.txt"; standard output is dropped.
inline int DraaiKernMetBestandsgrens(const std::filesystem::path& map, const std::string& argumenten, int blokken) {
  testhulp::DraaiIn(map, "{ (trap '' XFSZ; ulimit -f " + std::to_string(blokken) + "; GALMKERN_GEEN_PAUZE=1 exec '" +
                             GALMKERN_RIREDUDIR + "' " + argumenten +
                             " </dev/null) 2>&1 >/dev/null; echo $? >&3; } 3>code.txt | cat >stderr.txt");
  return std::atoi(testhulp::LeesBytes(map / "code.txt").c_str());
}

// The block keywords of an industrial model.
inline bool IsBloknaam(const std::string& regel) {
  static const char* const namen[] = {
      "VERSIE",         "COORDINATEN",     "GEBOUWEN",      "TANKS",          "SCHERMEN",      "BODEMLIJNEN",
      "VEGETATIESTROKEN", "FABRIEKSTERREIN", "WIJKEN",      "BODEMABSORPTIE", "BEBOUWING",     "REFLEKTIE",
      "LUCHTDEMPING",   "KADER",           "BRONNEN",       "BEDRIJFSTOESTAND", "MACROBRONNEN", "MOBIELEBRONNEN",
      "RASTERS",        "WAARNEEMPUNTEN",  "STUURVARIABELEN", "END"};
  std::string s = regel;
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
  for (const char* n : namen)
    if (s == n) return true;
  return false;
}

// A number that fills the field but for blanks.
inline bool LeesGetal(const std::string& veld, double& v) {
  char* eind = nullptr;
  v = std::strtod(veld.c_str(), &eind);
  if (eind == veld.c_str()) return false;
  while (*eind == ' ') ++eind;
  return *eind == '\0' && std::isfinite(v);
}

// The whole centimetres the reader stores for a coordinate in metres: the
// value moved half a centimetre away from zero, then rounded (halves away
// from zero), so an input 0.00 is stored as 1 cm.
inline long Centimeters(double meters) {
  return std::lround(100.0 * meters + (meters < 0.0 ? -0.5 : 0.5));
}

// The text of width 10 that the reader stores as exactly `cm` (never 0).
inline std::string CoordinaatTekst(long cm) {
  char veld[32];
  std::snprintf(veld, sizeof veld, "%10.3f", (static_cast<double>(cm) + (cm < 0 ? 0.3 : -0.3)) / 100.0);
  return veld;
}

// The model turned about the origin by `kwartslagen` quarter turns
// anticlockwise, after a mirror in the y axis when `spiegel`, in whole
// centimetres: every node where the reader stores exactly the turned
// centimetre of where it stored the node, and on a mirror every screen with
// its two side spectra swapped (its left side becomes its right). Nothing
// when a node's coordinates cannot be read or do not fit their fields.
inline std::optional<std::string> DraaiModel(const std::string& model, int kwartslagen, bool spiegel) {
  std::istringstream in(model);
  std::string uit, regel, blok;
  while (std::getline(in, regel)) {
    const bool laatste = in.eof();
    if (IsBloknaam(regel)) {
      blok = regel.substr(0, regel.find_first_of(" \r"));
    } else if (blok == "COORDINATEN") {
      double x = 0.0, y = 0.0;
      if (regel.size() < 26 || !LeesGetal(regel.substr(6, 10), x) || !LeesGetal(regel.substr(16, 10), y))
        return std::nullopt;
      long cx = Centimeters(x), cy = Centimeters(y);
      if (spiegel) cx = -cx;
      for (int k = 0; k < kwartslagen; ++k) {
        const long t = cx;
        cx = -cy;
        cy = t;
      }
      const std::string tx = CoordinaatTekst(cx), ty = CoordinaatTekst(cy);
      if (tx.size() > 10 || ty.size() > 10) return std::nullopt;
      regel = regel.substr(0, 6) + tx + ty + regel.substr(26);
    } else if (blok == "SCHERMEN" && spiegel && regel.size() >= 44) {
      regel = regel.substr(0, 36) + regel.substr(40, 4) + regel.substr(36, 4) + regel.substr(44);
    }
    uit += regel;
    if (!laatste) uit += '\n';
  }
  return uit;
}

}  // namespace draaitest
