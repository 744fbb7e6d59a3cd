#pragma once
// A run of the built industrial core, as a user runs it from a shell.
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

}  // namespace draaitest
