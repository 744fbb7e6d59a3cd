#pragma once
// Module gkn_wri_mod: the input model, the run options and switches, the file
// names and open files, title lines, block keywords, counters and tables of
// the industrial core. Every routine reads and writes this data directly.
//
// Conventions:
// - Fixed-length texts are industrie::Tekst<N>: N bytes, always blank-padded
//   (assigning pads or cuts), blank when new.
// - Fixed arrays are industrie::Reeks<T, L, H>, indexed L..H: `lerr[8]`,
//   `var.isw[0]`, `fname[3]`, `itext[1]`.
// - Tables made from the pre-scanned counts are industrie::Tabel<T>, indexed
//   from their lower bound (0 for `cord` and `btst`, else 1): `geb[i].knp[1]`,
//   `lgeb[i]`. `Boven()` is the highest index, `Bestaat()` whether it exists.
// - Integers are 32-bit, reals float unless double is named; logicals bool.
// - Per-thread data is `thread_local`: every thread of the parallel loops has
//   its own copy, starting at its default (numbers 0, texts blank) and kept
//   from one parallel region to the next (the team size is fixed and dynamic
//   teams are off, see init01_ind).
#include <atomic>
#include <cstdint>
#include <cstdio>

#include "industrial/model/tables/objectrecords.h"
#include "industrial/model/tables/tabellen.h"
#include "platform/tekstbestand.h"

class Regelbuffer;

