/*
 * Checks the module's tables part by part, and derives from them the heights, counts and joined
 * outlines that later steps read. Each active part has its nodes tested and marked with a use
 * code, and findings go out through MeldObject or MeldAlgemeen while the checks carry on with the
 * next part. The order matters: the screen count is saved before generate_sch runs, mobile sources
 * are built before sources are examined, and the grids and receiver points are counted before
 * their joint test. The flag lerr[2] holds back chk_rst, chk_wnp and the joining of segments.
 */
#include "industrial/prep/checks/c_dat1.h"

#include <algorithm>
#include <cstdint>

#include "industrial/model/tables/dynar_mod.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/prep/checks/chk_br.h"
#include "industrial/prep/checks/chk_rst.h"
#include "industrial/prep/checks/chk_wnp.h"
#include "industrial/prep/prepare/constr_mobbr.h"
#include "industrial/prep/prepare/generate_sch.h"
#include "industrial/prep/prepare/luchtdemping.h"
#include "industrial/prep/checks/platte_daken.h"
#include "industrial/prep/prepare/schakl_g.h"

namespace {

using namespace gkn_wri_mod;
using namespace dynar_mod;

// Start value for a maximum, low enough that heights below zero still count; it remains when none
// of the part's nodes is defined.
constexpr float kGeenHoogte = -999999.0f;
constexpr std::int32_t kHoogsteSpectrum = 2000;
constexpr int kGeenRaster = 2015;  // not in the message table: reported as unknown

// Node k of object i, a part of kind `soort`: defined, it takes the part's
// use code and true is returned; otherwise the part's message with the
// object and the node.
bool GebruikKnoop(std::int32_t k, Knoopsoort soort, std::int32_t i, const industrie::Tekst<10>& kenmerk) {
  const Knoopgebruik& gebruik = knoopgebruik(soort);
  if (!Gedefinieerd(k)) {
    MeldObject(2, gebruik.melding, kenmerk, i, k);
    return false;
  }
  // Written only after the test above, since k indexes cord. A node shared by several parts keeps
  // the code of the part checked last.
  cord[k].itype = gebruik.code;
  return true;
}

// A spectrum number in range is tested before its flag is read.
void Spectrum(std::int32_t s, int nr, std::int32_t i, const industrie::Tekst<10>& kenmerk) {
  if (s < 0 || s > kHoogsteSpectrum || !ltrc[s]) MeldObject(2, nr, kenmerk, i, s);
}

// The two nodes of every active segment of a table.
template <class T>
void Segmenten(Tabel<T>& tabel, const Tabel<bool>& vlag, std::int32_t n, Knoopsoort soort) {
  for (std::int32_t i = 1; i <= n; ++i) {
    if (!vlag[i]) continue;
    // Both ends are tested even if the first fails, so a segment with two undefined nodes gives
    // two messages.
    for (int e = 1; e <= 2; ++e) GebruikKnoop(tabel[i].knp[e], soort, i, tabel[i].kenmerk);
  }
}

void ControleerKnopen() {
  if (ntalk < 1) MeldAlgemeen(2, 2005);
}

// A ridge needs both nodes or neither: one alone gives message 2213, none sets both to 0. It can
// only raise g.hmax, so the corners must have been handled first: corners up to 4 with a ridge at
// 7 give 7.
void Nok(Gebouwen& g, std::int32_t i) {
  const industrie::Knoop n1 = g.knp[5], n2 = g.knp[6];
  if (n1 > 0 && n2 > 0) {
    for (int e = 5; e <= 6; ++e)
      if (GebruikKnoop(g.knp[e], Knoopsoort::Nok, i, g.kenmerk)) g.hmax = std::max(g.hmax, cord[g.knp[e]].z);
  } else if (n1 > 0 || n2 > 0) {
    MeldObject(2, 2213, g.kenmerk, i);
  } else {
    g.knp[5] = 0;
    g.knp[6] = 0;
  }
}

void ControleerGebouwen() {
  for (std::int32_t i = 1; i <= ntalg; ++i) {
    if (!lgeb[i]) continue;
    industrie::Gebouwen& g = geb[i];
    g.hmax = kGeenHoogte;
    for (int e = 1; e <= 4; ++e)
      if (GebruikKnoop(g.knp[e], Knoopsoort::Gebouw, i, g.kenmerk)) g.hmax = std::max(g.hmax, cord[g.knp[e]].z);
    Nok(g, i);
    for (int k = 1; k <= 4; ++k) Spectrum(g.irfl[k], 2214, i, g.kenmerk);
  }
}

void ControleerTanks() {
  for (std::int32_t i = 1; i <= ntalt; ++i) {
    if (!ltnk[i]) continue;
    GebruikKnoop(tank[i].knp, Knoopsoort::Tank, i, tank[i].kenmerk);
    // Written as a negation so that a NaN diameter is reported too, besides zero and negative
    // ones.
    if (!(tank[i].diam > 0.0f)) MeldObject(2, 2262, tank[i].kenmerk, i, tank[i].knp);
  }
}

// Types 0 to 2 stand; 3 and 5 are computed as a sharp screen, 4 takes no
// part; any other type is an error.
void Schermtype(std::int32_t i) {
  // Types 3 and 5 are overwritten with 0, so the original type can't be read back afterwards. Type
  // 4 clears the active flag, and later loops that test lsch pass the screen by. An unknown type
  // is reported but leaves the screen active and unchanged.
  Schermen& s = sch[i];
  switch (s.itype) {
    case 0:
    case 1:
    case 2:
      return;
    case 3:
    case 5:
      s.itype = 0;
      MeldObject(3, 2317, s.kenmerk, i, 0);
      return;
    case 4:
      lsch[i] = false;
      MeldObject(3, 2316, s.kenmerk, i, 4);
      return;
    default:
      MeldObject(2, 2313, s.kenmerk, i, s.itype);
  }
}

void ControleerSchermen() {
  // Taken before ControleerBodemlijnen calls generate_sch; Schakelen tests this saved count, not
  // ntals.
  ntals_b = ntals;
  for (std::int32_t i = 1; i <= ntals; ++i) {
    if (!lsch[i]) continue;
    industrie::Schermen& s = sch[i];
    s.htop = kGeenHoogte;
    for (int e = 1; e <= 2; ++e) {
      if (!GebruikKnoop(s.knp[e], Knoopsoort::Scherm, i, s.kenmerk)) continue;
      // The top is the highest node height plus the largest of the five hvar values: nodes at 2
      // and 3 with hvar at most 4 give 7.
      for (int v = 1; v <= 5; ++v) s.htop = std::max(s.htop, cord[s.knp[e]].z + s.hvar[v]);
    }
    for (int k = 1; k <= 2; ++k) Spectrum(s.irfl[k], 2312, i, s.kenmerk);
    // Comes last because it may switch the screen off; its nodes and spectra have been checked by
    // then.
    Schermtype(i);
  }
}

void ControleerBodemlijnen() {
  Segmenten(bod, lbod, ntalb, Knoopsoort::Bodemlijn);
  for (std::int32_t i = 1; i <= ntalb; ++i)
    if (lbod[i] && bod[i].itype != 0 && bod[i].itype != 1) MeldObject(2, 2362, bod[i].kenmerk, i, bod[i].itype);
  // Depends on the number of ground lines, not on how many are active.
  if (ntalb > 0) generate_sch();
}

void ControleerWijken() {
  Segmenten(wyk, lwyk, ntalwk, Knoopsoort::Wijk);
  for (std::int32_t i = 1; i <= ntalwk; ++i)
    if (lwyk[i])
      for (int k = 1; k <= 2; ++k) Spectrum(wyk[i].irfl[k], 2512, i, wyk[i].kenmerk);
}

void ControleerBebouwingen() {
  for (std::int32_t i = 1; i <= ntalbb; ++i) {
    if (!lbeb[i]) continue;
    Bebouwing& b = beb[i];
    b.hmax = kGeenHoogte;
    for (int e = 1; e <= 2; ++e)
      if (GebruikKnoop(b.knp[e], Knoopsoort::Bebouwing, i, b.kenmerk)) b.hmax = std::max(b.hmax, cord[b.knp[e]].z);
    for (int k = 1; k <= 2; ++k) Spectrum(b.irfl[k], 2612, i, b.kenmerk);
  }
}

void ControleerKaders() {
  for (std::int32_t i = 1; i <= ntalkd; ++i)
    if (lkad[i])
      for (int e = 1; e <= 4; ++e) GebruikKnoop(kad[i].knp[e], Knoopsoort::Kader, i, kad[i].kenmerk);
}

// The sources that the mobile sources add are examined with the others.
void ControleerBronnen() {
  // Has to precede the ianbr test, as a model may get its sources only from here. When it fails,
  // the node checks, message 2807 and chk_br are all skipped.
  if (ntalmb > 0 && !constr_mobbr()) return;
  if (ianbr < 1) {
    MeldAlgemeen(2, 2807);
    return;
  }
  for (std::int32_t i = 1; i <= ianbr; ++i)
    if (lbrr[i]) GebruikKnoop(bronn[i].knp, Knoopsoort::Bron, i, bronn[i].kenmerk);
  chk_br();
}

// The number of active grids.
std::int32_t ControleerRasters() {
  std::int32_t actief = 0;
  if (ntalrs <= 0) return actief;
  for (std::int32_t i = 1; i <= ntalrs; ++i) {
    if (!lras[i]) continue;
    // Counted before the node test, so an active grid with an undefined node still counts as
    // present.
    ++actief;
    GebruikKnoop(raster[i].knp, Knoopsoort::Raster, i, raster[i].kenmerk);
  }
  if (!lerr[2]) chk_rst();
  return actief;
}

void ControleerWaarneempunten() {
  // Reset on each run; c_dat1 reads the count afterwards to see whether there is anywhere to
  // compute.
  nntw = 0;
  for (std::int32_t i = 1; i <= ntalw; ++i) {
    if (!lwnp[i]) continue;
    ++nntw;
    GebruikKnoop(wnp[i].knp, Knoopsoort::Waarneempunt, i, wnp[i].kenmerk);
  }
  if (ntalw > 0 && !lerr[2]) chk_wnp();
}

void TelSpectra() {
  ntalf = 0;
  // Starts at 1, so number 0 is left out of the count although Spectrum accepts it when its flag
  // is set.
  for (int s = 1; s <= kHoogsteSpectrum; ++s) ntalf += ltrc[s] ? 1 : 0;
}

// The segments of each kind into outlines and lines, each kind only when
// it is present; then the flat roofs.
void Schakelen() {
  if (lerr[2]) return;
  if (ntals_b > 0) schkls_b();
  if (ntalb > 0) schklh();
  if (ntalwk > 0) schklw();
  if (ntalag > 0) schkla();
  if (ntalbb > 0) schklbb();
  if (ntalvg > 0) schklv();
  if (ntaltr > 0) schklt();
  if (ntalbb > 0) platte_daken();
}

}  // namespace

void c_dat1() {
  ControleerKnopen();
  ControleerGebouwen();
  ControleerTanks();
  ControleerSchermen();
  ControleerBodemlijnen();
  Segmenten(veg, lveg, ntalvg, Knoopsoort::Vegetatie);
  Segmenten(fter, lter, ntaltr, Knoopsoort::Terrein);
  ControleerWijken();
  Segmenten(agb, lagb, ntalag, Knoopsoort::Absorptie);
  ControleerBebouwingen();
  ControleerKaders();
  ControleerBronnen();
  const std::int32_t rasters = ControleerRasters();
  ControleerWaarneempunten();
  // One active grid or one active receiver point is enough: 0 grids with 3 points gives no
  // message. Both counts must be complete here.
  if (rasters == 0 && nntw == 0) MeldAlgemeen(2, kGeenRaster);
  TelSpectra();
  Schakelen();
  // Runs even when Schakelen has returned early on lerr[2].
  luchtdemping();
}
