#pragma once
// A driving line (road) or track section (rail) with its traffic, emission
// and the ground absorption areas listed per vertex.
#include <cstdint>

#include "traffic/model/objects/un_c_agb.h"
#include "traffic/model/objects/un_c_gkpolylijn.h"
#include "traffic/model/core/un_c_objectlijst.h"
#include "traffic/model/core/un_globaal.h"
#include "traffic/model/core/un_reeks.h"

class Trijlijn : public Tgkpolylijn {
 public:
  int tiepe = 0;
  int baan = 0;
  float cplafond = 0;
  int wegnr = 0;                                                     // road number
  TReeks<bool, 1, 3> per{};                                          // periods present
  TReeks<TReeks<TReeks<std::int16_t, 1, 9>, 1, 5>, 1, 3> emis{};    // [period][category][band], 0.01 dB
  TObjectLijst<Tagb> RelAgb;
  bool hell = false;
  int dek = 0;
  int n_em = 0;
  TReeks<TReeks<float, 1, 4>, 1, 3> sp{};   // [period][category] mean speed, km/h
  TReeks<TReeks<float, 1, 4>, 1, 3> bel{};  // [period][category] intensity
  int rail = 0;
  float cc = 0;
  int brugspectrumid = 0;
  int spoorbrugid = 0;
  int btindex = -1;
  TReeks<int, 0, 1> tl_bel{};  // first and last track load, last < first for none
  int rr = 0;
  int rd = 0;
  bool l_em = false;
  int brontiepe = 0;
  float LenWissel = 0;
  Trrcode RRcode = rr_geen;

  // Every emission entry -9999.
  Trijlijn();

  // Lists the pair once, in the order of first addition.
  void OpnemenInRelAGBLijst(int AbsorptieNr, int RijlijnCrdNr);
};
