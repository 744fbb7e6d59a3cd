#pragma once
// Chaining the straight segments of one kind into lines and closed outlines
// through their shared end nodes.
//
// `schakl_g` works on a work table `kseg` of one record per segment (segment
// i of the caller's table is record i) with the end nodes, the group and the
// caller's active flag filled in. Segments of one positive group are one
// object given in consecutive records and are joined by equal node numbers,
// each record to the next; the segments of a group of 0 or less are joined
// wherever their end points coincide within 0.02 m (`gelyk`). A third
// segment at a shared end is a branch: that end becomes -1, and for the
// kinds of areas and of mobile sources the branch is a warning. It returns
// the number of chains; each record's `keten` is its chain (numbered by
// lowest record), a zero-length segment is cut out of its chain, switched
// off and given a chain of its own at the end.
//
// The seven callers fill the work table from their kind's table, copy the
// result back, analyse the outlines of the area kinds (loose segments off,
// shape errors, a closing segment for an outline left open), and make the
// kind's list of segments per outline.
#include <cstdint>
#include <string>
#include <string_view>

#include "industrial/model/tables/tabellen.h"

struct Kseg {
  industrie::Reeks<std::int32_t, 1, 2> knp;
  industrie::Reeks<std::int32_t, 1, 2> nb;  // neighbour per end: 0 none, -1 more than one
  std::int64_t igrp = 0;
  std::int32_t keten = 0;
  bool lakt = false;
  bool klaar = false;
};

// Kinds of segments; from the built-up areas on, a branch is a warning.
enum Schakelsoort : int {
  kSoortBodemlijn = 2,
  kSoortScherm = 4,
  kSoortBebouwing = 5,
  kSoortWijk = 6,
  kSoortAbsorptie = 7,
  kSoortTerrein = 8,
  kSoortVegetatie = 9,
  kSoortMobiel = 10,
};

void schakl_g(std::int32_t n, std::int32_t& nketen, industrie::Tabel<Kseg>& kseg, int soort);

// The group of an identifier read as "(i10)": blanks are ignored, all blank
// is 0. An identifier that is no whole number of 32 bits is a group of its
// own, kept apart from every number: consecutive records with the same text
// form one group, as a positive number does.
class Groepen {
 public:
  std::int64_t Groep(std::string_view kenmerk);

 private:
  std::string vorige_;
  bool vorigeTekst_ = false;
  std::int64_t teller_ = 0;
};

// Screens (read and generated), ground lines, districts, absorption areas,
// built-up areas, vegetation strips and factory terrains.
void schkls_b();
void schklh();
void schklw();
void schkla();
void schklbb();
void schklv();
void schklt();
