#pragma once
// Number text for all files and the console: "." as decimal separator and no
// locale involvement anywhere.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// A value handed to one of the formatters: an integer, a real (a single
// widens exactly) or a text.
struct OpmaakWaarde {
  std::variant<std::int64_t, double, std::string_view> w;
  template <std::integral T>
  OpmaakWaarde(T v) : w(static_cast<std::int64_t>(v)) {}
  template <std::floating_point T>
  OpmaakWaarde(T v) : w(static_cast<double>(v)) {}
  OpmaakWaarde(std::string_view v) : w(v) {}
  OpmaakWaarde(const char* v) : w(std::string_view(v)) {}
  OpmaakWaarde(const std::string& v) : w(std::string_view(v)) {}
};

// A value with a fixed number of decimals: the exact binary value rounded to
// nearest, ties away from zero; a result of zero carries no minus sign.
std::string VastGetal(double waarde, int decimalen);

// Format strings of the traffic core: "%d", "%Nd", "%N.MF", "%Ns", "%%", the
// letters in either case and an optional "-" for left alignment. Fields are
// right-aligned and never truncated.
std::string Formatteer(std::string_view formaat, std::initializer_list<OpmaakWaarde> waarden);

// Edit descriptors of the industrial core, with or without the outer
// parentheses: Iw[.m], Fw.d, A, Aw, X, nX, Tc, TLn, TRn, '/', quoted
// literals, repeat counts and groups. A value too wide for its field fills it
// with asterisks; output ends at the first data descriptor without a value;
// when the format is used up with values left it starts a new record at the
// last top-level group. Records are separated by '\n'.
std::string FortranOpmaak(std::string_view formaat, std::initializer_list<OpmaakWaarde> waarden);
// The same for values gathered at run time.
std::string FortranOpmaak(std::string_view formaat, std::span<const OpmaakWaarde> waarden);

// The finite value prints in an Fw.d field (w = breedte, d = decimalen) as
// FortranOpmaak writes it: rounded to its decimals, not as asterisks.
bool PastInFVeld(double waarde, int breedte, int decimalen);

// An Fw.d edit descriptor: w columns, d decimals.
struct Fveld {
  int breedte;
  int decimalen;
};

inline bool PastInFVeld(double waarde, Fveld veld) { return PastInFVeld(waarde, veld.breedte, veld.decimalen); }

// A format of FortranOpmaak read once, for rows that are written many times:
// each use writes exactly what FortranOpmaak writes with the same text. Only
// read after construction, so one object may serve every thread.
class FortranFormaat {
 public:
  explicit FortranFormaat(std::string_view formaat);
  std::string operator()(std::initializer_list<OpmaakWaarde> waarden) const;
  std::string operator()(std::span<const OpmaakWaarde> waarden) const;

 private:
  struct Descriptoren;
  std::shared_ptr<const Descriptoren> lijst_;
};

// The text with A to Z as a to z; other bytes as they are, whatever the
// locale.
std::string KleineLetters(std::string tekst);

}  // namespace platform
