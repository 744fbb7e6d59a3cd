#pragma once
// The points of the obstacles a detour passes: one building, screen or
// built-up area, and the members of a chain of touching obstacles that count
// at a crossing.
#include "industrial/engine/horom.h"

void omweg_gebouw(int ig, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
                  const Schermpad& ends, Omweg& o);
void omweg_scherm(int is, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
                  const Schermpad& ends, Omweg& o);
// Both end nodes of every active facade segment of built-up area ia.
void omweg_bebouwing(int ia, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
                     const Schermpad& ends, Omweg& o);
// The members of chain v (0: none) in the group of the crossed obstacle:
// those that rise above the line of sight at the crossing and still touch it.
void omweg_keten(int v, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
                 const Schermpad& ends, Omweg& o);
