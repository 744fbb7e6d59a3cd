#include "industrial/model/run/datum.h"

#include "industrial/model/tables/gkn_wri_mod.h"
#include "platform/opmaak.h"

void datum(const platform::DatumTijd& nu) {
  using namespace gkn_wri_mod;
  idat = platform::FortranOpmaak("(I2.2,'-',I2.2,'-',I4.4)", {nu.dag, nu.maand, nu.jaar});
  // The clock is the local one; the label is the one the result files carry.
  itim = platform::FortranOpmaak("(I2.2,':',I2.2,':',I2.2,' UTC')", {nu.uur, nu.minuut, nu.seconde});
}

void datum() { datum(platform::NuLokaal()); }
