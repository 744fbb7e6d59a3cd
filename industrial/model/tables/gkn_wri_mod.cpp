/*
 * Holds the single process-wide copy of the input model, run options, counters and output writers,
 * and puts it back to its start state between runs. herstel covers the shared data and
 * herstel_draad the thread_local data, so a full reset needs herstel once and herstel_draad on
 * each thread that took part. Both work from hand-written lists: a variable added to this module
 * keeps its old value in the next run until it is added to one of them.
 */
#include "industrial/model/tables/gkn_wri_mod.h"

#include "industrial/model/messages/err_mesg.h"

namespace gkn_wri_mod {

Variabelen var;
Switch swits;
Tekst<19> prgnam;
Tekst<20> version;
Tekst<10> idat;
Tekst<12> itim;
Reeks<Tekst<78>, 1, 3> itext;
Reeks<Tekst<256>, 1, 14> fname;
Work_dir wd;
Reeks<Tekst<16>, 0, 21> bloknaam;
Tekst<10> bl_wnh;
bool esc = false;
std::int32_t icc = 0;
std::int32_t npreg = 0;
std::int32_t nprmx = 0;
std::int32_t nprec = 0;
std::int32_t nb = 0;
std::int32_t nopt = 0;
std::int32_t isvr = 0;
std::int64_t np_act = 0;
std::int64_t ntp_act = 0;
std::int32_t nntw = 0;
std::int32_t ntwh_act = 0;
std::int32_t ntwh_actr = 0;
Reeks<bool, 1, 8> lerr;
Reeks<bool, 0, 2000> ltrc;
Reeks<double, 1, 9> alu;
Om_kad kdr;

platform::TekstSchrijver lu_uit;
platform::TekstSchrijver lu_wnh;
platform::TekstSchrijver lu_rai;
platform::TekstSchrijver lu_rst;
platform::TekstSchrijver lu_fouten;
std::FILE* lu_scratch = nullptr;

std::int32_t ntknp = 0, ntalk = 0;
std::int32_t ntgeb = 0, ntalg = 0;
std::int32_t nttnk = 0, ntalt = 0;
std::int32_t ntsch = 0, ntals = 0, ntals_b = 0;
std::int32_t ntbod = 0, ntalb = 0;
std::int32_t ntveg = 0, ntalvg = 0;
std::int32_t ntftr = 0, ntaltr = 0;
std::int32_t ntalwk = 0, ntalag = 0, ntalbb = 0, ntalmb = 0;
std::int32_t ntkad = 0, ntalkd = 0;
std::int32_t ntbrn_i = 0, ianbr = 0;
std::int32_t ntdb = 0, ntaldb = 0;
std::int32_t ntbt = 0, ntalbt = 0;
std::int32_t ntmac = 0, ntalm = 0;
std::int32_t ntras = 0, ntalrs = 0;
std::int32_t ntwnp = 0, ntalw = 0;
std::int32_t ntalf = 0;
std::int32_t ntalgg = 0;
std::int32_t nmodel = 0;
std::int32_t nt_sch = 0, ns_sch = 0, nt_bod = 0, ns_bod = 0, nt_veg = 0, ns_veg = 0, nt_ter = 0, ns_ter = 0;
std::int32_t nt_wyk = 0, ns_wyk = 0, nt_agb = 0, ns_agb = 0, nt_beb = 0, ns_beb = 0, nt_mobbr = 0, ns_mobbr = 0;

Tabel<Coordn> cord;
Tabel<Gebouwen> geb;
Tabel<bool> lgeb;
Tabel<Tanks> tank;
Tabel<bool> ltnk;
Tabel<Schermen> sch;
Tabel<bool> lsch;
Tabel<Bdlijnen> bod;
Tabel<bool> lbod;
Tabel<Vegetatie> veg;
Tabel<bool> lveg;
Tabel<Terrein> fter;
Tabel<bool> lter;
Tabel<Kaders> kad;
Tabel<bool> lkad;
Tabel<Bron_gg1> bronn;
Tabel<B_toestand> btst;
Tabel<bool> lbt;
Tabel<Macros> mac;
Tabel<bool> lmac;
Tabel<Rasters> raster;
Tabel<bool> lras;
Tabel<Waarnp> wnp;
Tabel<bool> lwnp;
Tabel<Bron_gg3> dlbron;

Tabel2<std::int32_t> polylijn_sch;
Tabel2<std::int32_t> polylijn_mobbr;
Tabel2<std::int32_t> polygon_beb;
Tabel2<std::int32_t> polygon_agb;

// Both share the bounds 0..2000 that init02 loops over: number 50 gets 50 percent and its flag,
// number 150 gets 80 percent and no flag.
Reeks<Reeks<std::int32_t, 1, 9>, 0, 2000> ktrc;
Reeks<bool, 0, 2000> ltr2;
std::int32_t iwng = 0;

void herstel() {
  Beginwaarde(var, prgnam, version, idat, itim, itext, fname, wd, bloknaam, bl_wnh, esc, icc, npreg, nprmx, nprec, nb,
              nopt, isvr, np_act, ntp_act, nntw, ntwh_act, ntwh_actr, lerr, ltrc, alu, kdr);
  // Atomics cannot be copied, so swits cannot be replaced by a fresh Switch as a whole; each flag
  // is stored separately.
  for (std::atomic<bool>* s : {&swits.lraster, &swits.lfout, &swits.lwnh_open, &swits.lmeld, &swits.lmulticore})
    *s = false;
  for (platform::TekstSchrijver* f : {&lu_uit, &lu_wnh, &lu_rai, &lu_rst, &lu_fouten}) f->Sluit();
  // fclose must not be given a null pointer, and the pointer is cleared afterwards so that a
  // second herstel does not close the same file twice.
  if (lu_scratch != nullptr) std::fclose(lu_scratch);
  lu_scratch = nullptr;
  // Capacities and entry counts go back together here, whereas init02 zeroes the entry counts and
  // leaves capacities such as ntknp alone.
  Beginwaarde(ntknp, ntalk, ntgeb, ntalg, nttnk, ntalt, ntsch, ntals, ntals_b, ntbod, ntalb, ntveg, ntalvg, ntftr,
              ntaltr, ntalwk, ntalag, ntalbb, ntalmb, ntkad, ntalkd, ntbrn_i, ianbr, ntdb, ntaldb, ntbt, ntalbt, ntmac,
              ntalm, ntras, ntalrs, ntwnp, ntalw, ntalf, ntalgg);
  Beginwaarde(nt_sch, ns_sch, nt_bod, ns_bod, nt_veg, ns_veg, nt_ter, ns_ter, nt_wyk, ns_wyk, nt_agb, ns_agb, nt_beb,
              ns_beb, nt_mobbr, ns_mobbr);
  Beginwaarde(cord, geb, lgeb, tank, ltnk, sch, lsch, bod, lbod, veg, lveg, fter, lter, kad, lkad, bronn, btst, lbt,
              mac, lmac, raster, lras, wnp, lwnp, dlbron);
  // This leaves iwng at 0, not at the -1 that marks no source read yet; init02 sets that and
  // refills ktrc and ltr2 for the next run.
  Beginwaarde(polylijn_sch, polylijn_mobbr, polygon_beb, polygon_agb, ktrc, ltr2, iwng, err_mesg);
}

void herstel_draad() {
  // With lu_scratch_draad back at null, later messages of this thread go to the shared scratch
  // file again.
  Beginwaarde(record, id_wnh, isw8, swits_wnp_err, lu_scratch_draad, lfout_punt);
}

}  // namespace gkn_wri_mod
