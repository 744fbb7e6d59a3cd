#pragma once
// What the block readers of the input file share: the identifier and the
// off flag of a record, the node list, the capacity test, reflection-spectrum
// numbers and the spectrum fields of sources.
#include <array>
#include <cstdint>

#include "industrial/model/tables/objectrecords.h"
#include "industrial/model/tables/tabellen.h"
#include "industrial/model/reader/veldlezer.h"

namespace industrie {

// Copies the identifier columns of the record into `id_wnh` and returns
// them; process_err blanks `id_wnh` after every report, so a reader keeps
// this copy for the entry it makes.
Tekst<10> NeemKenmerk();
// For records without an identifier: no message names an earlier object.
void GeenKenmerk();
// The off-flag column does not hold "*".
bool IsActief();

// Up to six node fields of 6 columns from column 1, compacted by nrknp.
struct Knooplijst {
  std::array<std::int32_t, 6> knp{};
  std::int32_t n = 0;
};
Knooplijst LeesKnooplijst(Veldlezer& velden, int aantal_velden = 6);
// Every node of the list is within the node table; otherwise message
// `melding` (type 2) with the first node beyond it.
bool KnopenInBereik(const Knooplijst& lijst, std::int32_t melding);
// A line of at least two nodes (else message `te_weinig`, type 2, with the
// line number) that are all within the node table (else `buiten`).
bool LijnKnopen(const Knooplijst& lijst, std::int32_t te_weinig, std::int32_t buiten);
// One node field that holds a node (else message `geen`, type 2, with the
// line number) within the node table (else `buiten`, with the node).
bool EnkeleKnoop(std::int32_t knoop, std::int32_t geen, std::int32_t buiten);

// Message 1002 with the line number when a field did not read.
bool Leesfout(const Veldlezer& velden);
// Message 2003 when the identifier is blank; reading goes on.
void MeldKenmerkMist(const Tekst<10>& kenmerk);
// Message 2001 with the block code and the capacity when the entries read
// have reached the capacity.
bool Vol(std::int32_t gelezen, std::int32_t capaciteit, std::int32_t blokcode);
// A reflection-spectrum number 0..2000 is marked in `ltrc`; another one
// gives `melding` (type 2) with the entry number and the spectrum number.
bool MerkReflectie(std::int32_t spectrum, std::int32_t melding, std::int32_t entry);

// One entry per pair of consecutive nodes of the list: `vul(entry, knoop1,
// knoop2)` fills it and returns false to stop. False when the capacity ran
// out (2001) or `vul` stopped.
template <class Vul>
bool VoorElkSegment(const Knooplijst& lijst, std::int32_t& gelezen, std::int32_t capaciteit,
                    std::int32_t blokcode, Vul vul) {
  for (std::int32_t i = 0; i + 1 < lijst.n; ++i) {
    if (Vol(gelezen, capaciteit, blokcode)) return false;
    ++gelezen;
    if (!vul(gelezen, lijst.knp[static_cast<std::size_t>(i)], lijst.knp[static_cast<std::size_t>(i) + 1])) return false;
  }
  return true;
}

// Nine spectrum fields of 7 columns from `kolom` (F7.0): a blank field has
// no value (-999); with A-weighting the band's weight is added to the
// others. False, with 1002 reported, when a field does not read, and with
// 2843 (the line number; the identifier is the one in `id_wnh`) when a band
// power lies above 250 dB.
bool LeesSpectrum(const Veldlezer& velden, int kolom, bool a_weging, Spectrum9& spectrum);

// A correction of a source's level in dB (an operating state, a source
// measure) lies within -100..+100 dB, beyond which the levels overflow;
// otherwise message `melding` (type 1) with the line number.
bool CorrectieInBereik(float db, std::int32_t melding);
// The message of a source measure (of a source or a mobile source) beyond
// that range.
inline constexpr std::int32_t kMeldMaatregelBuitenBereik = 2847;

// The weighting class of source powers: codes above 1 are class 1. The first
// source or mobile source sets `iwng`; false when this one differs.
bool WegingKlopt(std::int32_t code);
// Spectra of weighting code 1 (codes clamped to 0..2) are given unweighted
// per band and get the A-weighting added.
bool MetAWeging(std::int32_t code);

}  // namespace industrie
