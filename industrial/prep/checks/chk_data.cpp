#include "industrial/prep/checks/chk_data.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "industrial/model/run/chk_rst_exist.h"
#include "industrial/model/run/datum.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/vrije_regel.h"
#include "industrial/prep/prepare/a_dat.h"
#include "industrial/prep/prepare/blok.h"
#include "industrial/prep/checks/c_dat1.h"
#include "industrial/prep/checks/c_dat2.h"
#include "industrial/prep/checks/chk_rst.h"
#include "industrial/prep/echo/echo.h"
#include "industrial/prep/prepare/schakel_keten.h"
#include "industrial/prep/common/voortgang.h"
#include "industrial/prep/prepare/x_dat.h"

namespace {

using namespace gkn_wri_mod;

void Regel(std::string_view tekst) { VrijeRegel(stdout, tekst); }

// A stage's closing text and the progress bar that follows it.
void Gereed(std::string_view tekst, int balk) { Voortgang(tekst, balk); }

// The stages after the start; each returns false when it ends the checks.
bool Controle1() {
  c_dat1();
  if (swits.lfout) return false;
  Gereed("  20: Gegevens gecontroleerd", 7);
  return true;
}

// The block grid ends the process itself when it fails: no error test.
bool Blokken() {
  setblok();
  Gereed("  25: Blokkenstructuur aangemaakt", 9);
  return true;
}

bool Lijnvergelijkingen() {
  a_dat();
  if (swits.lfout) return false;
  Gereed("  30: Lijnvergelijkingen opgesteld", 12);
  return true;
}

bool Controle2() {
  c_dat2();
  if (swits.lfout) return false;
  Gereed("  40: Controle", 14);
  return true;
}

// The chains of touching objects write their own progress lines; the
// spectra follow them without an error test in between.
bool KetensEnSpectra() {
  schakel_keten();
  x_dat();
  if (swits.lfout) return false;
  Gereed("  85: Voorbewerkingen", 31);
  Gereed("  90: Uitvoer", 33);
  return true;
}

// The listing gets the input echo in a single-threaded run only.
void Echo() {
  if (!swits.lmulticore) echo();
}

void Voortgangstotalen() {
  np_act = 0;
  ntp_act = Werkeenheden();
}

void Start() {
  datum();
  Regel("");
  Regel("Controle data: " + itim.str());
  Regel("Gereed (%)");
  Gereed("   0: Controle data", 0);
  Regel("  Prepareren invoergegevens");
  Gereed("  10", 4);
}

void Foutafloop() {
  std::fflush(stdout);
  VrijeRegel(stderr, "fout geconstateerd in invoer, zie uitvoerbestand");
}

void Einde() {
  Gereed(" 100: Klaar met controle", 36);
  datum();
  Regel(itim.sv());
}

constexpr bool (*kStappen[])() = {Controle1, Blokken, Lijnvergelijkingen, Controle2, KetensEnSpectra};

}  // namespace

void chk_data() {
  ++nmodel;
  if (var.bodabs < 0.0f) var.bodabs = 0.0f;
  Start();
  bool goed = true;
  for (auto stap : kStappen) {
    if (goed = stap(); !goed) break;
  }
  if (goed) {
    Echo();
    chk_rst_exist();
    Voortgangstotalen();
  } else {
    Foutafloop();
  }
  Einde();
}

std::int64_t Werkeenheden() {
  std::int64_t s = 0;
  for (std::int32_t i = 1; i <= ntalw; ++i)
    if (lwnp[i]) s += wnp[i].nhgt_act;
  for (std::int32_t b = 1; b <= ntalrs; ++b)
    if (lras[b] && raster[b].nx >= 0 && raster[b].ny >= 0)
      s += RasterPunten(raster[b]);
  return s * std::max(1, var.nvar);
}
