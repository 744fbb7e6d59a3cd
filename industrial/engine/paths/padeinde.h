#pragma once
// Which absorption areas, terrains and residential areas an end of a path lies
// in. The model check finds them for a source or receiver with a tolerance of
// 0.02 m, so that a point on an outline, or just beside it, lies in the area;
// for the path that holds only where the end is clear of every outline of the
// kind (the check's tolerance is a box, not a distance from the outline, and
// may find no area where the path runs in one). Within reach of an outline the path itself decides: the areas that
// hold, strictly inside, a point of the path beyond the boundaries that lie at
// that end (which are no boundaries of the path) and short of the first one
// that is.
#include <algorithm>
#include <new>
#include <optional>
#include <span>
#include <vector>

#include "industrial/model/messages/process_err.h"

enum class Gebiedsoort { absorptie, terrein, woonwijk };

// An end lies within this distance of an outline (m) when the path decides.
inline constexpr double kRandbereik = 0.05;

// Whether the path decides the areas of the kind at one end of the current
// path: when that end lies within reach of an active outline segment of the
// kind.
bool PadBeslist(Gebiedsoort soort, bool vanafBron);

// While one lives on a thread, PadBeslist keeps its answers for the ends of
// that thread's paths: per source of the checked model and for the current
// point, per kind, each worked out at its first question. The ends stay where
// they are for every path of a source and a point, and the walk along every
// outline segment would otherwise be made again for each. A point's
// calculation holds one; outside it every question walks the segments.
class EindenOnthouden {
 public:
  EindenOnthouden();
  ~EindenOnthouden();
  EindenOnthouden(const EindenOnthouden&) = delete;
  EindenOnthouden& operator=(const EindenOnthouden&) = delete;
};

// The areas of the kind, in number order, that hold strictly inside the point
// of path ipad that decides its source end (vanafBron) or its point end;
// eersteStuk is the distance from that end to the first boundary of the path.
std::vector<int> GebiedenOpPad(Gebiedsoort soort, int ipad, bool vanafBron, float eersteStuk);

// Whether an area of the kind numbered after `na` holds the end of the path
// strictly inside.
bool NogEenGebied(Gebiedsoort soort, int na, bool vanafBron);

// The area of the kind at one end of path ipad as the path decides it: the
// first area that holds the deciding point, 0 none; nothing when the end
// lies clear of the outlines, where the model check's area holds.
std::optional<int> GebiedDoorPad(Gebiedsoort soort, int ipad, bool vanafBron, float eersteStuk);

// The area of the kind at one end of path ipad: `getoetst`, the area the model
// check found, when the end lies clear of the outlines; else GebiedDoorPad,
// whatever the check found.
int GebiedAanEinde(Gebiedsoort soort, int ipad, bool vanafBron, float eersteStuk, int getoetst);

// Of the crossings of the outline of area `gebied` of the kind at distances
// `afst` along path ipad from one end (vanafBron: the source), whether each is
// a real change of side: taken in their order along the path, a crossing is
// real where strict point-in-area tests at the middles of the stretches on
// either side of it disagree. Two crossings at one place, where the path
// passes a vertex, give one change of side or none.
void EchteKruisingen(Gebiedsoort soort, int gebied, int ipad, bool vanafBron, std::span<const float> afst,
                     std::vector<char>& echt);

// Adds the area to the list unless it holds it already.
inline void NoteerEenmaal(std::vector<int>& gebieden, int gebied) {
  if (std::find(gebieden.begin(), gebieden.end(), gebied) == gebieden.end()) gebieden.push_back(gebied);
}

// Removes from the crossings 1..n of `lijst` those of the areas `gebieden`
// that are no real change of side (EchteKruisingen); gebiedVan gives the area
// of a crossing (0 none), afstVan its distance along the path from the end
// that vanafBron names. The list keeps its order.
template <class Lijst, class GebiedVan, class AfstVan>
void HoudEchteKruisingen(Gebiedsoort soort, int ipad, bool vanafBron, std::span<const int> gebieden, Lijst& lijst,
                         int& n, GebiedVan gebiedVan, AfstVan afstVan) {
  if (gebieden.empty()) return;
  thread_local std::vector<float> afst;
  thread_local std::vector<int> index;
  thread_local std::vector<char> echt, weg;
  try {
    weg.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int g : gebieden) {
      afst.clear(), index.clear();
      for (int k = 1; k <= n; ++k) {
        if (gebiedVan(lijst[k]) != g) continue;
        index.push_back(k);
        afst.push_back(afstVan(lijst[k]));
      }
      EchteKruisingen(soort, g, ipad, vanafBron, afst, echt);
      for (std::size_t i = 0; i < index.size(); ++i)
        if (!echt[i]) weg[static_cast<std::size_t>(index[i])] = 1;
    }
  } catch (const std::bad_alloc&) {
    process_err(5, kMeldGeenGeheugen);
    return;
  }
  int m = 0;
  for (int k = 1; k <= n; ++k)
    if (!weg[static_cast<std::size_t>(k)]) lijst[++m] = lijst[k];
  n = m;
}
