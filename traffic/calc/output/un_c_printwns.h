#pragma once
// The sector contribution file ".wns": its header is written when the run
// opens it; the workers write their sector lines into temporary files of
// their own, which the end of the run appends in work-item order.
#include <string>
#include <vector>

#include "traffic/model/core/un_globaal.h"

class Tseef;
class Twaarneempunt;

class TprintWNS {
 public:
  // Deletes the old file and the temporary sector files 00 to 99, creates
  // the file anew and writes its header; raises an input-output error when
  // it cannot be created.
  static void OpenWNS(const std::string& bestandnaam);
  static void VerwijderWNS(const std::string& bestandnaam);
  static void VerwijderTijdelijkeWNSbestanden(const std::string& bestandnaam);
  // Creates the temporary sector file of every worker 1 to AantalThreads
  // empty.
  static void OpenTijdelijkeWNSbestanden(const std::string& bestandnaam);
  static void KopWNS();
  // The sector lines of the facade side just computed in seef into the
  // worker's own temporary file: per sector, per height slot in use, one
  // line. Nothing when the side has no sectors or no period is switched on.
  static void SchrijfWNS(const Tseef& seef, int isvr);
  // The line of sector k and height slot s (height index reltab[s]).
  static std::string WnsRegel(const Twaarneempunt& wnp, const Tsectn& sectn, const Tsectorhoekstap& sector, int k,
                              int s, int isvr);
  // Appends the workers' sector lines after the header; returns the
  // temporary files that could not be appended whole.
  static std::vector<std::string> SamenvoegenWNS(const std::string& bestandnaam);
  // Closes the file and the temporary ones and deletes the latter; raises
  // "schrijven mislukt: <name>" when a write of the file failed.
  static void SluitWNS(const std::string& bestandnaam);
};
