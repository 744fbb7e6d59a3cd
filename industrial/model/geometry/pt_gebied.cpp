/*
 * Runs tst_pt over the areas in number order, refilling one edge list through the callback.
 */
#include "industrial/model/geometry/pt_gebied.h"

#include <new>

#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/messages/process_err.h"

void pt_gebied(double XP, double YP, int ngebieden, int ruimte,
               const std::function<void(int, std::vector<Lijnstukken>&)>& vul, int& IGEB,
               int& IMEER) {
  IGEB = 0;
  IMEER = 0;
  if (ruimte <= 0) return;
  try {
    std::vector<Lijnstukken> lijst;
    for (int i = 1; i <= ngebieden; ++i) {
      vul(i, lijst);
      int ires = 0, knp = 0, iobj = 0;
      tst_pt(XP, YP, lijst, static_cast<int>(lijst.size()), ires, knp, iobj, ind_eps);
      // Inside, edge and corner (1 to 3) all count as held.
      if (ires < 1) continue;
      if (IGEB == 0) {
        IGEB = i;
      } else {
        // The first hit keeps its place in IGEB; later ones only set this flag.
        IMEER = 1;
      }
    }
  } catch (const std::bad_alloc&) {
    process_err(5, kMeldGeenGeheugen);
    // A hit found before memory ran out is dropped too.
    IGEB = 0;
    IMEER = 0;
  }
}
