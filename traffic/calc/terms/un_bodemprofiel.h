#pragma once
// Ground profile and ground zones of one sector of a work item. The profile
// lists every point along the sector's sound paths where the ground changes:
// crossings with ground lines, which carry a height, and with the edges of
// absorption areas, where the ground factor changes. From it every sector
// source gets the ground factors of its source, middle and receiver zone,
// the mean ground heights of the source and receiver zone, the hard strip at
// a road source and its list of ground stretches.
#include <vector>

#include "traffic/calc/paths/un_c_afst_hz.h"
#include "traffic/calc/paths/un_c_beencellen.h"
#include "traffic/calc/paths/un_c_geluidpad.h"
#include "traffic/calc/paths/un_c_mvhgtdata.h"
#include "traffic/calc/paths/un_c_sectorbron.h"
#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/core/un_c_mijnarray.h"
#include "traffic/model/core/un_c_mijnobjectlist.h"

class Tgkmodel;
class Tblokken;

// What the ground steps read and write of a work item's state: the legs and
// sources of the sector (items 1 to aantal), the receiver, and the profile
// with the first entry of each leg in it (K1[j] for leg j, K1[0] = 0 and
// K1[1] = 2, one entry per leg past the last).
struct TBodemSector {
  const TmijnObjectlist<Tgeluidpad>& fpad;
  TmijnObjectlist<Tsectorbron>& fbrn;
  const Tgkcoord& CW;  // the receiver point; m is its ground height
  int NRP;             // the receiver's number, for the debug table
  TBodemprofiel& dstn;
  TmijnArray<int>& K1;
  TBeencellen& beencellen;  // the cells along each leg, as the path search walked them
};

// The profile of the sector's paths, then the ground zones of every source.
void BodemprofielEnZones(const Tgkmodel& model, const Tblokken& blokken, const TBodemSector& sector,
                         Tmvhgtdata& mvhgtdata);

// Rebuilds dstn and K1 from the sector's legs. mvhgtdata serves the mean
// ground heights beside ground lines of type 1.
void MaakBodemprofiel(const Tgkmodel& model, const Tblokken& blokken, const TBodemSector& sector,
                      Tmvhgtdata& mvhgtdata);

// Ground data of every sector source 1 .. fbrn.aantal; lijst is a work list.
void BodemZonesPerBron(const Tgkmodel& model, const TBodemSector& sector, TmijnArray<int>& lijst);

// The profile entries from source bron to the receiver into lijst: 0 (the
// source), the entries of the source's legs nearer than D, then 1 (the
// receiver). aantal counts the entries after the source.
void ProfielpuntenNaarBron(const TBodemSector& sector, TmijnArray<int>& lijst, int bron, int& aantal,
                           float D);

// Fills profile entry 0 with source bron and sets the ground factor of the
// listed entries from the absorption areas the path starts in (bijBron) and
// those it enters and leaves. Of the areas it starts in, the one the path
// leaves first holds within its stretch and becomes the source's area. May
// reorder lijst where two areas are entered at one point.
void BodemfactorenLangsPad(const Tgkmodel& model, const TBodemSector& sector, TmijnArray<int>& lijst,
                           int aantal, int bron, const std::vector<int>& bijBron);

// The absorbing length of the listed path within [van, tot]: each stretch
// between two ground-profile points counts with the factor of its end nearer
// the source. A hard strip of length hard (0.01 m or more) below tot counts
// as factor 0.
float AbsorberendeLengte(const TBodemprofiel& dstn, const TmijnArray<int>& lijst, int aantal,
                         float hard, float van, float tot);

// The same over the entries 0 to laatste that punt(i) gives, each with afst,
// abs and tiepe, from the source towards the receiver.
template <class Punt>
float AbsorberendeLengteLangs(int laatste, Punt punt, float hard, float van, float tot);

// The area under the ground height of the listed path within [van, tot],
// over the entries that carry a height.
float HoogteIntegraal(const TBodemprofiel& dstn, const TmijnArray<int>& lijst, int aantal, float van,
                      float tot);

// The hard strip beside a road source inside an absorbing area, m: 5 m
// divided by the sine of the angle between path and driving line, 70 m
// along it; 0 elsewhere.
float HardeLengte(const Tsectorbron& bron);

// Kinds of profile points that bound a ground stretch: 0, 1, 2, 4 and 5.
bool IsBodemProfielpunt(int tiepe);

// The length of the overlap of [onder, boven] with [van, tot] times factor;
// 0 when they do not overlap.
float OverlapMaalFactor(float factor, float boven, float onder, float van, float tot);

template <class Punt>
float AbsorberendeLengteLangs(int laatste, Punt punt, float hard, float van, float tot) {
  constexpr double KleinsteStrook = 0.01;
  const bool metStrook = hard >= KleinsteStrook;
  const float grens = tot - hard;
  bool eerste = true;
  float som = 0;
  int vorig = -1;
  for (int i = 0; i <= laatste; ++i) {
    const auto& q = punt(i);
    if (!IsBodemProfielpunt(q.tiepe)) continue;
    if (vorig >= 0 && !(metStrook && q.afst >= grens)) {
      const auto& p = punt(vorig);
      const float boven = metStrook && eerste ? grens : static_cast<float>(p.afst);
      som += OverlapMaalFactor(static_cast<float>(p.abs), boven, static_cast<float>(q.afst), van, tot);
      eerste = false;
    }
    vorig = i;
  }
  return som;
}
