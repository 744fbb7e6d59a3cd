#pragma once
// IAGB: the first absorption area that holds P (inside, on an edge or on a
// corner), 0 when none; IMEER 1 when another area holds it too.
void pt_agb(double XP, double YP, int& IAGB, int& IMEER);
