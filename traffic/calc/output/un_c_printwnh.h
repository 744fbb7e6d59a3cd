#pragma once
// The receiver result file ".wnh". During the calculation each worker writes
// its receiver lines and per-road lines into its own two temporary files; at
// the end of the run the main thread writes the header and merges, section
// by section, the temporary files in work-item order and the message file.
#include <string>
#include <vector>

#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/core/un_globaal.h"

class Tgkmodel;
class Twaarneempunt;

class TprintWNH {
 public:
  // Deletes the old result file and every temporary ".wnh" file, then
  // creates the result file and the message file empty. Raises an
  // input-output error when one cannot be created.
  static void OpenHoofdbestanden(const std::string& bestandnaam);
  static void VerwijderWNH(const std::string& bestandnaam);
  // The temporary files of workers 00 to 99 and the message file.
  static void VerwijderTijdelijkeWNHbestanden(const std::string& bestandnaam);
  // Creates the two files of every worker 1 to AantalThreads empty.
  static void OpenTijdelijkeThreadbestanden(const std::string& bestandnaam);

  // The receiver lines of one work item into the worker's file: one per
  // height slot in use, with spectra when the output options ask for them.
  static void WNP(const Twaarneempunt& wnp, const TToniv& toniv, int isvr, int threadnummer);
  // The per-road lines of one work item: per height slot in use one line
  // per road of the model, in list order.
  static void WEG(const Tgkmodel& model, const Twaarneempunt& wnp, const Tweg_toniv& weg_toniv, int isvr,
                  int threadnummer);

  // The line of height slot s of a receiver (height index reltab[s]).
  static std::string WnpRegel(const Twaarneempunt& wnp, const TToniv& toniv, int isvr, int s, bool spectra);
  // The line of height slot s for the road at position weg in the road list.
  static std::string WegRegel(const Twaarneempunt& wnp, const Tweg_toniv& weg_toniv, int isvr, int s, int weg,
                              int wegnummer);

  // Writes the merged result file of bestandnaam; the model tells whether
  // the per-road section is there. Returns the temporary files that could
  // not be merged whole.
  static std::vector<std::string> SAMENVOEGEN(const Tgkmodel& model, const std::string& bestandnaam);
  // Closes every ".wnh" file of the run and deletes the temporary ones.
  static void SluitBestanden(const std::string& bestandnaam);
};
