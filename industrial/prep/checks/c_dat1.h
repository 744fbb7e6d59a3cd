#pragma once
#include <cstddef>
#include <iterator>

#include "industrial/prep/common/knoopcontrole.h"

// The first check stage: every active object refers to defined nodes and to
// reflection spectra in use; the node use codes, the top heights of
// buildings, built-up areas and screens; screen, ground-line and tank data;
// then the generated screens, the mobile sources, the sources, grids and
// receivers, the chaining into outlines, the flat roofs and the air
// absorption. Every finding is a numbered message; the stage runs through.
void c_dat1();

// The parts of the model that name nodes.
enum class Knoopsoort {
  Gebouw,  // the four corners
  Nok,     // the two ridge nodes of a building
  Tank,
  Scherm,
  Bodemlijn,
  Vegetatie,
  Terrein,
  Wijk,
  Absorptie,
  Bebouwing,
  Kader,
  Bron,
  Raster,
  Waarneempunt,
};

// Per part, in the order of Knoopsoort: the use code its defined nodes take
// and the message (type 2, with the object's number and the node) for a
// node that the input did not define.
struct Knoopgebruik {
  Knoopsoort soort;
  Knoopcode code;
  int melding;
};

inline constexpr Knoopgebruik kKnoopgebruik[] = {
    {Knoopsoort::Gebouw, kCodeGebouw, 2211},       {Knoopsoort::Nok, kCodeGebouw, 2212},
    {Knoopsoort::Tank, kCodeTank, 2261},           {Knoopsoort::Scherm, kCodeScherm, 2311},
    {Knoopsoort::Bodemlijn, kCodeBodemlijn, 2361}, {Knoopsoort::Vegetatie, kCodeVegetatie, 2411},
    {Knoopsoort::Terrein, kCodeTerrein, 2461},     {Knoopsoort::Wijk, kCodeWijk, 2511},
    {Knoopsoort::Absorptie, kCodeAbsorptie, 2561}, {Knoopsoort::Bebouwing, kCodeBebouwing, 2611},
    {Knoopsoort::Kader, kCodeKader, 2784},         {Knoopsoort::Bron, kCodeBron, 2811},
    {Knoopsoort::Raster, kCodeRaster, 2884},       {Knoopsoort::Waarneempunt, kCodeWaarneempunt, 2904},
};

constexpr const Knoopgebruik& knoopgebruik(Knoopsoort soort) {
  return kKnoopgebruik[static_cast<std::size_t>(soort)];
}

static_assert([] {
  for (std::size_t i = 0; i < std::size(kKnoopgebruik); ++i)
    if (static_cast<std::size_t>(kKnoopgebruik[i].soort) != i) return false;
  return true;
}());
