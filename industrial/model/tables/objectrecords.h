#pragma once
// The records of the industrial model tables: one node, building, screen
// segment, source, receiver, ... Plain fixed-layout structures; a new record
// has every number 0, every flag false and every text blank, so a reader
// starts a record as `tabel[i] = Soort{}` and fills what the input gives.
//
// Node numbers refer to the node table `cord` (0 = no node). `kenmerk` is the
// object's 10-character identifier. A line equation is a·x + b·y + c = 0 with
// a and c double and b an integer, with the side flag `dif` of the segment.
// Spectra of nine values are the octave bands 31.5 Hz to 8 kHz, indexed 1..9.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "industrial/model/tables/tabellen.h"

namespace industrie {

using Knoop = std::int32_t;
using Spectrum9 = Reeks<float, 1, 9>;

// No value: a level, band or term that nothing reached or that does not
// count, and a spectrum band or screen height that the record leaves blank.
inline constexpr float kGeenWaarde = -999.0f;

struct Lijnvg {
  double a = 0.0;
  double c = 0.0;
  std::int32_t b = 0;
  std::int32_t dif = 0;
};

// A segment between two nodes with its line equation.
struct Lijnstuk : Lijnvg {
  Reeks<Knoop, 1, 2> knp;
};

struct Coordn {
  std::int32_t ix = 0;  // cm
  std::int32_t iy = 0;  // cm
  float z = 0.0f;
  float zmv = 0.0f;
  float zobj = 0.0f;
  std::int32_t itype = 0;
  bool ldef = false;
};

struct Gebouwen {
  Reeks<Knoop, 1, 6> knp;  // corners 1..4, ridge ends 5 and 6
  Reeks<Lijnvg, 1, 4> zlvg;  // side k from corner k to corner k + 1
  Lijnvg noklvg;             // the ridge
  Reeks<std::int32_t, 1, 4> irfl;
  // Per side: 5 or 6, the ridge end (corner slot) nearer to where the ridge
  // crosses the side, 0 when it does not cross it; lgevel: it crosses it.
  Reeks<std::int32_t, 1, 4> nokp;
  std::int32_t nrket = 0;
  Reeks<bool, 1, 4> lgevel;
  bool lvlag = false;
  Tekst<10> kenmerk;
  // Working fields of the checks and the calculation.
  float hmax = 0.0f;
  std::int32_t glket = 0;
  std::int32_t lakt = 0;
};

// The corner at which side k of a building ends: side 4 closes on corner 1.
inline int VolgendeHoek(int k) { return k % 4 + 1; }

struct Tanks {
  Knoop knp = 0;
  float diam = 0.0f;
  Tekst<10> kenmerk;
};

struct Schermen : Lijnstuk {
  Reeks<float, 1, 5> hvar;  // -999 where the record leaves the height blank
  Reeks<float, 1, 2> fvar;
  Reeks<std::int32_t, 1, 2> irfl;
  std::int32_t lmvmeld = 0;  // the ground-height warning was given
  std::int32_t glket = 0;
  std::int32_t itype = 0;
  std::int32_t nrket = 0;
  Tekst<10> kenmerk;
  // Working fields of the checks and the calculation.
  float htop = 0.0f;
  std::int32_t lakt = 0;
};

struct Bdlijnen : Lijnstuk {
  std::int32_t isch = 0;  // the screen generated along the line
  std::int32_t nrket = 0;
  std::int32_t itype = 0;
  Tekst<10> kenmerk;
};

struct Vegetatie : Lijnstuk {
  std::int32_t nrket = 0;
  Tekst<10> kenmerk;
  Spectrum9 spec;
};

struct Terrein : Lijnstuk {
  std::int32_t nrket = 0;
  float dmax = 0.0f;
  Spectrum9 spec;
  Tekst<10> kenmerk;
};

struct Wykgrens : Lijnstuk {
  float dhuis = 0.0f;
  float dvrij = 0.0f;
  Reeks<std::int32_t, 1, 2> irfl;
  std::int32_t nrket = 0;
  std::int32_t idicht = 0;
  Tekst<10> kenmerk;
};

struct Absorptiegebied : Lijnstuk {
  std::int32_t nrket = 0;
  std::int32_t iperc = 0;
  Tekst<10> kenmerk;
};

struct Bebouwing : Lijnstuk {
  Reeks<std::int32_t, 1, 2> irfl;
  std::int32_t nrket = 0;
  std::int32_t glket = 0;  // the working word cleared by the reader
  Tekst<10> kenmerk;
  // Working fields of the checks and the calculation.
  float hmax = 0.0f;
  std::int32_t lakt = 0;
};

struct Kaders {
  Reeks<Knoop, 1, 4> knp;
  Reeks<Lijnvg, 1, 4> zlvg;
  Tekst<10> kenmerk;
};

struct Macros {
  Tekst<10> kenmerk;
  Tekst<4> code;
  Tekst<20> naam;
};

struct B_toestand {
  float toeslag = 0.0f;
  Tekst<10> kenmerk;
  Tekst<4> code;
  Tekst<20> naam;
};

struct Rasters {
  Knoop knp = 0;
  std::int32_t nx = 0;
  std::int32_t ny = 0;
  std::int32_t istart = 0;
  std::int32_t istop = 0;
  float dx = 0.0f;
  float dy = 0.0f;
  float rnr = 0.0f;
  float hgt = 0.0f;
  Tekst<10> kenmerk;
  // Working field of the grid check: ground height at the origin.
  float mv0 = 0.0f;
};

struct Bron_gg1 {
  Knoop knp = 0;
  Reeks<float, 1, 3> fper;
  // Working fields of the checks and the calculation.
  double x = 0.0;
  double y = 0.0;
  Reeks<float, 1, 3> bduur;
  std::int32_t ibt = 0;
  std::int32_t igeb = 0;
  std::int32_t izijde = 0;
  std::int32_t isoort = 0;
  std::int32_t itank = 0;
  std::int32_t iwk = 0;
  std::int32_t iagb = 0;
  std::int32_t iter = 0;
  float wykb = 0.0f;
  float bodabs = 0.0f;
  bool lmob = false;
  std::int32_t nr1 = 0;
  // As read.
  float hbron = 0.0f;
  float r74 = 0.0f;
  std::int32_t itype = 0;
  std::int32_t ibodem = 0;
  Tekst<10> kenmerk;
  Tekst<4> kmac;
  Tekst<4> kbt;
  Tekst<20> naam;
  // The two fields every new record starts with at 0, also when the table
  // grows: the mobile source the record was generated from, and its source
  // number as read.
  std::int32_t imob = 0;
  std::int32_t nr = 0;
  bool l81 = false;
};

struct Bron_gg3 {
  std::int32_t ibron = 0;
  double ri = 0.0;
  double hk = 0.0;
  Spectrum9 spec;
};

struct T_mobbr_segmenten {
  Reeks<Knoop, 1, 2> knp;
  Tekst<10> kenmerk;
  Tekst<20> naam;
  std::int32_t idnr = 0;
  Spectrum9 spec;
  Reeks<std::int32_t, 1, 3> nmob;
  double rmob2 = 0.0;
  double rmob1 = 0.0;
  float rmob3 = 0.0f;
  float rmob4 = 0.0f;
  std::int32_t imob = 0;
  Tekst<4> kmob;
  std::int32_t nrket = 0;  // the mobile source the segment belongs to
};

// A mobile source: a route whose parts became point sources.
struct Mobielbr {
  Tekst<10> kenmerk;
  Tekst<20> naam;
  double vsnel = 0.0;  // km/h
  double dstap = 0.0;  // m between the generated sources
  std::int32_t ndeel = 0;
  Reeks<std::int32_t, 1, 3> nveh;
  std::int32_t ibron = 0;  // the first source generated from it
};

// Levels per set (A to D), value (nine bands, then the A-weighted total),
// screen-height variant, compact height and period; -999 for no value. The
// slots exist only for the variants and height positions of the model (Maak),
// all 0 when made; a slot outside them is a program fault.
class WnpNiveaus {
 public:
  static constexpr int kSets = 4;
  static constexpr int kWaarden = 10;
  static constexpr int kVarianten = 5;
  static constexpr int kHoogten = 10;
  static constexpr int kPerioden = 3;

