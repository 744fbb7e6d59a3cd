#pragma once
// The decisive screen of a sector source: every obstacle on its sound path
// (screens, built-up areas, raised points of the ground profile) is taken
// as a screen, and the one with the largest effect in the bands 250 Hz to
// 2 kHz sets the screen terms of the work item's Tbron_wp. The best screen
// on either side of a road-side diffractor is kept beside it.
#include "traffic/model/core/un_oktaaf.h"

class Tgkmodel;
class Tseef;

// The bands the screens are compared in: 250 Hz to 2 kHz. Schermwerking
// leaves the decisive screen's effect in them in seef.brw.vergelekenBanden.
constexpr int EersteVergelekenBand = 3;
constexpr int LaatsteVergelekenBand = 6;

// Fills seef.brw, apart from the residential-area fields, for sector source
// IB at source height hbb above its driving line, screen variant isvr.
void Schermwerking(const Tgkmodel& model, Tseef& seef, int IB, float hbb, int isvr);
// The residential-area fields of seef.brw.
void WoonwijkSchermwerking(const Tgkmodel& model, Tseef& seef, int IB, float hbb, int isvr);
// The effect of a diffractor with spectrum Adiff on a screen top at zt, the
// screen Di from the receiver on a path of length D.
void SchermtopDiffractor(const Toktaaf& Adiff, Toktaaf& csdiff, float zt, float D, float Di, float hr, float zw,
                         float zb, float hs);
// A floating screen whose lower edge at (x, y) on segment cd lies above the
// source height zb does not shield the source.
bool ZwevendSchermBovenBron(const Tgkmodel& model, int iss, int cd, double x, double y, double zb);