namespace gkn_wri_mod {

using namespace industrie;  // Tekst, Reeks, Tabel and the record types

// Run options.
struct Variabelen {
  std::int32_t irefl = 0;
  std::int32_t nvar = 0;
  Reeks<std::int32_t, 1, 3> iwnp_det;
  std::int32_t nras_gev = 0;
  std::int32_t npnt_gev = 0;
  std::int32_t kol_id1 = 0;
  std::int32_t kol_id2 = 0;
  std::int32_t kol_uit = 0;
  std::int32_t ichksum = 0;  // the input checksum as a signed 32-bit value
  std::int32_t nthr = 0;
  float bodabs = 0.0f;
  float dmaxrfl = 0.0f;
  float dmaxbr = 0.0f;
  float hrst = 0.0f;
  bool lrst_kop = false;
  bool lrai = false;
  bool lwinter = false;
  Reeks<bool, 0, 14> isw;  // switch 8 is kept per thread: see isw8
  bool lluchtd = false;
  bool lregels = false;
};

// Switches. They are set inside the process-wide critical section and read
// from every thread, hence atomic.
struct Switch {
  std::atomic<bool> lraster{false};
  std::atomic<bool> lfout{false};
  std::atomic<bool> lwnh_open{false};
  std::atomic<bool> lmeld{false};
  std::atomic<bool> lmulticore{false};
};

// Parts of the input path.
struct Work_dir {
  Tekst<256> dir;    // the directory, up to and including the last separator
  Tekst<256> basis;  // the file name without directory and extension
  Tekst<256> ext;    // the extension without its "."
  Tekst<256> stam;   // the path up to and not including its last "."
  std::int32_t lstam = 0;  // length of `stam` without trailing blanks
};

// The model frame: corners (the fifth closes the outline) and edge lines.
struct Om_kad {
  Reeks<double, 1, 5> x;
  Reeks<double, 1, 5> y;
  Reeks<double, 1, 4> a;
  Reeks<double, 1, 4> c;
  Reeks<std::int32_t, 1, 4> b;
};

// ---- options, switches, names and texts ----
extern Variabelen var;
extern Switch swits;
extern Tekst<19> prgnam;
extern Tekst<20> version;
extern Tekst<10> idat;
extern Tekst<12> itim;
extern Reeks<Tekst<78>, 1, 3> itext;
extern Reeks<Tekst<256>, 1, 14> fname;
extern Work_dir wd;
extern Reeks<Tekst<16>, 0, 21> bloknaam;
extern Tekst<10> bl_wnh;
extern bool esc;
extern std::int32_t icc;
extern std::int32_t npreg;
extern std::int32_t nprmx;
extern std::int32_t nprec;
extern std::int32_t nb;
extern std::int32_t nopt;
extern std::int32_t isvr;
extern std::int64_t np_act;
extern std::int64_t ntp_act;
extern std::int32_t nntw;
extern std::int32_t ntwh_act;
extern std::int32_t ntwh_actr;
extern Reeks<bool, 1, 8> lerr;
extern Reeks<bool, 0, 2000> ltrc;
extern Reeks<double, 1, 9> alu;
extern Om_kad kdr;

// ---- open files ----
// Listing file ".uit" (slot 3), receiver result file ".WNH" (slot 6),
// receiver-row file ".rai" (slot 7), grid result file ".rst" (slot 4) and
// the diagnostics file "FOUTEN.txt"; every line ends with CR LF.
extern platform::TekstSchrijver lu_uit;
extern platform::TekstSchrijver lu_wnh;
extern platform::TekstSchrijver lu_rai;
extern platform::TekstSchrijver lu_rst;
extern platform::TekstSchrijver lu_fouten;
// The message scratch file: nameless, read and write, gone when the process
// ends. One message line of 160 bytes followed by LF per report; its reader
// rewinds it. Null until init01_ind has opened it.
extern std::FILE* lu_scratch;

// ---- counters: capacity from the pre-scan, entries read ----
extern std::int32_t ntknp, ntalk;
extern std::int32_t ntgeb, ntalg;
extern std::int32_t nttnk, ntalt;
extern std::int32_t ntsch, ntals, ntals_b;
extern std::int32_t ntbod, ntalb;
extern std::int32_t ntveg, ntalvg;
extern std::int32_t ntftr, ntaltr;
extern std::int32_t ntalwk, ntalag, ntalbb, ntalmb;  // capacities in dynar_mod
extern std::int32_t ntkad, ntalkd;
extern std::int32_t ntbrn_i, ianbr;
extern std::int32_t ntdb, ntaldb;
extern std::int32_t ntbt, ntalbt;
extern std::int32_t ntmac, ntalm;
extern std::int32_t ntras, ntalrs;
extern std::int32_t ntwnp, ntalw;
extern std::int32_t ntalf;
extern std::int32_t ntalgg;
// The models checked in this process so far, counted as the checks begin: a
// table that a thread builds from the checked model keeps the number it was
// built for and is built anew for another model.
extern std::int32_t nmodel;
// Chain counters: number of chains and the room of one chain's list.
extern std::int32_t nt_sch, ns_sch, nt_bod, ns_bod, nt_veg, ns_veg, nt_ter, ns_ter;
extern std::int32_t nt_wyk, ns_wyk, nt_agb, ns_agb, nt_beb, ns_beb, nt_mobbr, ns_mobbr;

// ---- model tables with their active flags ----
extern Tabel<Coordn> cord;  // 0..ntknp + 4·T
extern Tabel<Gebouwen> geb;
extern Tabel<bool> lgeb;
extern Tabel<Tanks> tank;
extern Tabel<bool> ltnk;
extern Tabel<Schermen> sch;
extern Tabel<bool> lsch;
extern Tabel<Bdlijnen> bod;
extern Tabel<bool> lbod;
extern Tabel<Vegetatie> veg;
extern Tabel<bool> lveg;
extern Tabel<Terrein> fter;
extern Tabel<bool> lter;
extern Tabel<Kaders> kad;
extern Tabel<bool> lkad;
extern Tabel<Bron_gg1> bronn;  // active flags lbrr in dynar_mod
extern Tabel<B_toestand> btst;  // from 0
extern Tabel<bool> lbt;
extern Tabel<Macros> mac;
extern Tabel<bool> lmac;
extern Tabel<Rasters> raster;
extern Tabel<bool> lras;
extern Tabel<Waarnp> wnp;
extern Tabel<bool> lwnp;
extern Tabel<Bron_gg3> dlbron;

// Chain lists (row g: column 0 the count, columns 1.. the members).
extern Tabel2<std::int32_t> polylijn_sch;
extern Tabel2<std::int32_t> polylijn_mobbr;
extern Tabel2<std::int32_t> polygon_beb;
extern Tabel2<std::int32_t> polygon_agb;

// Reflection spectra in percent per number 0..2000 and band 1..9, with the
// flags of the numbers that have a spectrum. Main thread only.
extern Reeks<Reeks<std::int32_t, 1, 9>, 0, 2000> ktrc;
extern Reeks<bool, 0, 2000> ltr2;
// Weighting class of the source powers: -1 before the first source is read.
extern std::int32_t iwng;

// ---- per-thread data ----
inline thread_local Tekst<160> record{};
inline thread_local Tekst<10> id_wnh{};
// Switch 8 of var.isw: detail tables for the receiver this thread computes.
inline thread_local bool isw8{};
// The path being computed was abandoned.
inline thread_local std::int32_t swits_wnp_err{};
// While set, the message lines reported on this thread go to the buffer of
// the part of a parallel region it computes instead of the shared scratch
// file; the parts' lines are appended in part order.
inline thread_local Regelbuffer* lu_scratch_draad{};
// A message of type 1, 2 or 5 was reported on this thread since the caller
// last cleared the flag (per grid point).
inline thread_local bool lfout_punt{};

// Everything of this module back at its state before the first run of the
// process, so that a run leaves nothing to the next run in the process: the
// tables freed, the files closed, the message scratch file gone, the message
// table empty. Only `nmodel` goes on counting: the tables a thread keeps for
// the checked model tell a new model by it. Main thread, outside the
// parallel regions.
void herstel();
// The calling thread's own data of this module back at its start.
void herstel_draad();

// Start-up defaults, before the command line is read.
void init01_ind();
// Counters, title lines, default reflection spectra; after the command line.
void init02();
// Creates the tables from the capacity counts (reports 1001, 5010).
void allocate_invoer_arrays();
// Releases every table that exists.
void deallocate_invoer_arrays();
// Makes the level slots of every receiver read for the run's screen-height
// variants and the most heights a receiver of the model has (each at least
// 1), once the input is read (reports 5010).
void allocate_wnp_niveaus();

}  // namespace gkn_wri_mod