  // Makes the slots of 1..varianten and 1..hoogten anew; false when the
  // memory is not there (the slots are then gone).
  bool Maak(int varianten, int hoogten) {
    w_.clear();
    varianten_ = hoogten_ = 0;
    try {
      w_.assign(static_cast<std::size_t>(kSets) * kWaarden * varianten * hoogten * kPerioden, 0.0f);
    } catch (const std::bad_alloc&) {
      return false;
    }
    varianten_ = varianten;
    hoogten_ = hoogten;
    return true;
  }
  int Varianten() const { return varianten_; }
  int Hoogten() const { return hoogten_; }

  float& operator()(int set, int waarde, int variant, int hoogte, int periode) {
    return w_[Plaats(set, waarde, variant, hoogte, periode)];
  }
  float operator()(int set, int waarde, int variant, int hoogte, int periode) const {
    return w_[Plaats(set, waarde, variant, hoogte, periode)];
  }

 private:
  std::size_t Plaats(int set, int waarde, int variant, int hoogte, int periode) const {
    platform::ControleerIndex(set, 1, kSets);
    platform::ControleerIndex(waarde, 1, kWaarden);
    platform::ControleerIndex(variant, 1, varianten_);
    platform::ControleerIndex(hoogte, 1, hoogten_);
    platform::ControleerIndex(periode, 1, kPerioden);
    const int plaats = (((set - 1) * kWaarden + waarde - 1) * varianten_ + variant - 1) * hoogten_ + hoogte - 1;
    return static_cast<std::size_t>(plaats) * kPerioden + static_cast<std::size_t>(periode - 1);
  }
  std::vector<float> w_;
  int varianten_ = 0;
  int hoogten_ = 0;
};

// The value slot of the A-weighted total, after the nine octave bands.
inline constexpr int kTotaal = WnpNiveaus::kWaarden;
// The sets of WnpNiveaus: A for the ".rai" lines, B, C and D for the ".WNH"
// rows, D also for the listing tables and bar charts.
inline constexpr int kSetA = 1, kSetB = 2, kSetC = 3, kSetD = 4;

struct Waarnp {
  Knoop knp = 0;
  Reeks<float, 1, 10> hgt;
  // Facade the receiver stands on (object, side or segment), set by the checks.
  std::int32_t iobj = 0;
  std::int32_t izijde = 0;
  Reeks<Knoop, 1, 2> gknp;  // the two nodes of that side or segment
  std::int32_t isoort = 0;
  std::int32_t nhgt_act = 0;
  std::int32_t nhgt = 0;
  Reeks<std::int32_t, 1, 10> ipos;
  std::int32_t irfl_w = 0;
  std::int32_t iobjsrt = 0;  // 1 building, 2 built-up area, 3 district
  bool lvlag = false;
  // Working fields of the checks.
  float mv = 0.0f;
  std::int32_t iwk = 0;
  std::int32_t iagb = 0;
  std::int32_t iter = 0;
  float wykw = 0.0f;
  float wykw2 = 0.0f;
  WnpNiveaus niv;
  Tekst<10> kenmerk;
  Tekst<20> naam;
};

// One boundary of the current path over ground, absorption areas and
// districts.
struct Afst_hz {
  float afst = 0.0f;
  float hgt = 0.0f;
  float hgm = 0.0f;
  float abs = 0.0f;
  std::int32_t nr_bd = 0;
  std::int32_t poot = 0;
  std::int32_t tiepe = 0;
  std::int32_t lknp1 = 0;
  std::int32_t lknp2 = 0;
};

}  // namespace industrie
