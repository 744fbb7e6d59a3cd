// The echo tables of sources, macro sources, operating states and receivers.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/prep/echo/echo.h"
#include "industrial/prep/echo/echo_tabel.h"
#include "platform/afronding.h"

namespace {

using namespace gkn_wri_mod;
using namespace echotabel;

// Sources per group: each group has its own source-point and power tables.
constexpr std::size_t kGroep = 10;
// Building numbers are shown up to this value.
constexpr std::int32_t kHoogsteGebouw = 99999;
// Band powers at or below this count for nothing in the total.
constexpr float kOnhoorbaar = -99.0f;
// ln 10, as the total power takes it.
constexpr float kLn10 = 2.3025851f;
// Receiver kinds: on a facade, free; row points are not listed.
constexpr std::int32_t kGevel = 0;
constexpr std::int32_t kVrij = 1;
// The facade object of a facade receiver.
constexpr std::int32_t kGebouw = 1;
constexpr std::int32_t kBebouwing = 2;
constexpr std::int32_t kWijk = 3;

// The receiver kind label by wnp.isoort.
constexpr std::array<std::string_view, 2> wp_type = {"gevel ", " vrij "};

// ---- sources ----

const Tabelkop& Bronpuntkop() {
  static const Tabelkop kop{
      "Bronpunten",
      79,
      {" nummer  punt  n  a  a  m     kenmerk    bedrijfsduur [%] type  ge- bodem   hgt",
       "          nr                   Zondal                          bouw   tpv   tov",
       "         bron                            dag  avond  nacht  *)   nr  bron    mv"}};
  return kop;
}

Tabelkop Bronsterktekop() {
  return {"Bronsterkten",
          79,
          {iwng == 0 ? "  volg   sector  bronsterkte in dB(A) per octaafband  (middenfreq. in [Hz])"
                     : "  volg   sector  bronsterkte in dB    per octaafband  (middenfreq. in [Hz])",
           "   nr    ri  hk  31,5    63   125   250   500  1000  2000  4000  8000   tot."},
          true,
          Paginabegin::TweeLegeRegels};
}

std::string Gebouwtekst(std::int32_t igeb) {
  return igeb > 0 ? Opmaaktekst("(I5)", std::min(igeb, kHoogsteGebouw), 5) : "  nvt";
}

void Bronpunten(std::span<const std::int32_t> groep) {
  Echotabel t(Bronpuntkop());
  for (const std::int32_t j : groep) {
    const Bron_gg1& b = bronn[j];
    const float dag = b.fper[1] * 100.0f, avond = b.fper[2] * 100.0f, nacht = b.fper[3] * 100.0f;
    t.VolgendeRij("(1X,I6,1X,I6,1X,A,1X,A,3F7.2,1X,I2,1X,A,1X,A,F6.2)",
                  {j, b.knp, b.naam.sv().substr(0, 15), b.kenmerk.sv().substr(3), dag, avond, nacht, b.itype,
                   Gebouwtekst(b.igeb), b.ibodem != 0 ? "  abs" : " refl", b.hbron});
  }
}

void Voetnoot() {
  Streep(79);
  Tekstregel(" *)  0/5 - vrijstralend. Bron wel (0), cq niet naar gevel (5)");
  Tekstregel("     1   - bron is gebouw");
  Tekstregel("     2/3 - stralende gevel (2), cq stralend dak (3)");
  Tekstregel("     6   - afstralende tank/silo");
}

std::string Bandtekst(float lw) { return lw > kGeenWaarde ? Opmaaktekst("(F6.1)", lw, 6) : std::string(6, ' '); }

}  // namespace

// The total power of a sub-source over its audible bands, in single
// precision; 0 when no band counts.
float Totaalvermogen(const industrie::Spectrum9& lw) {
  float som = 0.0f;
  for (int b = 1; b <= 9; ++b)
    if (lw[b] > kOnhoorbaar) som += std::exp(lw[b] * 0.1f * kLn10);
  return som > 0.0f ? 10.0f * std::log10(som) : 0.0f;
}

namespace {

// The separator test is made once per source, before its rows.
void Bronsterkten(std::span<const std::int32_t> groep) {
  Echotabel t(Bronsterktekop());
  for (const std::int32_t j : groep) {
    t.Vooraf();
    const std::string nr = Opmaaktekst("(I6)", j, 6);
    for (std::int32_t l = 1; l <= ntaldb; ++l) {
      const Bron_gg3& d = dlbron[l];
      if (d.ibron != j) continue;
      const auto& s = d.spec;
      t.Rij("(1X,A,1X,2I4,9A,F7.1)",
            {nr, platform::RondVanNulAf(d.ri), platform::KapAf(d.hk), Bandtekst(s[1]), Bandtekst(s[2]),
             Bandtekst(s[3]), Bandtekst(s[4]), Bandtekst(s[5]), Bandtekst(s[6]), Bandtekst(s[7]), Bandtekst(s[8]),
             Bandtekst(s[9]), Totaalvermogen(s)});
    }
  }
  t.Sluit();
}

// ---- macro sources and operating states ----

// A table of groups (macro sources, operating states) with their member
// sources: per active group, every source of the walk is tested for the
// page and the separator before its code is compared; the first member row
// after the group starts or after a new heading carries the group.
template <class Inloop, class Lid, class Eerste>
void Groepentabel(const Tabelkop& kop, std::int32_t n, const Tabel<bool>& actief, Inloop inloop, Lid lid,
                  Eerste eerste) {
  Echotabel t(kop);
  for (std::int32_t i = 1; i <= n; ++i) {
    if (!actief[i]) continue;
    bool eerste_rij = true;
    for (std::int32_t j = 1; j <= ianbr; ++j) {
      if (!dynar_mod::lbrr[j] || !inloop(j)) continue;
      if (t.Vooraf()) eerste_rij = true;
      if (!lid(i, j)) continue;
      if (eerste_rij)
        eerste(t, i, j);
      else
        t.Rij("(T44,I6,2X,A)", {j, bronn[j].naam.sv()});
      eerste_rij = false;
    }
  }
  t.Sluit();
}

}  // namespace

