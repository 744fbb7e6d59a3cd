#pragma once
// The sector contribution file ".wns": one file shared by all workers, with
// its header written when the run opens it.
#include <string>

class TprintWNS {
 public:
  // Deletes the old file, creates it anew and writes its header; raises an
  // input-output error when it cannot be created.
  static void OpenWNS(const std::string& bestandnaam);
  static void VerwijderWNS(const std::string& bestandnaam);
  static void KopWNS();
  // Closes the file; raises "schrijven mislukt: <name>" when a write failed.
  static void SluitWNS(const std::string& bestandnaam);
};
