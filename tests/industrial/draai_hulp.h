#pragma once
// A run of the built industrial core, as a user runs it from a shell.
#include <cstdlib>
#include <filesystem>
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

}  // namespace draaitest
