#pragma once
// Debug tables of the sound paths in the listing file. The callers write
// them only when the debug output option is set, which admits a single
// receiver, so only one worker ever writes here.
#include <string_view>

#include "traffic/calc/un_c_afst_hz.h"
#include "traffic/model/un_c_mijnarray.h"

class Tprintdebug {
 public:
  Tprintdebug() = delete;

  static std::string_view BoolTekst(bool b) { return b ? "T" : "F"; }

  // The ground profile of a sector, then the first entry of each leg in it.
  // NRP is the receiver's number and indi the last index of the last
  // source's list.
  static void DEBUG_DSTN(int NRP, const TBodemprofiel& dstn, const TmijnArray<int>& K1, int indi);
  // The list of profile entries of source ibr, entries 0 to indi of nr_dst.
  static void DEBUG_DSTN_SORT_PER_BRON(int ibr, const TBodemprofiel& dstn, int indi,
                                       const TmijnArray<int>& nr_dst);
};
