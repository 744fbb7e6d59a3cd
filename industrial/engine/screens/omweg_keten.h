#pragma once
// The points of the obstacles a detour passes: one building, screen or
// built-up area, and the members of a chain of touching obstacles that count
// at a crossing: those that rise above the line of sight there and still
// touch the crossed obstacle through other such members.
//
// Obstacle elements are numbered in one range: buildings 1..ntalg, screens
// ntalg + s, built-up areas ntalg + ntals_b + a.
#include <vector>

#include "industrial/engine/screens/horom.h"

void omweg_gebouw(int ig, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
                  const Schermpad& ends, Omweg& o);
void omweg_scherm(int is, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
                  const Schermpad& ends, Omweg& o);
// Both end nodes of every active facade segment of built-up area ia.
void omweg_bebouwing(int ia, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
                     const Schermpad& ends, Omweg& o);
// The members of chain v (0: none) in the group of the crossed obstacle.
void omweg_keten(int v, const indus_mod::Schermdata& s, const indus_mod::Rflpad& pad,
                 const Schermpad& ends, Omweg& o);

// Per building, screen and built-up-area facade segment (from index 1): the
// group it belongs to and whether it counts at the crossing.
struct Ketenvlag {
  int groep = 0;
  bool telt = false;
};
struct Ketenvlaggen {
  std::vector<Ketenvlag> geb, beb, sch;
};

// The groups found: the members of group g are leden[start[g - 1]] up to
// leden[start[g]] (exclusive); start[0] is 0.
struct Ketengroepen {
  std::vector<int> leden;
  std::vector<int> start;
};

// Marks the members of chain v that count at crossing s (the crossed
// obstacle always); the tables are sized and cleared here.
void tst_hgt_ztp(const indus_mod::Schermdata& s, int v, Ketenvlaggen& vlag);

// The groups of counting elements that touch each other: the contact links
// without the elements that do not count, grouped by schkl_omw.
void schakel_omweg(int nelt, Ketengroepen& groepen, Ketenvlaggen& vlag);

// Numbers the connected groups of the linked elements of `links` (row e: the
// elements linked to e) in element order, writes their members in ascending
// order and sets each member's group number in the flags.
void schkl_omw(const std::vector<std::vector<int>>& links, Ketengroepen& groepen, Ketenvlaggen& vlag);

// Element e of the common numbering counts.
bool element_telt(int e, const Ketenvlaggen& vlag);
