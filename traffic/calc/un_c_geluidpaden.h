#pragma once
// The tracer of the sound paths of one sector: the legs of the paths from
// the receiver outward and the sector sources where they meet driving lines.
// One tracer serves every sector of a work item; its lists keep their
// objects when their counts are lowered, so that later sectors reuse them.
#include "traffic/calc/un_c_geluidpad.h"
#include "traffic/calc/un_c_mvhgtdata.h"
#include "traffic/calc/un_c_sectorbron.h"
#include "traffic/model/un_c_cool.h"
#include "traffic/model/un_c_mijnarray.h"
#include "traffic/model/un_c_mijnobjectlist.h"
#include "traffic/model/un_globaal.h"

class Tgkmodel;
class Tblokken;
class TactiefWnp;

class Tgeluidpaden {
 public:
  const Tgkmodel* fmodel = nullptr;
  const Tblokken* fblokken = nullptr;
  TactiefWnp* fwp = nullptr;
  Tsectorhoeken fsh;       // copy of the sector table
  int fistap = 0;          // sector being traced
  int fn_seg = 0;          // legs of the half-line trace in progress
  int fisvr = 0;           // screen variant
  TmijnArray<Tcool> fcoollijst;  // candidates from the block grid
  TmijnArray<int> fcobjlijst;    // cells along a line
  Tmvhgtdata* fmvhgtData = nullptr;
  // Legs 1 to fpad.aantal(); item 0 stands for the receiver.
  TmijnObjectlist<Tgeluidpad> fpad{1};
  // Sector sources 1 to fbrn.aantal(); item 0 takes no part.
  TmijnObjectlist<Tsectorbron> fbrn{1};

  Tgeluidpaden();
  Tgeluidpaden(const Tgeluidpaden&) = delete;
  Tgeluidpaden& operator=(const Tgeluidpaden&) = delete;
};
