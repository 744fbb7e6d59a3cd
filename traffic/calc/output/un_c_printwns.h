#pragma once
// The sector contribution file ".wns": its header is written when the run
// opens it; the workers write their sector lines with their items, which the
// merge appends in work-item order.
#include <string>

#include "traffic/model/core/un_globaal.h"

class Tseef;
class Twaarneempunt;

class TprintWNS {
 public:
  // Deletes the old file, creates it anew and writes its header; raises an
  // input-output error when it cannot be created.
  static void OpenWNS(const std::string& bestandnaam);
  static void VerwijderWNS(const std::string& bestandnaam);
  static void KopWNS();
  // The sector lines of the facade side just computed in seef with the
  // worker's item: per sector, per height slot in use, one
  // line. Nothing when the side has no sectors or no period is switched on.
  static void SchrijfWNS(const Tseef& seef, int isvr);
  // The line of sector k and height slot s (height index reltab[s]), in
  // regel (its storage is kept for the next line).
  static void WnsRegel(std::string& regel, const Twaarneempunt& wnp, const Tsectn& sectn,
                       const Tsectorhoekstap& sector, int k, int s, int isvr);
  // Closes the file; raises "schrijven mislukt: <name>: <reason>" when a
  // write of the file failed.
  static void SluitWNS(const std::string& bestandnaam);
};
