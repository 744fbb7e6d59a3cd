#pragma once
// Names of the files of a run, all derived from the input file's name by
// replacing its extension. The result files carry Bestandsuffix; the message
// file, the per-worker temporary files and the progress file never do. Also
// the file operations that every writer of a run shares.
#include <string>
#include <string_view>
#include <vector>

#include "platform/tekstbestand.h"
#include "traffic/calc/output/un_c_werkvoorraad.h"
#include "traffic/model/core/un_reeks.h"

class TBestandsnamen {
 public:
  // Worker numbers of the temporary files that a run deletes, whatever its
  // worker count.
  static constexpr int EersteTijdelijk = 0;
  static constexpr int LaatsteTijdelijk = 99;

  // "x" for an input whose extension is exactly ".invx", else empty.
  static std::string BepaalSuffix(const std::string& invoer);
  // The result file of the kind, with Bestandsuffix.
  static std::string Resultaat(const std::string& invoer, std::string_view extensie);
  // A file of the run without the suffix.
  static std::string Zonder(const std::string& invoer, std::string_view extensie);
  // extensie + two-digit worker number + staart, e.g. ".wnh" 01 "_wnp".
  static std::string Tijdelijk(const std::string& invoer, std::string_view extensie, int nummer,
                               std::string_view staart);
  // Deletes the temporary files of the kind for the worker numbers 00 to 99;
  // a missing file is no error.
  static void VerwijderTijdelijke(const std::string& invoer, std::string_view extensie,
                                  std::string_view staart);
  // Every file that a run of the input writes, replaces or deletes.
  static std::vector<std::string> Uitvoernamen(const std::string& invoer);

  // Creates the file anew (an existing file or link at the name is removed
  // first); raises an input-output error when that fails.
  static void Maak(platform::TekstSchrijver& bestand, const std::string& naam);
  // Raises the input-output error of a file of the run whose writing failed.
  static void Geschreven(bool gelukt, const std::string& naam);
  // Closes the temporary files of the kind (extensie + NN + staart) of
  // workers 1 to AantalThreads and copies their lines into doel in work-item
  // order: item by item as Itemregels lists them, whichever worker computed
  // it, then what a file holds beyond its listed items, in worker order. A
  // file that cannot be closed, reopened or read to its end is left out from
  // where the error arose and the merge goes on with the others. Returns the
  // names of those files; a worker file that this run neither opened nor
  // wrote items to is no loss.
  static std::vector<std::string> KopieerInItemvolgorde(TReeks<platform::TekstSchrijver, 1, 99>& tijdelijk, const std::string& invoer,
                                    std::string_view extensie, std::string_view staart, Ttijdelijksoort soort,
                                    platform::TekstSchrijver& doel);
};
