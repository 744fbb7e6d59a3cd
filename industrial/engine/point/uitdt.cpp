/*
 * Each call writes one block of the listing from the state that nivpt has just left in wpi, ovd,
 * the source tables and the level sums. A mode is therefore valid only at its own step: the point
 * header first, then per source the paths with their period contributions, the source total, and
 * at the end the point's levels. Values become six-character cells, cells become rows, and the
 * rows go to lu_uit.
 */
#include "industrial/engine/point/uitdt.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "industrial/engine/point/lijstregel.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/messages/hoofd.h"
#include "industrial/model/tables/indus_mod.h"
#include "platform/opmaak.h"

namespace {

using namespace gkn_wri_mod;
using indus_mod::ovd;
using indus_mod::wpi;

constexpr int kGevelbron = 2;
constexpr int kDakbron = 3;
constexpr int kRegelsKop = 6;
// Both fillers are six characters wide, like the F6.1 cells of Getal, so a missing band does not
// shift the columns after it.
const std::string kGeenCel = "  geen";
const std::string kLeegCel(6, ' ');
constexpr const char* kPeriode[] = {"", " dagperiode    (1)", " avondperiode  (2)", " nachtperiode  (3)"};
// The reflector line of a path by its kind; districts and built-up areas
// have none.
constexpr const char* kVia[] = {"", " via gebouw nr  ", " via scherm nr  ", " via tank   nr  "};

// A line of free text after the leading blank; without text an empty line.
void Regel(std::string_view tekst) { LijstRegel(tekst); }

// Here the format supplies the leading blank itself, through 1X or a blank in the text; the other
// overload leaves that to LijstRegel.
void Regel(std::string_view formaat, std::initializer_list<platform::OpmaakWaarde> waarden) {
  lu_uit.SchrijfRegel(platform::FortranOpmaak(formaat, waarden));
}

std::string Getal(float v) { return platform::FortranOpmaak("(F6.1)", {v}); }

// One cell: the value, or `geen` when it has none.
std::string Cel(float v, const std::string& geen) { return v <= kGeenWaarde ? geen : Getal(v); }

// Repeats one cell for a term that does not depend on the band, so that it lines up under the
// band-dependent rows.
std::string Negen(const std::string& cel) {
  std::string s;
  for (int j = 1; j <= 9; ++j) s += cel;
  return s;
}

template <class Waarde>
std::string Banden(Waarde waarde, const std::string& geen) {
  std::string s;
  for (int j = 1; j <= 9; ++j) s += Cel(waarde(j), geen);
  return s;
}

// The nine band cells of a row and its total, written whatever its value.
std::string MetTotaal(const industrie::Reeks<float, 1, 10>& rij) {
  return Banden([&](int j) { return rij[j]; }, kGeenCel) + Getal(rij[kTotaal]);
}

void Kop() {
  hoofd();
  Regel("");
  Regel("(1X,A,I8)", {"Waarneempunt              : ", wpi.knp});
  Regel("(1X,A,F8.2)", {"Hoogte (m)                : ", wpi.hgt});
  npreg = kRegelsKop;
}

// nivpt calls this after the transfer and reflection terms of the path are set but before the
// directivity is worked out, which is why ri_ind appears only in Bijdrage.
void Pad(int nsub, int ipad) {
  const auto& b = bronn[wpi.ibron];
  Regel("(1X,A,A)", {"Naam bron                 : ", b.naam.sv()});
  Regel("(1X,A,I20)", {"Puntnummer                : ", wpi.knpb});
  Regel("(1X,A,I20)", {"Deelbron                  : ", nsub});
  Regel("");
  if (ipad == 1) {
    Regel("Rechtstreekse overdracht");
    Regel("");
  } else {
    Regel("(1X,A,I3)", {"Reflectie  pad nr", ipad});
    const auto& p = indus_mod::padi[ipad];
    // The range test also guards the index into kVia, which has no text beyond kind 3.
    if (p.isoort >= 1 && p.isoort <= 3) Regel("(1X,A,I6)", {kVia[p.isoort], p.iobj});
  }
  Regel("(1X,A,F8.2,A)", {"Afstand waarneempunt (m)  : ", wpi.dhor, " (horizontaal)"});
  Regel("(1X,A,F8.2,A)", {"idem                      : ", wpi.dwerk, " (werkelijk)"});
  Regel("");
  Regel("Overdrachtstermen");
  Regel("  DGEO    " + Negen(Getal(ovd.dgeo)));
  Regel("  DLUCHT  " + Banden([](int j) { return ovd.dlucht[j]; }, kGeenCel));
  // The reflection loss as a positive number.
  Regel("  DREFL   " +
        Banden([](int j) { return ovd.drefl[j] <= kGeenWaarde ? kGeenWaarde : -ovd.drefl[j]; }, kGeenCel));
  Regel("  DSCH    " + Banden([](int j) { return ovd.dsch[j]; }, kGeenCel));
  Regel("  DVEG    " + Banden([](int j) { return ovd.dveg[j]; }, kGeenCel));
  Regel("  DTER    " + Banden([](int j) { return ovd.dter[j]; }, kGeenCel));
  Regel("  DBOD    " + Banden([](int j) { return ovd.dbod[j]; }, kGeenCel));
  // The attenuation per band. drefl is stored as a negative gain, so subtracting it adds the loss:
  // dgeo 50, dlucht 3, dsch 5, dbod -2, drefl -1 and the rest 0 give 48 + 9 = 57. A band without
  // reflection shows as missing.
  Regel("Totaal    " + Banden(
                           [](int j) {
                             if (ovd.drefl[j] <= kGeenWaarde) return kGeenWaarde;
                             return std::max(kGeenWaarde, ovd.dveg[j] + ovd.dter[j] + (ovd.dgeo + ovd.dbod[j]) +
                                                        (ovd.dlucht[j] + ovd.dsch[j] - ovd.drefl[j]));
                           },
                           kGeenCel));
  Regel("");
  const auto& lw = dlbron[wpi.idlb].spec;
  Regel("Emissie   " + Banden([&](int j) { return lw[j]; }, kLeegCel));
}

// ovd.lband and ovd.ltot hold one period at a time, so this must run before TelOp moves on to the
// next. TelOp runs in both passes, with and without the source measure, so a path can be listed
// twice.
void Bijdrage(int iper) {
  Regel("");
  Regel("Bijdrage(n)");
  Regel(kPeriode[iper]);
  Regel("verzwakking:");
  Regel("  overdr. " + Negen(kGeenCel));
  Regel("  meteo   " + Negen(Getal(ovd.cmeteo)));
  const int soort = bronn[wpi.ibron].itype;
  if (soort == kGevelbron || soort == kDakbron) Regel("  ri.ind. " + Negen(Getal(ovd.ri_ind)));
  Regel("  b.duur  " + Negen(Getal(ovd.bduur[iper])));
  Regel("Bijdrage  " + Banden([](int j) { return ovd.lband[j]; }, kGeenCel) + Cel(ovd.ltot, kGeenCel));
}

// BronNiveaus has already turned S into levels. It leaves 0 where no energy arrived, so such a
// band prints as 0.0 and not as geen.
void Bron(const Bronsom& S) {
  Regel("");
  Regel("Totale bijdrage van bron " + bronn[wpi.ibron].naam.str());
  for (int p = 1; p <= 3; ++p) {
    if (!var.isw[p]) continue;
    Regel(std::string(" -") + kPeriode[p]);
    Regel("Bijdrage  " + MetTotaal(S[p]));
  }
}

void Niveau() {
  hoofd();
  Regel("");
  Regel("");
  Regel("(A,I6,A,F6.2,A)", {" Niveau in waarneempunt", wpi.knp, "  met hoogte", wpi.hgt, " m"});
  for (int p = 1; p <= 3; ++p) {
    if (!var.isw[p]) continue;
    Regel(kPeriode[p]);
    // Row 3 + p is Rij(2, p), the group with the source measure: the night period, p = 3, reads
    // row 6. SomNiveaus must have converted the energies to levels first.
    Regel("Totaal    " + MetTotaal(indus_mod::ssniv[3 + p]));
  }
}

// Every source but the later ones generated from one mobile source.
bool Getoond() {
  const auto& b = bronn[wpi.ibron];
  return !b.lmob || wpi.ibron == b.nr1;
}

}  // namespace

// The point header and the final levels skip the Getoond test because they belong to the receiver;
// at the header, nivpt has not yet set wpi.ibron for this point.
void uitdt(int mode, int nsub, int iper, int ipad, const Bronsom& S) {
  switch (mode) {
    case kDetailPunt:
      return Kop();
    case kDetailPad:
      if (Getoond()) Pad(nsub, ipad);
      return;
    case kDetailBijdrage:
      if (Getoond()) Bijdrage(iper);
      return;
    case kDetailBron:
      if (Getoond()) Bron(S);
      return;
    case kDetailNiveau:
      return Niveau();
    default:
      return;
  }
}
