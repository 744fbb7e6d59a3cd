#include "platform/getallen.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace platform {

namespace {

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

// Only digits, points, signs and exponent letters: this shuts out "inf",
// "nan" and hexadecimal forms.
bool AlleenGetaltekens(std::string_view tekst) {
  for (char c : tekst)
    if (!IsCijfer(c) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return false;
  return true;
}

// Whole-text conversion; from_chars never looks at the locale.
template <typename T>
bool VolledigGetal(std::string_view tekst, T& waarde) {
  if (!tekst.empty() && tekst.front() == '+') {
    tekst.remove_prefix(1);
    if (!tekst.empty() && (tekst.front() == '-' || tekst.front() == '+')) return false;
  }
  if (tekst.empty()) return false;
  T v{};
  const char* eind = tekst.data() + tekst.size();
  std::from_chars_result r;
  if constexpr (std::is_integral_v<T>) {
    r = std::from_chars(tekst.data(), eind, v);
  } else {
    if (!AlleenGetaltekens(tekst)) return false;
    r = std::from_chars(tekst.data(), eind, v, std::chars_format::general);
  }
  if (r.ec != std::errc{} || r.ptr != eind) return false;
  waarde = v;
  return true;
}

std::string ZonderSpaties(std::string_view veld) {
  std::string s;
  for (char c : veld)
    if (c != ' ') s.push_back(c);
  return s;
}

// Splits a Fortran real field (blanks already removed) into a text that
// from_chars reads exactly, applying the implied decimals.
bool FortranReeelAlsTekst(const std::string& s, int d, std::string& uit) {
  std::size_t i = 0;
  std::string teken;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) teken = s[i++] == '-' ? "-" : "";
  std::string cijfers;
  bool punt = false;
  int na_punt = 0;
  for (; i < s.size(); ++i) {
    if (IsCijfer(s[i])) {
      cijfers.push_back(s[i]);
      if (punt) ++na_punt;
    } else if (s[i] == '.' && !punt) {
      punt = true;
    } else {
      break;
    }
  }
  if (cijfers.empty()) return false;
  long exponent = 0;
  if (i < s.size()) {
    char c = s[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q') ++i;
    else if (c != '+' && c != '-') return false;
    bool negatief = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negatief = s[i++] == '-';
    if (i >= s.size() || s.size() - i > 6) return false;
    for (; i < s.size(); ++i) {
      if (!IsCijfer(s[i])) return false;
      exponent = exponent * 10 + (s[i] - '0');
    }
    if (negatief) exponent = -exponent;
  }
  long schaal = exponent - (punt ? na_punt : d);
  uit = teken + cijfers + "e" + std::to_string(schaal);
  return true;
}

// A value too small for its type (from_chars reports it as out of range,
// like an overflow) reads as 0, as a Fortran read does; only a value too
// large is a read error. `tekst` is the form FortranReeelAlsTekst makes:
// digits, "e", the power of ten of the last digit.
bool IsOnderloop(const std::string& tekst) {
  const std::size_t e = tekst.find('e');
  const std::size_t eerste = tekst.find_first_not_of("-0");
  const long cijfers = static_cast<long>(e - eerste);
  return std::stol(tekst.substr(e + 1)) + cijfers - 1 < 0;
}

template <typename T>
bool LeesReeel(std::string_view veld, int d, T& waarde) {
  std::string s = ZonderSpaties(veld);
  if (s.empty()) {
    waarde = 0;
    return true;
  }
  std::string tekst;
  if (!FortranReeelAlsTekst(s, d, tekst)) return false;
  T v{};
  auto r = std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
  if (r.ec == std::errc::result_out_of_range && IsOnderloop(tekst)) v = 0;
  else if (r.ec != std::errc{} || r.ptr != tekst.data() + tekst.size()) return false;
  waarde = v;
  return true;
}

// The power of ten of the first non-zero digit of a number text that the
// conversion took whole, so that an out-of-range value can be told to be too
// large (0 or above) or too small (below 0).
long Grootteorde(std::string_view s) {
  std::size_t i = !s.empty() && (s.front() == '-' || s.front() == '+') ? 1 : 0;
  long orde = -1;
  bool punt = false, eerste = false;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
    if (s[i] == '.') {
      punt = true;
    } else if (!punt) {
      eerste = eerste || s[i] != '0';
      if (eerste) ++orde;
    } else if (!eerste) {
      eerste = s[i] != '0';
      --orde;
    }
  }
  constexpr long kVerzadigd = 1000000;
  long exponent = 0;
  bool negatief = false;
  if (i < s.size()) ++i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negatief = s[i++] == '-';
  for (; i < s.size(); ++i) exponent = std::min(kVerzadigd, exponent * 10 + (s[i] - '0'));
  return orde + (negatief ? -exponent : exponent);
}

}  // namespace

bool ItemPastInSingle(std::string_view item) {
  std::string_view tekst = Bijgesneden(item);
  float v = 0;
  if (tekst.empty() || VolledigGetal(tekst, v)) return true;
  if (tekst.front() == '+') tekst.remove_prefix(1);
  if (!AlleenGetaltekens(tekst)) return true;
  const auto r = std::from_chars(tekst.data(), tekst.data() + tekst.size(), v, std::chars_format::general);
  return r.ec != std::errc::result_out_of_range || r.ptr != tekst.data() + tekst.size() || Grootteorde(tekst) < 0;
}

std::string_view Bijgesneden(std::string_view tekst) {
  while (!tekst.empty() && static_cast<unsigned char>(tekst.front()) <= ' ') tekst.remove_prefix(1);
  while (!tekst.empty() && static_cast<unsigned char>(tekst.back()) <= ' ') tekst.remove_suffix(1);
  return tekst;
}

std::int32_t ItemAlsInteger(std::string_view item) {
  std::int32_t v = 0;
  return VolledigGetal(Bijgesneden(item), v) ? v : 0;
}

double ItemAlsFloat(std::string_view item) {
  double v = 0;
  return VolledigGetal(Bijgesneden(item), v) ? v : 0.0;
}

bool ItemGelijkAan(std::string_view item, std::int32_t waarde) {
  if (Bijgesneden(item).empty()) return false;
  while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
  std::int32_t v = 0;
  if (!VolledigGetal(item, v)) v = 0;
  return v == waarde;
}

bool LeesIw(std::string_view veld, std::int32_t& waarde) {
  std::string s = ZonderSpaties(veld);
  if (s.empty()) {
    waarde = 0;
    return true;
  }
  return VolledigGetal(std::string_view(s), waarde);
}

bool LeesFwd(std::string_view veld, int d, double& waarde) { return LeesReeel(veld, d, waarde); }
bool LeesFwd(std::string_view veld, int d, float& waarde) { return LeesReeel(veld, d, waarde); }

}  // namespace platform
