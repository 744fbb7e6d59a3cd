#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/storage/setkey.h"

namespace gkn_wri_mod {

namespace {

// Counts of entries read and the chain counters, all reset together.
std::int32_t* const kTellers[] = {
    &ntalk,  &ntalg,  &ntalt,  &ntals,  &ntals_b, &ntalb,    &ntalvg,   &ntaltr, &ntalwk,
    &ntalag, &ntalbb, &ntalkd, &ianbr,  &ntaldb,  &ntalbt,   &ntalm,    &ntalrs, &ntalw,
    &ntalmb, &ntalf,  &ntalgg, &nt_sch, &ns_sch,  &nt_bod,   &ns_bod,   &nt_veg, &ns_veg,
    &nt_ter, &ns_ter, &nt_wyk, &ns_wyk, &nt_agb,  &ns_agb,   &nt_beb,   &ns_beb, &nt_mobbr,
    &ns_mobbr, &nopt};

// Default reflection in percent of spectrum number s: s itself up to 100,
// 80 beyond.
std::int32_t StandaardReflectie(int s) { return s <= 100 ? s : 80; }

}  // namespace

void init02() {
  npreg = 99;
  nb = 0;
  for (std::int32_t* teller : kTellers) *teller = 0;
  lerr.Vul(false);
  for (int k = 1; k <= 3; ++k) itext[k] = "";
  ltrc.Vul(false);
  for (int s = 0; s <= 2000; ++s) {
    ktrc[s].Vul(StandaardReflectie(s));
    ltr2[s] = s >= 1 && s <= 100;
  }
  iwng = -1;
  setkey();
}

}  // namespace gkn_wri_mod
