/*
 * Writes a text table of receiver levels in steps chosen by the caller's mode. The file is opened
 * first, each variant then adds its heading, and the receiver lines follow. The heading and
 * Raairegel build their columns separately, so a change to the order or width in one needs the
 * same change in the other.
 */
#include "industrial/engine/run/wr_rai_fil.h"

#include <string>

#include "industrial/engine/run/draadbuffers.h"
#include "industrial/engine/run/filarg.h"
#include "industrial/engine/run/uitvoer_sluiten.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/tables/indus_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "platform/proces.h"
#include "platform/opmaak.h"

namespace {

using namespace gkn_wri_mod;

constexpr int kSlotRaai = 7;
// Slots of the files the run reads or writes besides this one.
constexpr int kAndereSlots[] = {1, 3, 4, 6};
constexpr std::size_t kBreedteTitel = 72;

bool NaamInGebruik(const std::string& naam) {
  for (int slot : kAndereSlots)
    if (platform::ZelfdeBestand(naam, SlotNaam(slot))) return true;
  // The diagnostics file has no slot, so it is compared by its own name.
  return platform::ZelfdeBestand(naam, kDiagnostiekbestand);
}

void Open() {
  const std::string naam = SlotNaam(kSlotRaai);
  // The name is checked before opening, since opening in this mode would already have removed the
  // other file's content.
  if (NaamInGebruik(naam) || !lu_rai.Open(naam, platform::SchrijfModus::Nieuw, true)) {
    UitvoerNietGeopend("bestand xxx.RAI kan niet worden geopend", naam);
    return;
  }
  lu_rai.SchrijfRegel(itext[1].sv().substr(0, kBreedteTitel));
}

// The height number of a column name: "1 " to "9 ", then "10".
std::string Nr(int i) { return i < 10 ? std::to_string(i) + " " : std::to_string(i); }

void Variant() {
  if (!lu_rai.IsOpen()) return;
  lu_rai.SchrijfRegel(platform::FortranOpmaak("(A,A,I6)", {"@RAAIPUNTEN ", " schermvariant", isvr}));
  std::string k = "  volgnr   knp-nr    GK_id      X_wnp      Y_wnp  Hmv_wnp ";
  // Each name is nine characters wide, like a value from Getal; Nr pads to two characters to keep
  // it so.
  for (int i = 1; i <= ntwh_actr; ++i) k += " H_wnp_" + Nr(i);
  for (int i = 1; i <= ntwh_actr; ++i)
    for (const char* naam : {" L_p1_h", " L_p2_h", " L_p3_h"}) k += naam + Nr(i);
  lu_rai.SchrijfRegel(k);
}

std::string Getal(float v) { return " " + platform::FortranOpmaak("(F8.2)", {v}); }

}  // namespace

std::string Raairegel(std::int32_t r) {
  const Waarnp& w = wnp[r];
  // A blank identifier is written as ten zeros, so the column still holds a value.
  const std::string id = w.kenmerk.IsBlanko() ? std::string("0000000000") : w.kenmerk.str();
  std::string regel = platform::FortranOpmaak("(I8,1X,I8,1X,A,1X,F10.2,1X,F10.2)",
                                              {r, w.knp, id, knoop_x(w.knp), knoop_y(w.knp)});
  regel += Getal(w.mv);
  for (int j = 1; j <= w.nhgt_act; ++j) regel += Getal(w.hgt[j]);
  // These levels are the ones gnwpnt stored, so it must have handled this receiver for the current
  // variant first; a period that is switched off shows kGeenWaarde.
  for (int j = 1; j <= w.nhgt_act; ++j)
    for (int p = 1; p <= 3; ++p) regel += Getal(w.niv(kSetA, kTotaal, isvr, j, p));
  return regel;
}

void wr_rai_fil(std::int32_t mode) {
  switch (mode) {
    case 1:
      return Open();
    case 2:
      return Variant();
    case 3:
      // wpi belongs to the calling thread and gets its number in gnwpnt, so this call must follow
      // it on the same thread.
      return SchrijfRaairegel(Raairegel(indus_mod::wpi.nr));
    default:
      return;
  }
}
