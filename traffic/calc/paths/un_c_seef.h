#pragma once
// The working state of one work item: the receiver being computed, the
// sector table of the current facade side, the sound paths and ground
// profile of the current sector, the transfer terms of the current sector
// source and the level sums. A work item makes its own and frees it when
// done; nothing in it is carried from one item to the next.
#include <array>

#include "traffic/calc/paths/un_c_actiefwnp.h"
#include "traffic/calc/paths/un_c_afst_hz.h"
#include "traffic/calc/paths/un_c_bron_wp.h"
#include "traffic/calc/emission/un_c_emissiespectra.h"
#include "traffic/calc/paths/un_c_geluidpaden.h"
#include "traffic/calc/paths/un_c_overdr.h"
#include "traffic/calc/paths/un_c_schermen_mbs.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/core/un_c_mijnarray.h"
#include "traffic/model/core/un_globaal.h"

class Tseef {
 public:
  // Entries of mbs_g: -1 to 10.
  static constexpr int LaagsteMbs = -1;
  static constexpr int HoogsteMbs = 10;

  int threadnummer = 0;
  TactiefWnp wp;    // the receiver being computed
  TactiefWnp wpi;   // a second receiver state for the mean ground heights
  Tsectorhoeken sh;
  Tgeluidpaden gpaden;
  TBodemprofiel dstn;   // the ground profile of the current sector
  TmijnArray<int> K1;   // scratch list of the path and ground steps
  Tlijn_niv lijn_niv;   // energies [driving line][period][height][variant]
  TEmissiespectra emissies;  // the spectra of the driving lines, formed once
  Toverdr ovd;
  std::array<Tschermen_mbs, HoogsteMbs - LaagsteMbs + 1> mbs;  // mbs_g(-1 .. 10)
  Tbron_wp brw;
  TToniv Toniv{};
  TToniv Bewaar{};      // the energies of the first facade side
  Tsectn sectn;         // levels [sector][height][period][variant]
  Tweg_toniv weg_toniv; // levels [road][period][height][variant]

  Tseef() = default;
  Tseef(const Tseef&) = delete;
  Tseef& operator=(const Tseef&) = delete;

  Tschermen_mbs& mbs_g(int i) { return mbs[static_cast<std::size_t>(i - LaagsteMbs)]; }

  void InitLijnNiv(int nRijlijnen, int nPerioden, int nWmHoogten, int nToeslagen);
  void InitWegToniv(int nWegen, int nPerioden, int nWmHoogten, int nToeslagen);
  void InitSectN(int nSectoren, int nWmHoogten, int nPerioden, int nToeslagen);
  void LeegToniv();
  void LeegMBS_g();
};
