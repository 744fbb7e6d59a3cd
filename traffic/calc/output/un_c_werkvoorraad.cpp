/*
 * Hands out the work items of a run from one cursor, phase by phase. NeemWerkitem advances the
 * cursor and splits its count into a variant and a point, while WerkvoorraadOp makes the same test
 * without advancing.
 */
#include "traffic/calc/output/un_c_werkvoorraad.h"

TWerkvoorraad Werkvoorraad;

namespace {

bool VolgendeFaseHeeftWerk(const TWerkvoorraad& voorraad) {
  const int volgende = voorraad.Fase + 1;
  return volgende <= TWerkvoorraad::HoogsteFase && voorraad.Totaal[volgende] > 0;
}

bool VolgendeFase(TWerkvoorraad& voorraad) {
  if (!VolgendeFaseHeeftWerk(voorraad)) return false;
  ++voorraad.Fase;
  // Starts at 1 because the caller hands out the first item of the new phase at once.
  voorraad.Teller = 1;
  return true;
}

}  // namespace

TrekenThreadPositie NeemWerkitem(TWerkvoorraad& voorraad) {
  TrekenThreadPositie positie;
  if (voorraad.Teller + 1 <= voorraad.Totaal[voorraad.Fase]) {
    ++voorraad.Teller;
  } else if (!VolgendeFase(voorraad)) {
    // Soort is still rtsKlaar here, which tells the worker to stop.
    return positie;
  }
  // Points run fastest: with 10 points per variant, Teller 12 is point 2 of variant 2.
  const int punt = (voorraad.Teller - 1) % voorraad.PerVariant[voorraad.Fase] + 1;
  if (voorraad.Fase != 0) {
    positie.Soort = rtsRasterpunt;
    positie.rstnr = voorraad.Fase;
    positie.rstxy = punt;
  } else {
    positie.Soort = rtsWaarneempunt;
    positie.wnpnr = punt;
  }
  positie.isvr = (voorraad.Teller - 1) / voorraad.PerVariant[voorraad.Fase] + 1;
  positie.fase = voorraad.Fase;
  positie.volgnummer = voorraad.Uitgegeven++;
  return positie;
}

bool WerkvoorraadOp(const TWerkvoorraad& voorraad) {
  return voorraad.Teller >= voorraad.Totaal[voorraad.Fase] && !VolgendeFaseHeeftWerk(voorraad);
}

long TotaalWerkitems(const TWerkvoorraad& voorraad) {
  long totaal = 0;
  for (int fase = 0; fase <= TWerkvoorraad::HoogsteFase; ++fase) totaal += voorraad.Totaal[fase];
  return totaal;
}

TRasterplek Rasterplek(int p, int nrs_x) {
  // A row has nrs_x + 1 points: with nrs_x 4, point 7 is column 1, row 1.
  const int c = (p - 1) % (nrs_x + 1);
  return {c, (p - 1 - c) / (nrs_x + 1)};
}
