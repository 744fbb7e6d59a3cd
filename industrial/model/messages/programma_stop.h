#pragma once
#include <string>

// The orderly stop of the industrial core at a program limit or a misuse:
// what the open result files of gkn_wri_mod hold is written out, and the
// process ends with exit code 1, which closes the files and releases their
// locks. The caller writes its own lines first.
[[noreturn]] void programma_stop();
// The same stop after a program fault, its text first on standard error: the
// action of the core on an index outside a fixed array or table.
[[noreturn]] void programma_stop_na(const std::string& tekst);
