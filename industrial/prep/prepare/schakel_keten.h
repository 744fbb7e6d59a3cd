#pragma once
// Chains of touching obstacles: buildings, screens and built-up areas that
// touch or overlap are linked, and linked obstacles form chains.
//
// Elements: building i is i, screen s is ntalg + s, built-up area a is
// ntalg + ntals_b + a. Results: the links per element (polygon_elt0), the
// chains (globketens, nofglobketens, max_metalen) and the chain number
// `glket` of every building, screen and built-up-area facade segment.

// Links and chains; only pairs whose boxes lie near each other are tested,
// in the order in which a test of all pairs would meet them.
void schakel_keten();
// The same, testing all pairs: the reference the near-pair search must equal.
void schakel_keten_alle_paren();
// Links elements A and B (both rows); with CHECK set, not when already
// linked. False, with nothing stored, when the link table cannot grow.
bool polygon_elt_add(int A, int B, int CHECK);
