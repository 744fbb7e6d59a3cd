#pragma once
// Ground attenuation of a path: the terms of the source and receiver regions
// (dbbr) and of the middle region (dbmd), with the height functions of the
// standard ground method, and ovbod, which sums them for the current path.
// Attenuations in dB per octave band 1..9 (31.5 Hz to 8 kHz), single
// precision; negative values are gains.
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/tables/objectrecords.h"

// Term of a source or receiver region: height h above ground (m), horizontal
// path length dp (m), absorbing fraction g of the region.
void dbbr(float h, float dp, float g, industrie::Spectrum9& a);

// Term of the middle region: heights above ground hs and hr, path length dp,
// length dm of the middle region and its absorbing fraction gm.
void dbmd(float hs, float hr, float dp, float dm, float gm, industrie::Spectrum9& a);

// The heights and lengths of one path that the ground term reads.
struct BodemPad {
  float hr = 0.0f;  // heights above ground: the ground mirrors the path
  float hs = 0.0f;
  float hw_bod = 0.0f;  // the heights for the region terms, raised by screens
  float hb_bod = 0.0f;
  float d = 0.0f;  // horizontal length over both legs
  float r = 0.0f;  // length in three dimensions
};

// Above this ratio of the mirrored path to the direct one the ground gives no
// term: a path high above the ground.
inline constexpr float kBodemVerhoudingMax = 3.1622777f;

// Length of the path mirrored in the ground over the path's own length.
float BodemVerhouding(const BodemPad& pad);

// The ground attenuation of a path with its regions.
void BodemDemping(const BodemPad& pad, const indus_mod::Bodem_abs& regio, industrie::Spectrum9& dbod);

// The ground attenuation of the thread's current path into ovd.dbod, from
// wpi, the heights for the ground term in ovd and the regions in bodem.
void ovbod();
