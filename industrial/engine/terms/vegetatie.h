#pragma once
// Vegetation and installation-terrain attenuation of a path: the crossings of
// the path with the outlines of vegetation strips and terrains (vgtsnp), the
// height of each crossed outline above the bent ray (vgtgeg), and the terms
// ovd.dveg (ovveg) and ovd.dter (ovter). Attenuations in dB per band 1..9.
#include <span>

#include "industrial/model/tables/objectrecords.h"

inline constexpr int kKruisVegetatie = 1;
inline constexpr int kKruisTerrein = 2;

// The crossings 1..n of path ipad with the active segments of one kind,
// sorted by distance from the source, in indus_mod::vgtsch. More than the
// list holds abandons the path (message 4016).
void vgtsnp(int isoort, int ipad, int& n);

// The height of the crossed segment at each crossing 1..n and that height
// above the bent ray.
void vgtgeg(int isoort, int n);

void ovveg(int ipad);
void ovter(int ipad);

// Height h at distance x from the source above the bent ray of a path of
// plan length d from a source at height zs to a point at height zr.
float BovenStraal(float h, float zs, float zr, float d, double x);

// Vegetation: factor f (0.5 in winter) times, per band, the sum of the four
// largest values among the spectra of the strips crossed.
industrie::Spectrum9 Vegetatiedemping(std::span<const industrie::Spectrum9> stroken, float f);

// One stretch of a path inside a terrain, from a0 to a1 (distances from the
// source), with the structures' height h and its height dh above the bent
// ray at both ends.
struct Terreinstuk {
  float a0 = 0.0f, a1 = 0.0f;
  float h0 = 0.0f, dh0 = 0.0f;
  float h1 = 0.0f, dh1 = 0.0f;
};

// The length of the stretch over which the structures stand above the ray:
// all of it or nothing when both ends agree, else counted in steps of 1 m
// whose start lies above it.
float LengteBovenStraal(const Terreinstuk& t, float zs, float zr, float d);
