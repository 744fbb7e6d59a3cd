#pragma once
// The mobile sources become point sources. The segments read are chained
// per identifier into routes (one mobile source each, `mobbr`); every route
// is divided into equal parts of about the distance given, and each part
// becomes a source of type 5 at its centre, on a new node, operating in
// each period for the share of it that the vehicles of that period spend on
// the part. The first segment of a route gives the source data and one
// sub-source for all its parts. The segment table is released afterwards.
#include <cstdint>

// The number of parts of a route of length L m at a distance s (at least
// 0.04 m) between sources: u = L / s, rounded up unless it lies less than
// 0.0002 above a whole number; at least 1.
std::int64_t AantalDelen(double lengte, double afstand);
// The share (0..1) of a period of T hours in which a part of l m operates
// when N vehicles pass it at v km/h.
float Periodedeel(std::int32_t voertuigen, double deellengte, double snelheid, int periode);

// False when the mobile sources could not all be made into sources: a
// mobile source of more than 100,000 parts or all of them together of more
// than 1,000,000 (an input error, reported before any table grows), or a
// table that could not be had.
bool constr_mobbr();
