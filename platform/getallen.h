#pragma once
// Reading numbers from text, never through the C locale: a point is the only
// decimal separator.
#include <cstdint>
#include <string_view>

namespace platform {

// The text without leading and trailing characters up to and including blank.
std::string_view Bijgesneden(std::string_view tekst);

// Comma-separated items of the traffic input file.
// The item trimmed; empty or no decimal integer (32 bits) gives 0.
std::int32_t ItemAlsInteger(std::string_view item);
// The item trimmed; empty or no real number with "." as separator gives 0.
double ItemAlsFloat(std::string_view item);
// False for an item that is a real number too large for single precision
// (it would become an infinity there); an empty item, one that is no number
// and one too small (it reads as 0) pass.
bool ItemPastInSingle(std::string_view item);
// A flag item: false when empty after trimming, else the untrimmed item read
// as an integer (leading blanks allowed, trailing not; 0 when it fails)
// compared with waarde.
bool ItemGelijkAan(std::string_view item, std::int32_t waarde);

// Fixed-column fields of the industrial input file. Blanks anywhere in the
// field are ignored and an all-blank field reads as 0. Return false on a
// read error (not a number, NaN or infinity, overflow).
bool LeesIw(std::string_view veld, std::int32_t& waarde);
// Fw.d: without a decimal point in the field the last d digits of the
// mantissa are decimals; an exponent (E, D or a signed number) is allowed.
bool LeesFwd(std::string_view veld, int d, double& waarde);
bool LeesFwd(std::string_view veld, int d, float& waarde);

}  // namespace platform
