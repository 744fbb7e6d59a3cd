#pragma once
// The orderly stop of the industrial core at a program limit or a misuse:
// the open result files of gkn_wri_mod are flushed and closed, and the
// process ends with exit code 1. The caller writes its own lines first.
[[noreturn]] void programma_stop();
