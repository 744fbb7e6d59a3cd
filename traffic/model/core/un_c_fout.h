#pragma once
// Message reporting of a run: every model error, warning and hint becomes one
// line of the message file FoutBestand:
//   severity,"text",kind,id
// An input or format error sets FoutGevonden; a fatal message ends the
// program at once. The Wnp writers are for worker threads and write under
// FoutSchrijfSlot; the others are for the main thread while no worker runs.
#include <string>
#include <string_view>

#include "traffic/model/core/un_globaal.h"

// Name of an object kind as written in a message line; a driving line is a
// "wegvak" in a road run and a "baanvak" otherwise.
std::string ObjectsoortNaam(Tobjectsoort soort);

// Throw std::ios_base::failure when the line cannot be written; the effect
// of the severity has then already taken place.
void SchrijfFout(std::string_view tekst, Tfoutcode foutcode, Tobjectsoort soort, int id);
void SchrijfAlgemeneFout(std::string_view tekst, Tfoutcode foutcode, int id);

// The same with "WNP melding:" in front of the text, under FoutSchrijfSlot.
void SchrijfWnpFout(std::string_view tekst, Tfoutcode foutcode, Tobjectsoort soort, int id);
void SchrijfAlgemeneWnpFout(std::string_view tekst, Tfoutcode foutcode, int id);
