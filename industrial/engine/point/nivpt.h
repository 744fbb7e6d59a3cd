#pragma once
#include <cstdint>

// The level at the thread's current point (indus_mod::wpi, set by the
// caller, with the level sums preset) from every active source within the
// distance limit: its direct and reflected paths, their transfer terms, the
// meteo and reflection terms, the directivity, the operating time and the
// operating-state factor, summed per band, period and group into
// indus_mod::ssniv and qsniv (groups 2 with and 4 without the source
// measure), and per source into br, rbniv and lprb (and per mobile source
// into mobbr_uit). A point on a source ends with every sum at -999.
void nivpt();

// Energy of a level, and the level of an energy, in single precision.
float Energie(float L);
float NiveauVan(float E);

// The operating-state factor of source k: only a positive surcharge counts.
float Toestandsfactor(std::int32_t k);

// Every slot of the level sums ssniv and qsniv set to v.
void ZetSommen(float v);
