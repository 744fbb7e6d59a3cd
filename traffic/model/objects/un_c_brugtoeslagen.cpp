/*
 * Finds a model's bridge surcharges by a linear search on number and origin together. Finding and
 * adding share that one search, so they agree on what counts as the same entry, and a new one is
 * appended only after the search has failed.
 */
#include "traffic/model/objects/un_c_brugtoeslagen.h"

#include <memory>

#include "traffic/model/objects/un_c_gkmodel.h"

TBrugtoeslag* Tbrugtoeslagen::ZoekBrugtoeslag(const Tgkmodel& model, int ID,
                                              TbrugtoeslagOorsprong oorsprong) {
  const int i = BrugtoeslagIndex(model, ID, oorsprong);
  return i < 0 ? nullptr : model.Brugtoeslagen[i];
}

TBrugtoeslag& Tbrugtoeslagen::ZoekOfMaakBrugtoeslag(Tgkmodel& model, int ID,
                                                    TbrugtoeslagOorsprong oorsprong) {
  if (TBrugtoeslag* gevonden = ZoekBrugtoeslag(model, ID, oorsprong)) return *gevonden;
  // The result of Add serves as the index of the new entry.
  return *model.Brugtoeslagen[model.Brugtoeslagen.Add(std::make_unique<TBrugtoeslag>(ID, oorsprong))];
}

int Tbrugtoeslagen::BrugtoeslagIndex(const Tgkmodel& model, int ID, TbrugtoeslagOorsprong oorsprong) {
  for (int i = 0; i < model.Brugtoeslagen.Count(); ++i) {
    const TBrugtoeslag& bt = *model.Brugtoeslagen[i];
    if (bt.ID == ID && bt.Oorsprong == oorsprong) return i;
  }
  return -1;
}
