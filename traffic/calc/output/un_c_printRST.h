#pragma once
// The grid result file ".rst": created empty when the run starts and filled
// at its end from the workers' temporary grid files, in work-item order.
#include <string>
#include <vector>

#include "traffic/calc/emission/un_toniv.h"

class Tseef;
class Traster;
class Tgkcoord;

class TprintRST {
 public:
  // Deletes the old grid file and the temporary grid files 00 to 99, then
  // creates the grid file empty; raises an input-output error when it cannot
  // be created.
  static void OpenRST(const std::string& bestandnaam);
  static void VerwijderRST(const std::string& bestandnaam);
  static void VerwijderTijdelijkeRSTbestanden(const std::string& bestandnaam);
  // Creates the temporary grid file of every worker 1 to AantalThreads empty.
  static void OpenTijdelijkeRSTbestanden(const std::string& bestandnaam);
  // The line of the grid point in seef, column L and row K from 1, into the
  // worker's own temporary grid file.
  static void SchrijfRST(const Tseef& seef, int L, int K, int isvr);
  // The line of a grid point at CW from the sums of height index 0.
  static std::string RstRegel(const Traster& rst, const Tgkcoord& CW, const TToniv& toniv, int L, int K, int isvr);
  // Creates the grid file anew and copies every temporary grid file into it;
  // returns those that could not be copied whole.
  static std::vector<std::string> SamenvoegenRST(const std::string& bestandnaam);
  // Closes the grid file and the temporary ones and deletes the latter.
  static void SluitRST(const std::string& bestandnaam);
};
