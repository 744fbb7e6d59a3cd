#pragma once
// The emission spectra of the driving lines as one work item uses them. A
// spectrum depends on the line, period, variant and source height, and on
// the item's surcharges, which stay fixed for the whole item: each is formed
// once and then read by every sector source on the line.
#include <array>
#include <memory>
#include <vector>

#include "traffic/calc/emission/un_c_emissiewaarde.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/core/un_oktaaf.h"

struct TEmissiespectrum {
  bool gevormd = false;   // E and gebruikt hold the spectrum
  bool gebruikt = false;  // some emission value was used
  float toeslag = 0;      // the line's surcharge it was formed with
  Toktaaf E;              // per band, the energetic total in E[9]
  float zonderTerm = 0;   // the summary of a transfer term that is 0 in every band
};

class TEmissiespectra {
 public:
  // The place of line rln's spectrum; not yet formed the first time.
  TEmissiespectrum& Plek(int rln, int p, int v, int bronhoogte) {
    const auto l = static_cast<std::size_t>(rln);
    if (l >= flijnen.size()) flijnen.resize(l + 1);
    if (!flijnen[l]) flijnen[l] = std::make_unique<TLijn>();
    const int plek = ((p - 1) * AantalVarianten + v - 1) * emissiewaarde::AantalRailbronhoogten + bronhoogte - 1;
    return flijnen[l]->at(static_cast<std::size_t>(plek));
  }

 private:
  using TLijn = std::array<TEmissiespectrum, AantalPerioden * AantalVarianten * emissiewaarde::AantalRailbronhoogten>;
  std::vector<std::unique_ptr<TLijn>> flijnen;  // per driving line, made on first use
};
