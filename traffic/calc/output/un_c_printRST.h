#pragma once
// The grid result file ".rst": created empty when the run starts; the merge
// writes the grid lines of the items into it in work-item order.
#include <string>

#include "traffic/calc/emission/un_toniv.h"

class Tseef;
class Traster;
class Tgkcoord;

class TprintRST {
 public:
  // Deletes the old grid file, then creates it empty; raises an
  // input-output error when it cannot be created.
  static void OpenRST(const std::string& bestandnaam);
  static void VerwijderRST(const std::string& bestandnaam);
  // The line of the grid point in seef, column L and row K from 1, with the
  // worker's item.
  static void SchrijfRST(const Tseef& seef, int L, int K, int isvr);
  // The line of a grid point at CW from the sums of height index 0.
  static std::string RstRegel(const Traster& rst, const Tgkcoord& CW, const TToniv& toniv, int L, int K, int isvr);
  // Closes the grid file; raises "schrijven mislukt: <name>: <reason>"
  // when a write of it failed.
  static void SluitRST(const std::string& bestandnaam);
};
