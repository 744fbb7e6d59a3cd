#pragma once
// The level of every sector source of one sector at the receiver, for one
// receiver height and one source height: its transfer terms, its emission
// per band from its driving line, and its level per band, period and
// surcharge variant, added into the work item's receiver sums, per-sector
// levels and per-driving-line energies.
class Tgkmodel;
class Tseef;

// Variants 3 and 4 repeat 1 and 2 at every source, so their sums would be
// those of 1 and 2 to the bit: the sums of the sector and of the driving
// lines are kept for 1 and 2 only, and read for variant v from this one.
constexpr int SomVariant(int v) { return v > 2 ? v - 2 : v; }

// sector from 0, hoogte the receiver height index from 0, bronhoogte the
// source height index from 1, hbb the source height in metres.
void NiveauPerSectorbron(const Tgkmodel& model, Tseef& seef, int sector, int hoogte, int bronhoogte, float hbb,
                         int isvr);
// Transfer terms of sector source l in sector k into seef.ovd.
void OverdrachtWeg(const Tgkmodel& model, Tseef& seef, int l, int k, float hbb, int isvr);
void OverdrachtRail(const Tgkmodel& model, Tseef& seef, int l, int k, float hbb);
// The geometric term of an angle of view Phi (degrees) at plan distance D and
// slant distance DS, the path meeting the driving line at HK degrees; the
// form of road traffic and of track sections that are no bridge lines.
float GeometrischeTermWeg(double Phi, float D, float DS, double HK);
float GeometrischeTermRail(double Phi, float D, float DS, double HK);
