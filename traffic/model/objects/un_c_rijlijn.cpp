/*
 * Starts a driving line with every emission entry at its filler value and lists each pair of
 * absorption area and vertex once, searching the list before adding.
 */
#include "traffic/model/objects/un_c_rijlijn.h"

#include <memory>

Trijlijn::Trijlijn() {
  for (auto& periode : emis) {
    for (auto& categorie : periode) categorie.Vul(-9999);
  }
}

void Trijlijn::OpnemenInRelAGBLijst(int AbsorptieNr, int RijlijnCrdNr) {
  for (const auto& agb : RelAgb) {
    if (agb->AbsorptieNr == AbsorptieNr && agb->RijlijnCrdNr == RijlijnCrdNr) return;
  }
  auto nieuw = std::make_unique<Tagb>();
  nieuw->AbsorptieNr = AbsorptieNr;
  nieuw->RijlijnCrdNr = RijlijnCrdNr;
  RelAgb.Add(std::move(nieuw));
}