void echo_br() {
  std::vector<std::int32_t> actief;
  for (std::int32_t j = 1; j <= ianbr; ++j)
    if (dynar_mod::lbrr[j]) actief.push_back(j);
  const std::span<const std::int32_t> alle(actief);
  for (std::size_t begin = 0; begin < alle.size(); begin += kGroep) {
    const auto groep = alle.subspan(begin, std::min(kGroep, alle.size() - begin));
    Bronpunten(groep);
    Voetnoot();
    Bronsterkten(groep);
  }
}

void echo_13() {
  const Tabelkop kop{"Macrobronnen",
                     72,
                     {" volg naam macrobron        ken-             bronnen behorende tot macro",
                      "  nr                        merk              nr  naam"}};
  Groepentabel(
      kop, ntalm, lmac, [](std::int32_t) { return true; },
      [](std::int32_t i, std::int32_t j) { return bronn[j].kmac == mac[i].code; },
      [](Echotabel& t, std::int32_t i, std::int32_t j) {
        t.Rij("(1X,I5,1X,A,2X,A,10X,I6,2X,A)", {i, mac[i].naam.sv(), mac[i].code.sv(), j, bronn[j].naam.sv()});
      });
}

// Only the first source generated from each mobile source is listed.
void echo_bt() {
  const Tabelkop kop{"Bedrijfstoestanden",
                     72,
                     {"volg  naam                  ken-   toeslag   bronnen met bedr. toestand",
                      " nr                         merk    [dB]      nr  naam"}};
  Groepentabel(
      kop, ntalbt, lbt, [](std::int32_t j) { return bronn[j].lmob && bronn[j].nr1 == j; },
      [](std::int32_t i, std::int32_t j) { return bronn[j].kbt == btst[i].code; },
      [](Echotabel& t, std::int32_t i, std::int32_t j) {
        const B_toestand& b = btst[i];
        t.Rij("(1X,I5,1X,A,2X,A,2X,F6.1,2X,I6,2X,A)",
              {i, b.naam.sv(), b.code.sv(), b.toeslag, j, bronn[j].naam.sv()});
      });
}

// ---- receivers ----

namespace {

bool Gelijst(std::int32_t i) { return lwnp[i] && (wnp[i].isoort == kGevel || wnp[i].isoort == kVrij); }

// Kind label, and for a facade receiver the facade it stands on: building
// and side, or the built-up area (*) or district (#) in the side column.
std::string Soorttekst(const Waarnp& w) {
  std::string t(20, ' ');
  t.replace(0, 6, wp_type[w.isoort == kGevel ? 0 : 1]);
  if (w.isoort != kGevel) return t;
  const auto plaats = [&t](std::size_t kolom, std::int32_t waarde) {
    t.replace(kolom - 1, 5, Opmaaktekst("(I5)", waarde, 5));
  };
  switch (w.iobjsrt) {
    case kGebouw:
      plaats(8, w.iobj);
      plaats(14, w.izijde);
      break;
    case kBebouwing:
    case kWijk:
      plaats(14, w.iobj);
      t[18] = w.iobjsrt == kBebouwing ? '*' : '#';
      break;
    default:
      break;
  }
  return t;
}

std::string Hoogtetekst(const Waarnp& w) {
  std::string t;
  for (std::int32_t k = 1; k <= std::min(w.nhgt_act, 10); ++k) t += Opmaaktekst("(F6.2)", w.hgt[k], 6);
  t.resize(60, ' ');
  return t;
}

}  // namespace

void echo_wp() {
  Echotabel algemeen({"Waarneempunten - algemene gegevens",
                      79,
                      {"nummer  punt naam                    kenmerk  type  gebouw  gevel aantal",
                       "          nr                          Zondal   wnp     nr     nr   refl."}});
  for (std::int32_t i = 1; i <= ntalw; ++i) {
    if (!Gelijst(i)) continue;
    const Waarnp& w = wnp[i];
    algemeen.VolgendeRij("(I6,I7,1X,A,1X,A,1X,A,I4)",
                         {i, w.knp, w.naam.sv(), w.kenmerk.sv(), Soorttekst(w), w.irfl_w});
  }
  if (algemeen.Begonnen()) {
    algemeen.Sluit();
    Tekstregel("* - gevel meervoudig gebouw");
    Tekstregel("# - gevel woonwijk");
  }

  Echotabel hoogten({"Waarneempunten - maaiveld- en waarneemhoogten",
                     79,
                     {"nummer  punt hoogte            waarneemhoogte(n) tov het maaiveld [m]",
                      "          nr m.veld    1     2     3     4     5     6     7     8     9    10"}});
  for (std::int32_t i = 1; i <= ntalw; ++i) {
    if (!Gelijst(i)) continue;
    const Waarnp& w = wnp[i];
    hoogten.VolgendeRij("(I6,I7,1X,F6.2,A)", {i, w.knp, w.mv, Hoogtetekst(w)});
  }
  hoogten.Sluit();
}
