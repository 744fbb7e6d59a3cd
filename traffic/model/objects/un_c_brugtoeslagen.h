#pragma once
// Finding and adding the bridge surcharges of a model by number and origin.
#include "traffic/model/objects/un_c_brugtoeslag.h"

class Tgkmodel;

class Tbrugtoeslagen {
 public:
  // The first entry of Brugtoeslagen, in list order, with this number and
  // origin; nullptr when there is none.
  static TBrugtoeslag* ZoekBrugtoeslag(const Tgkmodel& model, int ID,
                                       TbrugtoeslagOorsprong oorsprong);
  // That entry, or a new one appended to Brugtoeslagen.
  static TBrugtoeslag& ZoekOfMaakBrugtoeslag(Tgkmodel& model, int ID,
                                             TbrugtoeslagOorsprong oorsprong);
  // Index of that entry in Brugtoeslagen; -1 when there is none.
  static int BrugtoeslagIndex(const Tgkmodel& model, int ID, TbrugtoeslagOorsprong oorsprong);
};
