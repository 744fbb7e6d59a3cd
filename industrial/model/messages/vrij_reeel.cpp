#include "industrial/model/messages/vrij_reeel.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/opmaak.h"

namespace {

struct Vorm {
  int breedte;
  int cijfers;
  int exponentCijfers;
};

constexpr Vorm enkel{15, 7, 2};
constexpr Vorm dubbel{24, 15, 3};

std::string RechtsUitgelijnd(const std::string& tekst, int breedte) {
  int tekort = breedte - static_cast<int>(tekst.size());
  return tekort > 0 ? std::string(static_cast<std::size_t>(tekort), ' ') + tekst : tekst;
}

// Mantissa with one digit before the point and `cijfers` after it, then
// "E", the sign and the exponent in a fixed number of digits.
std::string MetExponent(double waarde, const Vorm& v) {
  char buffer[64];
  auto [einde, fout] =
      std::to_chars(buffer, buffer + sizeof buffer, waarde, std::chars_format::scientific, v.cijfers);
  std::string tekst(buffer, einde);
  std::size_t e = tekst.find('e');
  int exponent = std::atoi(tekst.c_str() + e + 1);
  std::string cijfers = std::to_string(std::abs(exponent));
  cijfers.insert(0, static_cast<std::size_t>(std::max(0, v.exponentCijfers - static_cast<int>(cijfers.size()))), '0');
  return tekst.substr(0, e) + "E" + (exponent < 0 ? "-" : "+") + cijfers;
}

// The decimal exponent k with 10^(k-1) <= |waarde| < 10^k after rounding to
// the significant digits of the form.
int Grootte(double waarde, const Vorm& v) {
  char buffer[64];
  auto [einde, fout] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(waarde),
                                     std::chars_format::scientific, v.cijfers - 1);
  std::string tekst(buffer, einde);
  return std::atoi(tekst.c_str() + tekst.find('e') + 1) + 1;
}

std::string Vrij(double waarde, const Vorm& v) {
  int staart = v.exponentCijfers + 2;
  if (waarde != 0.0) {
    int k = Grootte(waarde, v);
    if (k >= 0 && k <= v.cijfers) {
      std::string tekst = platform::VastGetal(waarde, v.cijfers - k);
      if (k == v.cijfers) tekst += '.';
      return RechtsUitgelijnd(tekst, v.breedte - staart) + std::string(static_cast<std::size_t>(staart), ' ');
    }
  }
  return RechtsUitgelijnd(MetExponent(waarde, v), v.breedte);
}

}  // namespace

std::string vrij_reeel(float waarde) { return Vrij(static_cast<double>(waarde), enkel); }
std::string vrij_reeel(double waarde) { return Vrij(waarde, dubbel); }
