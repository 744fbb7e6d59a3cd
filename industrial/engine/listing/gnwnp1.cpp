/*
 * Reports the set D levels of the current screen height variant isvr, as text tables or as bar
 * charts. Mode 3 handles only the receiver in wpi and skips periods that are switched off. Mode 4
 * walks the receivers flagged in lwnp and hands a grid of heights and bands to prhist, which does
 * its own period test.
 */
#include "industrial/engine/listing/gnwnp1.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "industrial/engine/point/lijstregel.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/hoofd.h"
#include "industrial/model/tables/indus_mod.h"
#include "platform/opmaak.h"

namespace {

using namespace gkn_wri_mod;

constexpr const char* kPeriodeTabel[] = {"", " dag   (1)", " avond (2)", " nacht (3)"};
const std::string kStreep(71, '-');

void Regel(std::string_view tekst) { LijstRegel(tekst); }

void Kenregel(std::string_view tekst, std::int32_t getal) {
  lu_uit.SchrijfRegel(platform::FortranOpmaak("(1X,A,1X,I10)", {tekst, getal}));
}

void Kenregel(std::string_view tekst, std::string_view waarde) {
  lu_uit.SchrijfRegel(platform::FortranOpmaak("(1X,A,1X,A)", {tekst, waarde}));
}

// The blank cell is as wide as F6.1, so a missing level does not shift the bands after it.
std::string Cel(float v) { return v <= kGeenWaarde ? std::string(6, ' ') : platform::FortranOpmaak("(F6.1)", {v}); }

void Tabel(std::int32_t r, int p) {
  const Waarnp& w = wnp[r];
  hoofd();
  Regel("Waarneempunt - geluidsniveaus in dB(A)");
  Kenregel("Volgnummer          :", r);
  Kenregel("Puntnummer          :", w.knp);
  Kenregel("Kenmerk modelleer software    :", w.kenmerk.sv());
  Kenregel("Naam                :", w.naam.sv());
  Regel("");
  if (var.nvar > 1) Kenregel("Schermhoogte-variant:", isvr);
  Regel(std::string("Toetsingsperiode    : ") + kPeriodeTabel[p]);
  Regel("");
  Regel(kStreep);
  Regel("hoogte tov   geluidniveau in dB(A) per octaafband (middenfreq. in [Hz])");
  Regel(" mv [m]     31,5    63   125   250   500  1000  2000  4000  8000   tot.");
  Regel(kStreep);
  // Only the first nhgt_act heights are listed. The nine bands are joined into one string of 54
  // characters, and the total follows after a separating space.
  for (int j = 1; j <= w.nhgt_act; ++j) {
    std::string banden;
    for (int b = 1; b <= 9; ++b) banden += Cel(w.niv(kSetD, b, isvr, j, p));
    lu_uit.SchrijfRegel(platform::FortranOpmaak("(1X,F7.2,3X,A,1X,A)",
                                                {w.hgt[j], banden, Cel(w.niv(kSetD, kTotaal, isvr, j, p))}));
  }
  Regel(kStreep);
  Regel("");
}

void Tabellen(std::int32_t r) {
  npreg = 99;
  for (int p = 1; p <= 3; ++p)
    if (var.isw[p]) Tabel(r, p);
}

void Staafkaarten() {
  for (std::int32_t i = 1; i <= ntalw; ++i) {
    if (!lwnp[i]) continue;
    const Waarnp& w = wnp[i];
    for (int p = 1; p <= 3; ++p) {
      // A fresh grid for each period, so that no level of the previous period remains at a height
      // beyond nhgt_act.
      Staafwaarden v{};
      // A missing level becomes 0 because the chart has no marker of its own for it: Staaf draws
      // an empty bar for 0.
      for (int h = 1; h <= w.nhgt_act; ++h)
        for (int b = 1; b <= 10; ++b) v[h][b] = w.niv(kSetD, b, isvr, h, p) <= kGeenWaarde ? 0.0f : w.niv(kSetD, b, isvr, h, p);
      prhist(i, p, v);
    }
  }
}

}  // namespace

void gnwnp1(std::int32_t mode) {
  switch (mode) {
    case 3:
      return Tabellen(indus_mod::wpi.nr);
    case 4:
      return Staafkaarten();
    default:
      return;
  }
}
