#include "industrial/model/tables/gkn_wri_mod.h"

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

Reeks<Reeks<std::int32_t, 1, 9>, 0, 2000> ktrc;
Reeks<bool, 0, 2000> ltr2;
std::int32_t iwng = 0;


}  // namespace gkn_wri_mod
