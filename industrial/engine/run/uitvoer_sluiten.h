#pragma once
// The result and listing files of a run are its product: a write, flush or
// close of one that failed, and a listing file that cannot be opened, make a
// run that cannot end as a success (exit code 1), also on a full disk where
// every line seemed to be written.
#include <string>

#include "platform/tekstbestand.h"

// Closes the file when it is open; when a write to it failed, a line
// "schrijven mislukt: <name>: <the system's reason>" goes to standard error
// and the result is false.
bool SluitUitvoer(platform::TekstSchrijver& bestand, const std::string& naam);
bool SluitUitvoer(platform::LeesSchrijfBestand& bestand, const std::string& naam);

// A file that cannot be opened: the text, then the name on the next line of
// standard error.
void UitvoerNietGeopend(const std::string& tekst, const std::string& naam);

// False once a result or listing file failed in this run.
bool UitvoerGeschreven();
// The failures of the run that ended are forgotten: the next run in the
// process starts without one.
void vergeet_uitvoerfouten();
