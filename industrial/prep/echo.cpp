/*
 * Writes the opening block of the listing straight to `lu_uit`, after hoofd() has written the page
 * header. Regel puts one blank before a text, while the empty lines bypass it and stay truly
 * empty.
 */
#include "industrial/prep/echo.h"

#include <string>
#include <string_view>

#include "industrial/model/gkn_wri_mod.h"
#include "industrial/model/hoofd.h"

namespace {

// A listing line in free format: one blank before the text.
void Regel(std::string_view tekst) { gkn_wri_mod::lu_uit.SchrijfRegel(" " + std::string(tekst)); }

}  // namespace

void echo_0() {
  using namespace gkn_wri_mod;
  hoofd();
  Regel("Algemene gegevens");
  Regel(std::string(17, '-'));
  lu_uit.SchrijfRegel("");
  Regel("   " + prgnam.str() + " " + version.str());
  lu_uit.SchrijfRegel("");
  Regel("   Datum                          : " + idat.str());
  Regel("   Tijd                           : " + itim.str());
}
