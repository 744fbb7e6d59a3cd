#pragma once
// Names of the files of a run, all derived from the input file's name by
// replacing its extension. The result files carry Bestandsuffix; the message
// file and the progress file never do. Also the file operations that every
// writer of a run shares.
#include <string>
#include <string_view>
#include <vector>

#include "platform/tekstbestand.h"

class TBestandsnamen {
 public:
  // "x" for an input whose extension is exactly ".invx", else empty.
  static std::string BepaalSuffix(const std::string& invoer);
  // The result file of the kind, with Bestandsuffix.
  static std::string Resultaat(const std::string& invoer, std::string_view extensie);
  // A file of the run without the suffix.
  static std::string Zonder(const std::string& invoer, std::string_view extensie);
  // Every file that a run of the input writes, replaces or deletes.
  static std::vector<std::string> Uitvoernamen(const std::string& invoer);

  // Creates the file anew (an existing file or link at the name is removed
  // first); raises an input-output error when that fails.
  static void Maak(platform::TekstSchrijver& bestand, const std::string& naam);
  // The input-output error of a file of the run that was not written
  // completely: "schrijven mislukt: <name>: <the system's reason>".
  static platform::Bestandsfout Schrijffout(const std::string& naam, const std::string& reden);
  // Closes the file; raises its Schrijffout when a write, flush or close of
  // it failed.
  static void Sluit(platform::TekstSchrijver& bestand, const std::string& naam);
};
