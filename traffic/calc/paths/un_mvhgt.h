#pragma once
// Mean ground height beside a screen or a ground line: the lower of the two
// mean heights of the ground within 5 m on either side, measured along the
// perpendicular to the object's segment. Runs on worker threads; each caller
// hands in a work record of its own.
#include "traffic/calc/paths/un_c_mvhgtdata.h"
#include "traffic/model/geometry/un_c_gkcoord.h"

class Tgkmodel;
class Tblokken;

// The object the point lies on: a ground line (Tgkmodel::Bodemlijnen) or a
// screen (Tgkmodel::schermen).
enum class TmvSoort { bodemlijn, scherm };

// Half-width of the ground taken into the mean, m.
constexpr float MvReikwijdte = 5;

// The mean ground height at (x, y) on segment `segment` of object `object`
// into uitkomst. hoogte is the ground height at the point (used for a ground
// line); the receiver's ground height ontvanger.m is the fallback. For a
// screen without a ground line on either side the warning is written once
// per screen per run.
void mv_hgt1(const Tgkmodel& model, const Tblokken& blokken, Tmvhgtdata& mvhgtdata,
             const Tgkcoord& ontvanger, TmvSoort soort, double x, double y, int object, int segment,
             float hoogte, float& uitkomst);

// The area under the ground heights of one side from 0 to the reach, the
// side's entries in rising distance and the first at the point itself.
float MvOppervlak(const TmijnArray<TSNIJP_HZL>& kant, float reikwijdte);
