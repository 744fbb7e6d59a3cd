#pragma once
// Module dynar_mod: the tables that grow while the model is prepared, the
// source active flags, the mobile sources as read, and each thread's store
// of path sections. Conventions as in gkn_wri_mod.h.
//
// Growth: every reallocate_* routine keeps the entries at their indices and
// gives at least one entry more than the old table. It returns false when the
// new table cannot be made (message 5011 has then been reported): the table
// and its capacity count are left as they were, and the caller stores nothing
// more into it and stops. An absent table stays absent: false, no message.
#include <cstdint>

#include "industrial/model/tables/objectrecords.h"
#include "industrial/model/tables/tabellen.h"

namespace dynar_mod {

using namespace industrie;

// Capacities from the pre-scan, raised by the growth routines.
extern std::int32_t ntwyk, ntagb, ntbeb, ntmbseg;

extern Tabel<Wykgrens> wyk;
extern Tabel<bool> lwyk;
extern Tabel<Absorptiegebied> agb;
extern Tabel<bool> lagb;
extern Tabel<Bebouwing> beb;
extern Tabel<bool> lbeb;
extern Tabel<bool> lbrr;  // active flags of gkn_wri_mod::bronn
// Read and split on the main thread only, so one copy serves.
extern Tabel<T_mobbr_segmenten> mobbr_segmenten;
// The mobile sources made from the segments (1..nt_mobbr).
extern Tabel<Mobielbr> mobbr;

// Per thread: the sections of the current path (0..ntphz) and its capacity.
inline thread_local Tabel<Afst_hz> dstn{};
inline thread_local std::int32_t ntphz{};

// Everything of this module back at its state before the first run of the
// process: the tables freed, the capacities 0. Main thread, outside the
// parallel regions.
void herstel();
// The calling thread's path store freed.
void herstel_draad();

// Creates wyk, agb, beb with their flags, lbrr and mobbr_segmenten from the
// capacities, each with at least one entry (reports 5010 per failed table).
void allocate_dyn_arrays();
// The calling thread's path store for one point: dstn 0..1000, ntphz 1000.
// False, with 5010 reported, when it exists already or the memory is not there.
bool allocate_geluidspad();
void deallocate_geluidspad();

bool reallocate_afst_hz(Tabel<Afst_hz>& tabel, std::int32_t& capaciteit);
bool reallocate_cord(Tabel<Coordn>& tabel, std::int32_t ruimte, std::int32_t& capaciteit);
bool reallocate_bronn(Tabel<Bron_gg1>& tabel, std::int32_t ruimte, std::int32_t& capaciteit);
bool reallocate_wyk(Tabel<Wykgrens>& tabel, std::int32_t& capaciteit);
bool reallocate_beb(Tabel<Bebouwing>& tabel, std::int32_t& capaciteit);
bool reallocate_agb(Tabel<Absorptiegebied>& tabel, std::int32_t& capaciteit);
bool reallocate_logical(Tabel<bool>& tabel, std::int32_t ruimte);
// Grows the second index (0..c) of a table (1..a, 0..c); new entries are 0.
bool reallocate_integer_2d(Tabel2<std::int32_t>& tabel, std::int32_t& capaciteit);
// Grows a table of integers 0..c; new entries are 0.
bool reallocate_integer(Tabel<std::int32_t>& tabel, std::int32_t& capaciteit);

}  // namespace dynar_mod
