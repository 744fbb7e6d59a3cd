/*
 * Holds the checks and field decoders that the block readers share. They take the current line,
 * its number and the node count from gkn_wri_mod, so a line has to be in `record` first. Failing
 * checks report a numbered message themselves, except WegingKlopt, which leaves that to its
 * caller. Leesfout and Vol return true when something is wrong, the other checks false.
 */
#include "industrial/model/reader/leeshulp.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/messages/process_err.h"

namespace industrie {

namespace {

constexpr std::int32_t kHoogsteReflectie = 2000;
// The A-weighting per octave band 31.5 Hz to 8 kHz, rounded to 0.1 dB.
constexpr float kAWeging[9] = {-39.4f, -26.2f, -16.1f, -8.6f, -3.2f, 0.0f, 1.2f, 1.0f, -1.1f};
constexpr int kSpectrumVeld = 7;
constexpr std::int32_t kAGewogen = 1;
// A band power above this overflows the sums of the levels in single
// precision.
constexpr float kHoogsteVermogen = 250.0f;
constexpr int kMeldVermogenTeHoog = 2843;
constexpr float kGrootsteCorrectie = 100.0f;
constexpr int kMeldNietAfdrukbaar = 2853;

}  // namespace

Tekst<10> NeemKenmerk() {
  using namespace gkn_wri_mod;
  const int van = var.kol_id1;
  // Both columns are inclusive, hence the + 1: columns 91 to 100 would give 10 characters.
  gkn_wri_mod::id_wnh = Veldlezer(record.sv()).Tekst(van, var.kol_id2 - van + 1);
  return gkn_wri_mod::id_wnh;
}

void GeenKenmerk() { gkn_wri_mod::id_wnh = gkn_wri_mod::bl_wnh; }

bool IsActief() { return Veldlezer(gkn_wri_mod::record.sv()).Tekst(gkn_wri_mod::var.kol_uit, 1) != "*"; }

// Fields of 12, 0 and 7 come back as 12, 7, 0 with n = 2, so gaps in the list vanish.
Knooplijst LeesKnooplijst(Veldlezer& velden, int aantal_velden) {
  Knooplijst lijst;
  for (int k = 0; k < aantal_velden; ++k) lijst.knp[static_cast<std::size_t>(k)] = velden.I(1 + 6 * k, 6);
  lijst.n = nrknp(std::span<std::int32_t>(lijst.knp.data(), static_cast<std::size_t>(aantal_velden)));
  return lijst;
}

// Only the upper bound is tested, since nrknp leaves numbers above 0 in the first n places.
bool KnopenInBereik(const Knooplijst& lijst, std::int32_t melding) {
  for (std::int32_t i = 0; i < lijst.n; ++i) {
    const std::int32_t knoop = lijst.knp[static_cast<std::size_t>(i)];
    if (knoop > gkn_wri_mod::ntknp) {
      process_err(2, melding, std::nullopt, knoop);
      return false;
    }
  }
  return true;
}

bool LijnKnopen(const Knooplijst& lijst, std::int32_t te_weinig, std::int32_t buiten) {
  if (lijst.n < 2) {
    process_err(2, te_weinig, std::nullopt, gkn_wri_mod::icc);
    return false;
  }
  return KnopenInBereik(lijst, buiten);
}

bool EnkeleKnoop(std::int32_t knoop, std::int32_t geen, std::int32_t buiten) {
  if (knoop <= 0) {
    process_err(2, geen, std::nullopt, gkn_wri_mod::icc);
    return false;
  }
  if (knoop > gkn_wri_mod::ntknp) {
    process_err(2, buiten, std::nullopt, knoop);
    return false;
  }
  return true;
}

// One call after a group of reads is enough; the values read are to be used only when it returns
// false.
bool Leesfout(const Veldlezer& velden) {
  if (velden.Goed()) return false;
  process_err(1, 1002, std::nullopt, gkn_wri_mod::icc);
  return true;
}

void MeldKenmerkMist(const Tekst<10>& kenmerk) {
  if (kenmerk.IsBlanko()) process_err(3, 2003, gkn_wri_mod::icc);
}

// To be called before the counter is raised: with capacity 5 and 4 entries read there is room,
// with 5 there is not.
bool Vol(std::int32_t gelezen, std::int32_t capaciteit, std::int32_t blokcode) {
  if (gelezen < capaciteit) return false;
  process_err(2, 2001, blokcode, capaciteit);
  return true;
}

bool MerkReflectie(std::int32_t spectrum, std::int32_t melding, std::int32_t entry) {
  if (spectrum < 0 || spectrum > kHoogsteReflectie) {
    process_err(2, melding, entry, spectrum);
    return false;
  }
  gkn_wri_mod::ltrc[spectrum] = true;
  return true;
}

bool LeesSpectrum(const Veldlezer& velden, int kolom, bool a_weging, Spectrum9& spectrum) {
  // Reading changes the reader's state, so the work is done on a copy and the caller's reader
  // stays as it was.
  Veldlezer banden = velden;
  for (int b = 1; b <= 9; ++b) {
    const int van = kolom + kSpectrumVeld * (b - 1);
    if (banden.Leeg(van, kSpectrumVeld)) {
      spectrum[b] = kGeenWaarde;
      continue;
    }
    const float w = banden.F(van, kSpectrumVeld);
    if (Leesfout(banden)) return false;
    if (w > kHoogsteVermogen) {
      process_err(1, kMeldVermogenTeHoog, gkn_wri_mod::icc);
      return false;
    }
    // With weighting, 80 in band 1 becomes 40.6; the limit above was tested on the unweighted
    // value.
    spectrum[b] = a_weging ? w + kAWeging[b - 1] : w;
  }
  return true;
}

bool CorrectieInBereik(float db, std::int32_t melding) {
  // Exactly 100 or -100 passes; a NaN fails the comparison and is reported too.
  if (std::fabs(db) <= kGrootsteCorrectie) return true;
  process_err(1, melding, gkn_wri_mod::icc);
  return false;
}

bool MeldNietAfdrukbaar() {
  process_err(1, kMeldNietAfdrukbaar, gkn_wri_mod::icc);
  return false;
}

bool WegingKlopt(std::int32_t code) {
  // Codes up to 1 fall in class 0, higher ones in class 1. The first call that finds `iwng` at -1
  // fixes the class, so codes 0 and 1 can be mixed but a 2 after them is refused.
  const std::int32_t klasse = code > 1 ? 1 : 0;
  if (gkn_wri_mod::iwng == -1) gkn_wri_mod::iwng = klasse;
  return gkn_wri_mod::iwng == klasse;
}

bool MetAWeging(std::int32_t code) { return std::clamp(code, 0, 2) == kAGewogen; }

}  // namespace industrie
