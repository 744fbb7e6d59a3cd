#include <algorithm>
#include <iterator>

#include "industrial/model/messages/process_err.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/leeshulp.h"

namespace {

constexpr std::int32_t kHoogsteSoort = 2;
constexpr int kMeldHoogteNietAfdrukbaar = 2849;

// Column 96: "1" to "9" is the receiver's own reflection setting, anything
// else leaves it to the run's (-1).
std::int32_t Reflectie(char c) { return c >= '1' && c <= '9' ? c - '0' : -1; }

// The heights above 0 move to the front of hgt; ipos(k) tells where input
// height k went, and nhgt is the last k that was given.
void ZetHoogten(industrie::Waarnp& w, const float (&hoogten)[10]) {
  std::int32_t m = 0;
  for (int k = 1; k <= 10; ++k) {
    if (hoogten[k - 1] <= 0.0f) continue;
    w.hgt[++m] = hoogten[k - 1];
    w.ipos[k] = m;
    w.nhgt = k;
  }
}

// Every height that ZetHoogten keeps prints in its field of ".WNH".
bool HoogtenAfdrukbaar(const float (&hoogten)[10]) {
  return std::all_of(std::begin(hoogten), std::end(hoogten), [](float h) {
    return h <= 0.0f || industrie::Afdrukbaar(h, industrie::kVeldWaarneemhoogte);
  });
}

}  // namespace

// WAARNEEMPUNTEN: a receiver point with up to ten heights.
void leesw() {
  using namespace gkn_wri_mod;
  constexpr std::int32_t kBlokcode = 23;
  const Tekst<10> kenmerk = industrie::NeemKenmerk();
  const bool actief = industrie::IsActief();
  industrie::Veldlezer v(record.sv());
  const std::int32_t knoop = v.I(1, 6);
  const std::int32_t soort = v.I(7, 4);
  float hoogten[10];
  for (int k = 0; k < 10; ++k) hoogten[k] = v.F(33 + 6 * k, 6);
  const std::int32_t vlag = v.I(97, 4);
  if (industrie::Leesfout(v)) return;
  if (!HoogtenAfdrukbaar(hoogten)) {
    process_err(1, kMeldHoogteNietAfdrukbaar, icc);
    return;
  }
  if (!industrie::EnkeleKnoop(knoop, 2901, 2902)) return;
  if (industrie::Vol(ntalw, ntwnp, kBlokcode)) return;
  industrie::MeldKenmerkMist(kenmerk);
  ++ntalw;
  Waarnp& w = wnp[ntalw];
  w = Waarnp{};
  w.knp = knoop;
  w.naam = v.Tekst(13, 20);
  ZetHoogten(w, hoogten);
  w.isoort = std::clamp(soort, 0, kHoogsteSoort);
  w.irfl_w = Reflectie(v.Tekst(96, 1).front());
  w.lvlag = vlag > 0;
  lwnp[ntalw] = actief;
  w.kenmerk = kenmerk;
}
