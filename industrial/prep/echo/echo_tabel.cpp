/*
 * Writes lines to the listing file and pages the echo tables. A table holds its heading and
 * whether that was written, while the row counters npreg and nprec are globals, so rows of two
 * tables must not be interleaved. Vooraf tests the counters and writes the heading when due, Rij
 * writes and counts, and Sluit ends the table.
 */
#include "industrial/prep/echo/echo_tabel.h"

#include <utility>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/hoofd.h"

namespace echotabel {

namespace {

// Rows between two empty separator lines.
constexpr std::int32_t kGroep = 5;
// The table counters at the start of a table: the first row opens a page.
constexpr std::int32_t kNieuwePagina = 99;

}  // namespace

void Leeg() { gkn_wri_mod::lu_uit.SchrijfRegel(""); }

void Tekstregel(std::string_view tekst) {
  std::string regel(1, ' ');
  regel += tekst;
  gkn_wri_mod::lu_uit.SchrijfRegel(regel);
}

void Opmaakregel(std::string_view formaat, std::initializer_list<platform::OpmaakWaarde> waarden) {
  gkn_wri_mod::lu_uit.SchrijfRegel(platform::FortranOpmaak(formaat, waarden));
}

std::string Opmaaktekst(std::string_view formaat, platform::OpmaakWaarde waarde, std::size_t breedte) {
  std::string t = platform::FortranOpmaak(formaat, {waarde});
  // The resize also cuts a longer result, so the columns after it keep their place.
  t.resize(breedte, ' ');
  return t;
}

void Streep(int n) { Tekstregel(std::string(static_cast<std::size_t>(n), '-')); }

// Nothing is written here, so a table that gets no rows leaves no heading.
Echotabel::Echotabel(Tabelkop kop) : kop_(std::move(kop)) { gkn_wri_mod::npreg = kNieuwePagina; }

bool Echotabel::Vooraf() {
  using namespace gkn_wri_mod;
  // Only Rij raises npreg, so headings and separator lines do not count towards nprmx.
  if (npreg >= nprmx) {
    if (kop_.begin == Paginabegin::Paginakop) {
      hoofd();
    } else {
      Leeg();
      Leeg();
    }
    npreg = 0;
    nprec = 0;
    Kopregels();
    return true;
  }
  // A count that steps over five (several rows per test) leaves the
  // separator out until the next page.
  if (kop_.groepen && nprec == kGroep) {
    Leeg();
    nprec = 0;
  }
  return false;
}

void Echotabel::Kopregels() {
  Tekstregel(kop_.titel);
  Streep(static_cast<int>(kop_.titel.size()));
  Leeg();
  Streep(kop_.streep);
  for (const std::string& k : kop_.koppen) Tekstregel(k);
  Streep(kop_.streep);
  begonnen_ = true;
}

void Echotabel::Rij(std::string_view regel) {
  gkn_wri_mod::lu_uit.SchrijfRegel(regel);
  ++gkn_wri_mod::npreg;
  ++gkn_wri_mod::nprec;
}

void Echotabel::Rij(std::string_view formaat, std::initializer_list<platform::OpmaakWaarde> waarden) {
  Rij(platform::FortranOpmaak(formaat, waarden));
}

void Echotabel::VolgendeRij(std::string_view formaat, std::initializer_list<platform::OpmaakWaarde> waarden) {
  Vooraf();
  Rij(formaat, waarden);
}

void Echotabel::Sluit() {
  if (begonnen_) Streep(kop_.streep);
}

}  // namespace echotabel
