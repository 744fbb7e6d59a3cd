#include "platform/opmaak.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// Whether |x| lies exactly halfway between two multiples of 10^-d. A binary
// fraction whose lowest set bit is 2^-k has exactly k decimals, the last a 5;
// it is a tie at d decimals exactly when k == d + 1.
bool IsHalverweg(double x, int d) {
  if (x == 0 || !std::isfinite(x)) return false;
  int exp = 0;
  double m = std::frexp(std::fabs(x), &exp);
  auto mantisse = static_cast<std::uint64_t>(std::ldexp(m, 53));
  int laagste = exp - 53 + std::countr_zero(mantisse);
  return laagste < 0 && -laagste == d + 1;
}

std::string ToCharsVast(double x, int d) {
  // The integer digits of any double, a sign and a point fit in 400; a
  // buffer on the stack serves the usual decimals.
  constexpr std::size_t kVast = 400, kKort = kVast + 64;
  const std::size_t n = kVast + static_cast<std::size_t>(std::max(d, 0));
  char kort[kKort];
  std::string lang;
  char* buf = kort;
  if (n > kKort) {
    lang.resize(n);
    buf = lang.data();
  }
  auto r = std::to_chars(buf, buf + n, x, std::chars_format::fixed, d);
  return std::string(buf, r.ptr);
}

// Adds one unit in the last place to a decimal text of digits and a point.
void VerhoogLaatsteCijfer(std::string& s) {
  std::size_t begin = (!s.empty() && s[0] == '-') ? 1 : 0;
  for (std::size_t i = s.size(); i-- > begin;) {
    if (s[i] == '.') continue;
    if (s[i] != '9') {
      ++s[i];
      return;
    }
    s[i] = '0';
  }
  s.insert(begin, 1, '1');
}

