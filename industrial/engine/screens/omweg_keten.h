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
// The flags of every element of the model, sized once per model, with the
// flags set for the last crossing: a crossing clears only those, so its work
// depends on its chain, not on the size of the model.
struct Ketenvlaggen {
  std::vector<Ketenvlag> geb, beb, sch;
  std::vector<Ketenvlag*> gezet;

  // Clears the flags set before, sized to the model's tables.
  void Wis();
  // Marks entry i of table t (one of the three) as counting.
  void Zet(std::vector<Ketenvlag>& t, int i);
};

// The groups found: the members of group g are leden[start[g - 1]] up to
// leden[start[g]] (exclusive); start[0] is 0.
struct Ketengroepen {
  std::vector<int> leden;
  std::vector<int> start;
};

// Marks the members of chain v that count at crossing s (the crossed
// obstacle always) after clearing the marks of the crossing before.
void tst_hgt_ztp(const indus_mod::Schermdata& s, int v, Ketenvlaggen& vlag);

// The groups of counting elements among the members `leden` (ascending) of a
// chain that touch each other: the contact links without the elements that
// do not count, grouped by schkl_omw.
void schakel_omweg(const std::vector<int>& leden, Ketengroepen& groepen, Ketenvlaggen& vlag);

// Numbers the connected groups of the linked members of `leden` (row i of
// `links`, which may have more rows: the positions in leden of the members
// linked to leden[i]) in member order, writes their elements in ascending
// order and sets each one's group number in the flags.
void schkl_omw(const std::vector<int>& leden, const std::vector<std::vector<int>>& links, Ketengroepen& groepen,
               Ketenvlaggen& vlag);

// Element e of the common numbering counts.
bool element_telt(int e, const Ketenvlaggen& vlag);
