/*
 * Runs the page layout of a source table and writes its totals. The position is kept in the shared
 * counters npreg, rows on the page, and nprec, rows since the last gap. A caller therefore
 * brackets each row with VoorRij and NaRij and calls BronlijstTotalen after the last one. The
 * heading and totals read the current receiver from indus_mod, which must still be the one the
 * rows belong to.
 */
#include "industrial/engine/listing/bronlijst.h"

#include <algorithm>

#include "industrial/engine/point/lijstregel.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/hoofd.h"
#include "industrial/model/tables/indus_mod.h"
#include "platform/opmaak.h"

namespace {

using namespace gkn_wri_mod;

constexpr int kRegelsPerBlok = 5;
constexpr int kVolleRij = 9;  // qsniv row of group 4, before the period
const std::string kStreep = " " + std::string(78, '-');

struct Kolomkoppen {
  const char* titel;
  const char* regel[3];
};
constexpr Kolomkoppen kKoppen[] = {
    {"Waarneempunt - geluidsbijdrage per bron",
     {"  geluidsbron              Li   C-       C-      toeslag    L-Aeq in dB(A)   ",
      "   nr  punt naam              meteo   bedr.duur   b.tst                      ",
      "                        dB(A)  gem  dg   av   na   dB    dag avond nacht   etm"}},
    {"Waarneempunt - geluidsbijdrage per macrobron",
     {"macrobron                        Li   C-     C-overig      L-Aeq in dB(A)     ",
      "kenm naam                            meteo      gem    ",
      "                               dB(A)  gem   da  av  na   dag avond nacht   etm"}},
};

void Regel(std::string_view tekst) { LijstRegel(tekst); }

}  // namespace

std::string Veld(bool aanwezig, float v, const Getalveld& veld) {
  return aanwezig ? veld.formaat({v}) : std::string(static_cast<std::size_t>(veld.breedte), ' ');
}

// The high start value makes the first VoorRij print a heading, provided nprmx is not above 99.
Bronlijst::Bronlijst(bool per_macro) : per_macro_(per_macro) { npreg = 99; }

// A full page goes before the gap, so a new page never opens with an extra empty line. After five
// rows nprec is 5, and the sixth call writes the gap and restarts at 0. The gap itself does not
// count in npreg.
void Bronlijst::VoorRij() {
  if (npreg >= nprmx) {
    Kop();
    npreg = 0;
    nprec = 0;
  } else if (nprec == kRegelsPerBlok) {
    lu_uit.SchrijfRegel("");
    nprec = 0;
  }
}

void Bronlijst::NaRij() {
  ++npreg;
  ++nprec;
}

void Bronlijst::Kop() {
  const Kolomkoppen& k = kKoppen[per_macro_ ? 1 : 0];
  const auto& wpi = indus_mod::wpi;
  const Waarnp& w = wnp[wpi.nr];
  hoofd();
  Regel(std::string(k.titel) + (vervolg_ ? " (vervolg)" : ""));
  // Set after the title is written, so only the later pages of the same table carry "(vervolg)".
  vervolg_ = true;
  lu_uit.SchrijfRegel(platform::FortranOpmaak("(1X,A,1X,I10)", {"Volgnummer                :", wpi.nr}));
  lu_uit.SchrijfRegel(platform::FortranOpmaak("(1X,A,1X,I10)", {"Puntnummer                :", w.knp}));
  lu_uit.SchrijfRegel(platform::FortranOpmaak("(1X,A,1X,A)", {"Kenmerk modelleer software:", w.kenmerk.sv()}));
  lu_uit.SchrijfRegel(platform::FortranOpmaak("(1X,A,1X,A)", {"Naam                      :", w.naam.sv()}));
  lu_uit.SchrijfRegel(platform::FortranOpmaak("(1X,A,1X,F10.2,A)", {"Hoogte tov maaiveld       :", wpi.hgt, "m"}));
  lu_uit.SchrijfRegel("");
  if (var.nvar > 1) lu_uit.SchrijfRegel(platform::FortranOpmaak("(1X,A,1X,I10)", {"Schermhoogte-variant:", isvr}));
  lu_uit.SchrijfRegel("");
  lu_uit.SchrijfRegel(kStreep);
  for (const char* r : k.regel) Regel(r);
  lu_uit.SchrijfRegel(kStreep);
}

void BronlijstTotalen(const char* formaat, const Getalveld& getalveld) {
  std::string veld[4];
  float etm = kGeenWaarde;
  // The etm level is the highest period level after adding 0, 5 or 10 dB for day, evening and
  // night. With 50, 47 and 43 the candidates are 50, 52 and 53, so etm is 53. A period that is
  // switched off or has no value takes no part.
  for (int p = 1; p <= 3; ++p) {
    const float L = indus_mod::qsniv[kVolleRij + p][kTotaal];
    const bool aanwezig = var.isw[p] && L > kGeenWaarde;
    veld[p - 1] = Veld(aanwezig, L, getalveld);
    if (aanwezig) etm = std::max(etm, L + 5.0f * static_cast<float>(p - 1));
  }
  // Without a usable period etm is still kGeenWaarde and its field stays blank.
  veld[3] = Veld(etm > kGeenWaarde, etm, getalveld);
  lu_uit.SchrijfRegel("");
  lu_uit.SchrijfRegel(platform::FortranOpmaak(formaat, {"Totaal ", veld[0], veld[1], veld[2], veld[3]}));
  lu_uit.SchrijfRegel(kStreep);
}
