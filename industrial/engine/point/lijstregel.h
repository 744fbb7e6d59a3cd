#pragma once
// A text line of the listing as "(1X,A)" writes it: one blank before the
// text, and an empty line for an empty text.
#include <string>
#include <string_view>

#include "industrial/model/tables/gkn_wri_mod.h"

inline void LijstRegel(std::string_view tekst) {
  gkn_wri_mod::lu_uit.SchrijfRegel(tekst.empty() ? std::string() : " " + std::string(tekst));
}
