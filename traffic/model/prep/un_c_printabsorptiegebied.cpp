/*
 * Writes the points of one area to UitBestand in list order, two decimals each; an area without
 * points leaves just the heading.
 */
#include "traffic/model/prep/un_c_printabsorptiegebied.h"

#include "platform/opmaak.h"
#include "traffic/model/objects/un_c_absorptie.h"
#include "traffic/model/core/un_globaal.h"

void PrintAbsorptiegebiedRondomDiffractor(const Tabsorptie& abs) {
  UitBestand.SchrijfRegel("ABSORPTIEGEBIEDRONDOMDIFFRACTOR:");
  for (int i = 0; i < abs.AantalPunten(); ++i) {
    UitBestand.SchrijfRegel(platform::Formatteer("%14.2F; %14.2F", {abs.crd(i).x, abs.crd(i).y}));
  }
}
