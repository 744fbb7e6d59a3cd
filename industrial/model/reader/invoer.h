#pragma once
// Reading the industrial input file into the model tables of gkn_wri_mod and
// dynar_mod. The main program opens the file on `industrie::invoer`
// (invoerbestand.h), then calls read_text_version, ltext, leesin and
// inv_chk_sum in that order; every fault is a numbered message through
// process_err, after which the error flag of `swits` is set.
#include <cstdint>
#include <string_view>
#include <span>

// Block indices of the keyword table `bloknaam`, and the two record kinds
// that are no block.
enum Blok : std::int32_t {
  kVersie = 0,
  kCoordinaten = 1,
  kGebouwen = 2,
  kTanks = 3,
  kSchermen = 4,
  kBodemlijnen = 5,
  kVegetatiestroken = 6,
  kFabrieksterrein = 7,
  kWijken = 8,
  kBodemabsorptie = 9,
  kBebouwing = 10,
  kReflektie = 11,
  kLuchtdemping = 12,
  kKader = 13,
  kBronnen = 14,
  kBedrijfstoestand = 15,
  kMacrobronnen = 16,
  kMobielebronnen = 17,
  kRasters = 18,
  kWaarneempunten = 19,
  kStuurvariabelen = 20,
  kEnd = 21,
  kBlanko = 98,
  kOnleesbaar = 99,
};

// The version check: a VERSIE value of 7 or less is message 1006.
void read_text_version();
// Rewinds the input and reads the three title lines into `itext`.
void ltext();
// Pre-scan, table creation, node pass and block pass.
void leesin();
// The capacity counts of every table from two scans of the input.
void invoerscan();
// Sorts the current `record`: found = 1 and kind = the block index for a
// keyword line; else found = 0 and kind = 98 (blank), 99 (unreadable) or
// unchanged (a data record of the current block).
void chkrec(std::int32_t& found, std::int32_t& kind);
// The block whose keyword fills columns 1 to 16 of the record, looked for
// from block `vanaf` on; -1 when there is none.
std::int32_t Blokwoord(std::string_view record, std::int32_t vanaf);
// Moves the node numbers above 0 to the front in their order, zeros the
// rest, and returns how many there are.
std::int32_t nrknp(std::span<std::int32_t> knopen);
// The input checksum into var.ichksum.
void inv_chk_sum();

// One reader per block; each reads the current `record`.
void leesx();
void leesg();
void leestk();
void leess();
void leesb();
void leesvg();
void leestr();
void leeswk();
void leesag();
void leesbb();
void leesk();
void leesf();
void leesld();
void leesbr();
void leesbt();
void leesmc();
void leesmobbr();
void leesrs();
void leesw();
void leesv_ind();
