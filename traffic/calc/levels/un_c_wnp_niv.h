#pragma once
// One work item: a receiver, or a grid point through the worker's dummy
// receiver, for one screen variant. It takes the point into its own working
// state, turns a free-field receiver or grid point into the two faces of the
// worker's dummy building, runs per facade side the sectors and their
// heights, sums the octave-band energies into levels and has the result lines
// written.
#include <memory>

#include "traffic/calc/emission/un_c_emissiewaarde.h"
#include "traffic/calc/paths/un_c_mvhgtdata.h"
#include "traffic/calc/paths/un_c_seef.h"

class Tgkmodel;
class Tblokken;
class Twaarneempunt;
class Traster;
class Tgebouw;

class Twnp_niv {
 public:
  // Source heights above the source point of a rail model.
  static constexpr int RailBronhoogten = emissiewaarde::AantalRailbronhoogten;

  Twnp_niv();
  Twnp_niv(const Twnp_niv&) = delete;
  Twnp_niv& operator=(const Twnp_niv&) = delete;

  // Computes one receiver and writes its lines.
  void WNPNIV(Twaarneempunt& wnp, int isvr, int threadnummer, Tgkmodel& model, const Tblokken& blokken);
  // Computes grid point column L, row K (from 1) at (xw, yw) through the
  // dummy receiver wnp; a point inside a building or built-up area is
  // skipped.
  void RSTNIV(Twaarneempunt& wnp, Traster& rst, int L, int K, double xw, double yw, int isvr, int threadnummer,
              Tgkmodel& model, const Tblokken& blokken);

  Tseef& seef() { return *fseef; }
  float hbb() const { return fhbb; }

  // The steps, open to the tests of this unit. BewaarModel is the first
  // step of both kinds of item.
  void BewaarModel(Tgkmodel& model, const Tblokken& blokken);
  void ZetWaarneempunt(Twaarneempunt& wnp, int threadnummer);
  void ZetRasterpunt(Twaarneempunt& wnp, Traster& rst, int threadnummer, double xw, double yw);
  void VormDummyGebouw(int threadnummer);
  void ZetGevelzijde(int zijde, int threadnummer);
  void ZetBronhoogte(int j);
  void BerekenBronafstanden();
  void BerekenNiveau(int isvr, int threadnummer, int nBronhoogten);
  void TelZijdenOp(int a);
  void BepaalTotalen();
  void BepaalWegNiveaus();

 private:
  Tgkmodel* fmodel = nullptr;
  const Tblokken* fblokken = nullptr;
  std::unique_ptr<Tseef> fseef;
  float fhbb = 0;
  std::unique_ptr<Tmvhgtdata> fgpad_mvhgtdata;
  std::unique_ptr<Tmvhgtdata> fmvh_mvhgtdata;

  Tgebouw& DummyGebouw(int threadnummer) const;
  int Bronhoogten() const;
  void ZetOptrektoeslagen();
  void BerekenSector(int k, int isvr, int nBronhoogten);
  void TraceerSector(int k, int isvr, bool& hellend);
};
