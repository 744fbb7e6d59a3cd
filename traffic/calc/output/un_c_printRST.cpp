/*
 * Formats the result line of a grid point and creates, deletes and closes the grid file.
 * SchrijfRST does not touch that file: it appends the line to the Itemuitvoer entry of the worker
 * computing the point.
 */
#include "traffic/calc/output/un_c_printRST.h"

#include "platform/opmaak.h"
#include "platform/proces.h"
#include "platform/tekstbestand.h"
#include "traffic/calc/output/un_c_bestandsnamen.h"
#include "traffic/calc/output/un_c_itemuitvoer.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/objects/un_c_raster.h"
#include "traffic/model/core/un_globaal.h"

namespace {

constexpr const char* Regelformaat =
    "%5D,%5D,%5D,%5D,%10.2F,%10.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F,%7.2F";
// The levels written are the totals of variant 2, the differences those of
// variant 4 less variant 2.
constexpr int Zonder = 2;
constexpr int Met = 4;

std::string Naam(const std::string& bestandnaam) { return TBestandsnamen::Resultaat(bestandnaam, ".rst"); }

}  // namespace

void TprintRST::VerwijderRST(const std::string& bestandnaam) { platform::VerwijderBestand(Naam(bestandnaam)); }

void TprintRST::OpenRST(const std::string& bestandnaam) {
  VerwijderRST(bestandnaam);
  TBestandsnamen::Maak(RstBestand, Naam(bestandnaam));
}

// Expects levels, not energies, in toniv, so BepaalTotalen must have run. The last two columns are
// the ground height and the receiver's absolute height.
std::string TprintRST::RstRegel(const Traster& rst, const Tgkcoord& CW, const TToniv& toniv, int L, int K,
                                int isvr) {
  const auto& totalen = toniv[0][Totaalband];
  // A total of 55.5 in variant 4 and 54 in variant 2 gives 1.50. For a period that is switched off
  // both totals are GeenNiveau and the difference is 0.
  const auto verschil = [&](int p) { return static_cast<double>(totalen[p][Met]) - totalen[p][Zonder]; };
  return platform::Formatteer(Regelformaat, {rst.Zonn_Id, isvr, L, K, CW.x, CW.y, totalen[1][Zonder],
                                             totalen[2][Zonder], totalen[3][Zonder], verschil(1), verschil(2),
                                             verschil(3), CW.m, CW.m + rst.hbm});
}

void TprintRST::SchrijfRST(const Tseef& seef, int L, int K, int isvr) {
  Itemuitvoer[seef.threadnummer].SchrijfRegel(usRst, RstRegel(*seef.wp.RST, seef.wp.CW, seef.Toniv, L, K, isvr));
}

void TprintRST::SluitRST(const std::string& bestandnaam) {
  TBestandsnamen::Sluit(RstBestand, Naam(bestandnaam));
}
