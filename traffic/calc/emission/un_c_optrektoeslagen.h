#pragma once
// Acceleration surcharge of road traffic at one receiver or grid point: per
// road the largest surcharge that a point in front of the receiver gives at
// its distance.
#include "traffic/model/core/un_reeks.h"

class Tgkmodel;
class Tgklijnvg;

// Surcharge in dB per road, by the road's position in the model's roads.
using Toptrektabel = TReeks<float, 0, 256>;

// The surcharge of a point of type tiepe at plan distance afstand (m).
float Optrektoeslag(int tiepe, float afstand);

// Fills T_OPTREK for the receiver point (x, y) of a road model. gevel: the
// facade line of a facade receiver (item IGVW of the line equations of its
// built-up area IGBW, which the caller also keeps as the receiver's facade
// line); nullptr for a free-field receiver or a grid point, before which
// every point lies.
void BepaalOptrektoeslagen(const Tgkmodel& model, double x, double y, const Tgklijnvg* gevel,
                           Toptrektabel& T_OPTREK);