void ZonderMinNul(std::string& s) {
  if (!s.empty() && s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
}

std::string Uitgelijnd(std::string s, int breedte, bool links) {
  if (breedte <= 0 || static_cast<int>(s.size()) >= breedte) return s;
  const std::size_t vul = static_cast<std::size_t>(breedte) - s.size();
  if (links)
    s.append(vul, ' ');
  else
    s.insert(0, vul, ' ');
  return s;
}

template <typename T>
const T& WaardeAls(const OpmaakWaarde& w, char descriptor) {
  if (const T* p = std::get_if<T>(&w.w)) return *p;
  throw std::invalid_argument(std::string("opmaak: waarde past niet bij ") + descriptor);
}

// Powers of ten up to the most decimals of the integer route.
constexpr std::uint64_t kMachtTien[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
constexpr int kMaxSnelDecimalen = 9;
// From 2^93 on the integer route would overflow; to_chars writes those.
constexpr int kMaxSnelExponent = 40;

// The route of VastGetal for the usual fields, in integer arithmetic: the
// double is m * 2^e exactly, so the value times 10^d is m * 10^d * 2^e, whose
// integer part and remainder give the rounding (a remainder of exactly half
// rounds away from zero). False when the value or the decimals fall outside
// that route.
bool VastGetalExact(double x, int d, std::string& uit) {
  if (d < 0 || d > kMaxSnelDecimalen || !std::isfinite(x)) return false;
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto exp = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t breuk = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = exp == 0 ? breuk : breuk | (std::uint64_t{1} << 52);
  const int e = exp == 0 ? -1074 : exp - 1075;
  if (e > kMaxSnelExponent) return false;
  using u128 = unsigned __int128;
  const u128 p = static_cast<u128>(m) * kMachtTien[d];  // below 2^83
  u128 q = 0;
  if (e >= 0) {
    q = p << e;
  } else if (-e < 84) {  // from 2^-84 on, p * 2^e lies below one half
    q = p >> -e;
    const u128 rest = p & ((u128{1} << -e) - 1);
    if (rest >= (u128{1} << (-e - 1))) ++q;
  }
  // The digits from the last, at least one before the point.
  char cijfers[48];
  int n = 0;
  for (; q > UINT64_MAX; q /= 10) cijfers[n++] = static_cast<char>('0' + static_cast<int>(q % 10));
  for (auto r = static_cast<std::uint64_t>(q); r > 0 || n <= d; r /= 10)
    cijfers[n++] = static_cast<char>('0' + static_cast<int>(r % 10));
  uit.clear();
  const bool nul = std::all_of(cijfers, cijfers + n, [](char c) { return c == '0'; });
  if (x < 0 && !nul) uit.push_back('-');
  for (int i = n - 1; i >= 0; --i) {
    uit.push_back(cijfers[i]);
    if (i == d && d > 0) uit.push_back('.');
  }
  return true;
}

}  // namespace

std::string VastGetal(double waarde, int decimalen) {
  if (std::string s; VastGetalExact(waarde, decimalen, s)) return s;
  if (std::isnan(waarde)) return "NaN";
  if (std::isinf(waarde)) return waarde < 0 ? "-Inf" : "Inf";
  std::string s;
  if (IsHalverweg(waarde, decimalen)) {
    s = ToCharsVast(waarde, decimalen + 1);  // exact: it has d + 1 decimals
    s.pop_back();
    if (s.back() == '.') s.pop_back();
    VerhoogLaatsteCijfer(s);
  } else {
    s = ToCharsVast(waarde, decimalen);
  }
  ZonderMinNul(s);
  return s;
}

// ---------------------------------------------------------------------------
// Format strings of the traffic core

namespace {

struct Veldspec {
  bool links = false;
  int breedte = 0;
  int precisie = -1;  // -1: not given
  char type = 0;
};

int LeesGetal(std::string_view f, std::size_t& i) {
  int n = 0;
  while (i < f.size() && f[i] >= '0' && f[i] <= '9') n = n * 10 + (f[i++] - '0');
  return n;
}

// What follows a '%': [-][width][.decimals]type.
Veldspec LeesVeldspec(std::string_view f, std::size_t& i) {
  Veldspec v;
  v.links = i < f.size() && f[i] == '-';
  if (v.links) ++i;
  v.breedte = LeesGetal(f, i);
  if (i < f.size() && f[i] == '.') v.precisie = LeesGetal(f, ++i);
  if (i >= f.size()) throw std::invalid_argument("opmaak: onvolledig formaat");
  v.type = f[i];
  return v;
}

std::string Veldtekst(const Veldspec& v, const OpmaakWaarde& w) {
  switch (v.type) {
    case 'd':
    case 'D':
      return std::to_string(WaardeAls<std::int64_t>(w, 'd'));
    case 'f':
    case 'F':
      return VastGetal(WaardeAls<double>(w, 'f'), v.precisie < 0 ? 2 : v.precisie);
    case 's':
    case 'S': {
      std::string_view t = WaardeAls<std::string_view>(w, 's');
      if (v.precisie >= 0 && static_cast<std::size_t>(v.precisie) < t.size()) t = t.substr(0, static_cast<std::size_t>(v.precisie));
      return std::string(t);
    }
    default:
      throw std::invalid_argument(std::string("opmaak: onbekend type ") + v.type);
  }
}

}  // namespace

std::string Formatteer(std::string_view formaat, std::initializer_list<OpmaakWaarde> waarden) {
  std::string uit;
  auto volgende = waarden.begin();
  for (std::size_t i = 0; i < formaat.size(); ++i) {
    if (formaat[i] != '%') {
      uit.push_back(formaat[i]);
    } else if (i + 1 < formaat.size() && formaat[i + 1] == '%') {
      uit.push_back('%');
      ++i;
    } else {
      Veldspec v = LeesVeldspec(formaat, ++i);
      if (volgende == waarden.end()) throw std::invalid_argument("opmaak: te weinig waarden");
      uit += Uitgelijnd(Veldtekst(v, *volgende++), v.breedte, v.links);
    }
  }
  return uit;
}

// ---------------------------------------------------------------------------
// Fortran edit descriptors

namespace {

struct Descriptor {
  char soort = 0;  // 'I', 'F', 'A', 'X', 'T' (to column), 'L' (TL), 'R' (TR), '/', '\'' (literal), '(' (group)
  int herhaling = 1;
  int breedte = -1;  // -1: no width given
  int decimalen = -1;
  std::string tekst;
  std::vector<Descriptor> groep;
};

class FortranParser {
 public:
  explicit FortranParser(std::string_view f) : f_(f) {}

  std::vector<Descriptor> Lijst() {
    std::vector<Descriptor> lijst;
    while (true) {
      OverslaSpaties();
      if (pos_ >= f_.size() || f_[pos_] == ')') return lijst;
      if (f_[pos_] == ',') {
        ++pos_;
        continue;
      }
      lijst.push_back(Een());
    }
  }

 private:
  void OverslaSpaties() {
    while (pos_ < f_.size() && f_[pos_] == ' ') ++pos_;
  }
  bool IsCijfer() const { return pos_ < f_.size() && f_[pos_] >= '0' && f_[pos_] <= '9'; }
  int Getal() { return LeesGetal(f_, pos_); }
  [[noreturn]] void Fout() const {
    throw std::invalid_argument("opmaak: ongeldig Fortran-formaat " + std::string(f_));
  }
  char Letter() {
    if (pos_ >= f_.size()) Fout();
    char c = f_[pos_++];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }

  Descriptor Een() {
    Descriptor d;
    if (f_[pos_] == '\'' || f_[pos_] == '"') return Literal();
    if (IsCijfer()) d.herhaling = Getal();
    OverslaSpaties();
    char c = Letter();
    switch (c) {
      case '(':
        d.soort = '(';
        d.groep = Lijst();
        if (pos_ >= f_.size()) Fout();
        ++pos_;
        return d;
      case '/':
        d.soort = '/';
        return d;
      case 'X':
        d.soort = 'X';
        d.breedte = d.herhaling;
        d.herhaling = 1;
        return d;
      case 'T':
        d.soort = 'T';
        if (pos_ < f_.size() && (f_[pos_] == 'L' || f_[pos_] == 'l' || f_[pos_] == 'R' || f_[pos_] == 'r'))
          d.soort = Letter() == 'L' ? 'L' : 'R';
        if (!IsCijfer()) Fout();
        d.breedte = Getal();
        return d;
      case 'I':
      case 'F':
      case 'A':
        d.soort = c;
        if (IsCijfer()) d.breedte = Getal();
        if (pos_ < f_.size() && f_[pos_] == '.') {
          ++pos_;
          d.decimalen = Getal();
        }
        if ((c == 'I' || c == 'F') && d.breedte < 0) Fout();
        if (c == 'F' && d.decimalen < 0) Fout();
        return d;
      default:
        Fout();
    }
  }

  Descriptor Literal() {
    Descriptor d;
    d.soort = '\'';
    char aanhaling = f_[pos_++];
    while (pos_ < f_.size()) {
      char c = f_[pos_++];
      if (c == aanhaling) {
        if (pos_ < f_.size() && f_[pos_] == aanhaling) {
          d.tekst.push_back(c);
          ++pos_;
          continue;
        }
        return d;
      }
      d.tekst.push_back(c);
    }
    Fout();
  }

  std::string_view f_;
  std::size_t pos_ = 0;
};

std::string Sterretjes(int breedte) { return std::string(static_cast<std::size_t>(std::max(breedte, 0)), '*'); }

std::string FortranInteger(std::int64_t v, int breedte, int minimum) {
  std::uint64_t grootte = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  std::string cijfers = std::to_string(grootte);
  if (minimum > 0 && static_cast<int>(cijfers.size()) < minimum) cijfers.insert(0, static_cast<std::size_t>(minimum) - cijfers.size(), '0');
  if (minimum == 0 && v == 0) cijfers.clear();  // Iw.0 prints zero as blanks
  std::string s = (v < 0 ? "-" : "") + cijfers;
  if (breedte == 0) return s;
  if (static_cast<int>(s.size()) > breedte) return Sterretjes(breedte);
  return Uitgelijnd(s, breedte, false);
}

// An infinity or not-a-number prints as its text ("Inf", "-Inf", "NaN"),
// right-aligned as a number; like a number it fills a field too narrow for
// it with asterisks.
std::string FortranReeel(double v, int breedte, int decimalen) {
  std::string s = VastGetal(v, decimalen);
  if (decimalen == 0 && std::isfinite(v)) s += '.';
  if (breedte == 0) return s;
  if (static_cast<int>(s.size()) > breedte) {
    // The zero before the point is optional and goes first.
    std::size_t nul = (s[0] == '-') ? 1 : 0;
    if (s.compare(nul, 2, "0.") == 0) s.erase(nul, 1);
  }
  if (static_cast<int>(s.size()) > breedte) return Sterretjes(breedte);
  return Uitgelijnd(s, breedte, false);
}

}  // namespace

bool PastInFVeld(double waarde, int breedte, int decimalen) {
  if (!std::isfinite(waarde)) return false;
  // A value below 10^(w - d - 3) fits whatever its rounding: sign, the
  // integer digits with one to spare, the point and the decimals. Readers
  // ask this of every number they read, so most answers come from here.
  const int ruimte = breedte - decimalen - 3;
  if (ruimte >= 0 && ruimte < static_cast<int>(std::size(kMachtTien)) &&
      std::fabs(waarde) < static_cast<double>(kMachtTien[ruimte]))
    return true;
  return FortranReeel(waarde, breedte, decimalen).find('*') == std::string::npos;
}

namespace {

std::string FortranTekst(std::string_view t, int breedte) {
  if (breedte < 0) return std::string(t);
  auto w = static_cast<std::size_t>(breedte);
  if (t.size() >= w) return std::string(t.substr(0, w));
  return std::string(w - t.size(), ' ') + std::string(t);
}

class FortranSchrijver {
 public:
  FortranSchrijver(const OpmaakWaarde* begin, const OpmaakWaarde* eind) : volgende_(begin), eind_(eind) {}

  // Returns false when a data descriptor found no value left.
  bool Voer(const std::vector<Descriptor>& lijst) {
    for (const Descriptor& d : lijst)
      for (int h = 0; h < d.herhaling; ++h)
        if (!VoerEen(d)) return false;
    return true;
  }

  bool WaardenOver() const { return volgende_ != eind_; }
  void NieuwRecord() {
    uit_ += regel_;
    uit_ += '\n';
    regel_.clear();
    pos_ = 0;
  }
  std::string Resultaat() { return uit_.empty() ? std::move(regel_) : uit_ + regel_; }

 private:
  void Plaats(const std::string& s) {
    if (pos_ == regel_.size()) {  // the usual case: the record grows
      regel_ += s;
      pos_ += s.size();
      return;
    }
    if (regel_.size() < pos_ + s.size()) regel_.resize(pos_ + s.size(), ' ');
    regel_.replace(pos_, s.size(), s);
    pos_ += s.size();
  }

  bool VoerEen(const Descriptor& d) {
    switch (d.soort) {
      case '(':
        return Voer(d.groep);
      case '/':
        NieuwRecord();
        return true;
      case 'X':
      case 'R':
        pos_ += static_cast<std::size_t>(d.breedte);
        return true;
      case 'T':
        pos_ = static_cast<std::size_t>(std::max(d.breedte - 1, 0));
        return true;
      case 'L':
        pos_ -= std::min(pos_, static_cast<std::size_t>(d.breedte));
        return true;
      case '\'':
        Plaats(d.tekst);
        return true;
      default:
        break;
    }
    if (volgende_ == eind_) return false;
    const OpmaakWaarde& w = *volgende_++;
    if (d.soort == 'I') Plaats(FortranInteger(WaardeAls<std::int64_t>(w, 'I'), d.breedte, d.decimalen));
    else if (d.soort == 'F') Plaats(FortranReeel(WaardeAls<double>(w, 'F'), d.breedte, d.decimalen));
    else Plaats(FortranTekst(WaardeAls<std::string_view>(w, 'A'), d.breedte));
    return true;
  }

  const OpmaakWaarde* volgende_;
  const OpmaakWaarde* eind_;
  std::string uit_, regel_;
  std::size_t pos_ = 0;
};

bool HeeftDataDescriptor(const std::vector<Descriptor>& lijst) {
  return std::any_of(lijst.begin(), lijst.end(), [](const Descriptor& d) {
    return d.soort == 'I' || d.soort == 'F' || d.soort == 'A' || (d.soort == '(' && HeeftDataDescriptor(d.groep));
  });
}

}  // namespace

// The descriptors of a format and those that a record after the first
// starts from (format reversion: from the last top-level group).
struct FortranFormaat::Descriptoren {
  std::vector<Descriptor> lijst;
  std::vector<Descriptor> herhaal;
  bool data = false;
};

FortranFormaat::FortranFormaat(std::string_view formaat) {
  std::string_view f = formaat;
  while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
  while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
  if (f.size() >= 2 && f.front() == '(' && f.back() == ')') f = f.substr(1, f.size() - 2);
  auto d = std::make_shared<Descriptoren>();
  d->lijst = FortranParser(f).Lijst();
  d->data = HeeftDataDescriptor(d->lijst);
  auto groep = std::find_if(d->lijst.rbegin(), d->lijst.rend(), [](const Descriptor& e) { return e.soort == '('; });
  d->herhaal = groep == d->lijst.rend() ? d->lijst : std::vector<Descriptor>(groep.base() - 1, d->lijst.end());
  lijst_ = std::move(d);
}

std::string FortranFormaat::operator()(std::initializer_list<OpmaakWaarde> waarden) const {
  return (*this)(std::span<const OpmaakWaarde>(waarden.begin(), waarden.size()));
}

std::string FortranFormaat::operator()(std::span<const OpmaakWaarde> waarden) const {
  FortranSchrijver schrijver(waarden.data(), waarden.data() + waarden.size());
  if (!schrijver.Voer(lijst_->lijst) || !schrijver.WaardenOver()) return schrijver.Resultaat();
  if (!lijst_->data) throw std::invalid_argument("opmaak: waarden zonder descriptor");
  while (schrijver.WaardenOver()) {
    schrijver.NieuwRecord();
    if (!schrijver.Voer(lijst_->herhaal)) break;
  }
  return schrijver.Resultaat();
}

std::string FortranOpmaak(std::string_view formaat, std::initializer_list<OpmaakWaarde> waarden) {
  return FortranFormaat(formaat)(waarden);
}

std::string FortranOpmaak(std::string_view formaat, std::span<const OpmaakWaarde> waarden) {
  return FortranFormaat(formaat)(waarden);
}

std::string KleineLetters(std::string tekst) {
  for (char& c : tekst)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return tekst;
}

}  // namespace platform
