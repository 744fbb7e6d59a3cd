#pragma once
// The sector contribution file ".wns": its header is written when the run
// opens it; the workers write their sector lines into temporary files of
// their own, which the end of the run appends in work-item order.
#include <string>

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
  // Appends the workers' sector lines after the header.
  static void SamenvoegenWNS(const std::string& bestandnaam);
  // Closes the file and the temporary ones and deletes the latter; raises
  // "schrijven mislukt: <name>" when a write of the file failed.
  static void SluitWNS(const std::string& bestandnaam);
};
