#pragma once
// The correction of a low noise-reducing element beside a road (a
// diffractor) on one sector source's path: the first diffractor that the
// path crosses from the source is handled, with the decisive screen taking
// the place of the source or the receiver where it stands on that side.
#include "traffic/model/core/un_oktaaf.h"

class Tgkmodel;
class Tseef;
class Tdiffractor;

// Fills seef.ovd.CDFR of sector source IB; 0 in every band without a
// correction.
void DiffractorCorrectie(const Tgkmodel& model, Tseef& seef, int IB, float hbb, int isvr);

// The substitute source, receiver and distances for the diffractor at the
// end of leg p; false when the path gets no correction.
bool DiffractorGeometrie(const Tgkmodel& model, const Tseef& seef, int p, double& Rnieuw, double& Rwaar,
                         double& ZWnieuw, double& ZBnieuw, double zb, double zw, double D);
// The absorbing fractions of up to 10 m of ground beyond either edge of the
// diffractor at the end of leg p.
void BodemRondDiffractor(const Tseef& seef, int p, int IB, float& Bna, float& Bvoor, const Tdiffractor& dfr);
// The absorbing length of the stretch from start to eind (distances from the
// receiver) along the ground stretches of sector source IB, with a hard
// strip hk at the source.
float AbsorberendeLengteZones(const Tseef& seef, int IB, float hk, float start, float eind);
// Angle in degrees between the path from (XA, YA) to (XB, YB) and the normal
// of the diffractor's segment; fout > 0 for coinciding points.
float DiffractorHoek(const Tdiffractor& dfr, int segment, int& fout, double XA, double YA, double XB, double YB);
// Path difference per band over the diffractor top zt, raised in the low
// and high bands with the distance Rnieuw.
void DiffractorOmwegen(Toktaaf& omwa, Toktaaf& SW, Toktaaf& SB, float zt, float Rnieuw, float Rwaar, float hr,
                       float ZWnieuw, float ZBnieuw, float hs, Toktaaf& deltaha);
