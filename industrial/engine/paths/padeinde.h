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
#include <optional>
#include <vector>

enum class Gebiedsoort { absorptie, terrein, woonwijk };

// An end lies within this distance of an outline (m) when the path decides.
inline constexpr double kRandbereik = 0.05;

// Whether the path decides the areas of the kind at one end of the current
// path: when that end lies within reach of an active outline segment of the
// kind.
bool PadBeslist(Gebiedsoort soort, bool vanafBron);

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
