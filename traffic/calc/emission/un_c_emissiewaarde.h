#pragma once
// How an emission level is stored in a driving line: hundredths of a dB in a
// small integer, -9999 for no value, and how stored values add up as
// energies.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/afronding.h"
#include "traffic/calc/emission/un_toniv.h"

namespace emissiewaarde {

constexpr std::int16_t Geen = -9999;
// The second index of a stored emission: the vehicle category of road
// traffic, the source height of rail traffic.
constexpr int AantalWegcategorieen = 4;
constexpr int AantalRailbronhoogten = 5;
// The stored range is -32000 to 32000; beyond it the value would not fit.
// Below, a half is added before cutting off: from this value down every
// level becomes -32000.
constexpr double Hoogste = 32000;
constexpr double LaagsteVoorAfronding = -32000.5;

// A level in dB as stored: 100 times the level, one half added and the
// fraction cut off, within the stored range.
inline std::int16_t Honderdsten(double dB) {
  const double honderdsten = std::clamp(100.0 * dB, LaagsteVoorAfronding, Hoogste);
  return static_cast<std::int16_t>(platform::PlusHalfKapAf(honderdsten));
}

// The energy of a stored value (not Geen).
inline double Energie(std::int16_t waarde) { return std::pow(10.0, waarde / 1000.0); }

// The energy of a level in dB: 10^(dB/10).
inline double EnergieVanNiveau(double dB) { return std::pow(10.0, dB / 10); }

// 10·lg of an energy.
inline double Decibel(double energie) { return 10.0 * std::log10(energie); }

}  // namespace emissiewaarde
