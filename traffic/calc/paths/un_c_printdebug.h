#pragma once
// Debug tables of the sound paths in the listing file. The callers write
// them only when the debug output option is set, which admits a single
// receiver, so only one worker ever writes here.
#include <string_view>

#include "traffic/calc/paths/un_c_afst_hz.h"
#include "traffic/calc/paths/un_c_geluidpad.h"
#include "traffic/model/core/un_c_mijnarray.h"
#include "traffic/model/core/un_c_mijnobjectlist.h"
#include "traffic/model/core/un_oktaaf.h"

class Tseef;
class Tbron_wp;

class Tprintdebug {
 public:
  Tprintdebug() = delete;

  static std::string_view BoolTekst(bool b) { return b ? "T" : "F"; }

  // The legs of a sector's paths after the receiver point; nothing when the
  // sector has no leg.
  static void debug_Geluidpaden(const TmijnObjectlist<Tgeluidpad>& fpad, int sectornummer, double wpx, double wpy);
  // The same without the receiver point.
  static void debug_Geluidpaden(const TmijnObjectlist<Tgeluidpad>& fpad, int sectornummer);
  // The ground profile of a sector, then the first entry of each leg in it.
  // NRP is the receiver's number and indi the last index of the last
  // source's list.
  static void DEBUG_DSTN(int NRP, const TBodemprofiel& dstn, const TmijnArray<int>& K1, int indi);
  // The list of profile entries of source ibr, entries 0 to indi of nr_dst.
  static void DEBUG_DSTN_SORT_PER_BRON(int ibr, const TBodemprofiel& dstn, int indi,
                                       const TmijnArray<int>& nr_dst);

  // The diffractor correction of source ibr with the quantities it was
  // computed from; the correction itself is seef.ovd.CDFR.
  static void Debug_DiffractorCorrectie(float zw, float zb, float zt, int ibr, int isvr, const Tseef& seef,
                                        const Toktaaf& omwa, const Toktaaf& deltaha, float Rnieuw, float Rwaar,
                                        float ZWnieuw, float ZBnieuw, float hoek, float Rrlndfr, float Bvoor,
                                        float Bna);
  // The decisive screen of source ibr and the best screens on either side of
  // a diffractor.
  static void Debug_Omwegen(float hbb, int ibr, int isvr, const Tbron_wp& brw);
};
