#pragma once
// Preparation of a model after reading: completes, checks and indexes the
// model before any level is computed. Every finding is a line of the message
// file; an input error among them sets FoutGevonden, which the run control
// tests after Start. Every step runs whatever the steps before it reported.
// An exception from a step (a table index that the model lacks) ends Start;
// the run control reports its text as an input error.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "traffic/model/grid/un_c_boxindex.h"
#include "traffic/model/grid/un_c_cool.h"
#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/reader/un_c_importeerNieuwFormat.h"
#include "traffic/model/core/un_c_mijnarray.h"
#include "traffic/model/core/un_globaal.h"

class Tblokken;
class Tgkmodel;
class TGKbasis;
class Tgkpolylijn;
class Twaarneempunt;

class Tinitialisatie {
 public:
  // Prepares md and builds and fills the block grid bl, showing each stage
  // through voortgang.
  void Start(Tgkmodel& md, Tblokken& bl, const TVoortgangMelder& voortgang = {});

 private:
  // Which objects a cluster renumbering reaches.
  enum class Tbereik { Bebouwing, Schermen, Beide };
  // A kind of object tested against a line, with its message.
  struct Tsnijcontrole {
    Tobjectsoort soort;
    const char* tekst;
    Tfoutcode foutcode;
  };

  Tgkmodel* fmodel = nullptr;
  Tblokken* fblokken = nullptr;
  TVoortgangMelder fvoortgang;
  // Largest distance of a facade receiver from its facade.
  double fmaxwnpgevel = 0.5;
  // Severity of the findings on receivers.
  Tfoutcode fthintofinvoer = ft_invoer;
  // Cells and entries of the block grid along the segment being tested.
  TmijnArray<int> fcellen;
  TmijnArray<Tcool> fkandidaten;
  // The boxes of the objects of each kind, filed by the step that searches
  // them, and the objects found by the last search.
  std::array<Tboxindex, AantalObjectsoorten> fboxindex;
  std::vector<int> fgevonden;

  void ToonVoortgang(const std::string& tekst);
  void VulBoxindex(Tobjectsoort soort);
  // Bebouwing areas whose box may lie within marge of p, in list order.
  std::vector<int> BebouwingRond(const Tgkcoord& p, double marge) const;

  // The steps, in the order in which Start runs them.
  void TestRijlijnenAanwezig();
  void MaakAbsorptieRondDiffractoren();
  void MaakLijnvergelijkingen();
  void BepaalKader();
  void MaakWegen();
  void VulBlokken();
  void TestSpectraBestaan();
  void TestBrugtoeslagenBestaan();
  void SchakelGebouwen();
  void TestKruislingseVlakken();
  void chk_wnp();
  void PlaatsWaarneempuntenOpGevels();
  void TestRasterhoogten();
  void TestWaarneempuntenOnderRand();
  void KoppelOptrektoeslagen();
  void TestSnijdenRijlijnen();
  void TestRijlijnenInAbsorptie();
  void TestHardzachtlijnen();
  void TestSnijdenBodemlijnen();
  void ClusterReflecterend();
  void ClusterAfschermend();

  void BereidSoortVoor(Tobjectsoort soort);
  bool ReflectieGedefinieerd(int nummer) const;

  // Receivers.
  void MeldWaarneempunt(Twaarneempunt& wnp, const char* tekst) const;
  void PlaatsVrijveldWaarneempunt(Twaarneempunt& wnp, int index) const;
  struct Tgevelzoektocht;
  void PlaatsGevelWaarneempunt(Twaarneempunt& wnp) const;
  bool OnderzoekGevelzijde(Twaarneempunt& wnp, int b, int k, Tgevelzoektocht& z) const;
  void ZetGevel(Twaarneempunt& wnp, const Tgevelzoektocht& z) const;
  void TestMaaiveldAfdrukbaar(Twaarneempunt& wnp) const;
  void TestOnderRand(Twaarneempunt& wnp) const;
  // Switches the receiver off when a height of it lies below hoogte.
  void TestHoogtenOnder(Twaarneempunt& wnp, float hoogte, const char* tekst) const;

  // Crossings of a segment of a line with other objects.
  void ZoekCellen(const Tgkpolylijn& lijn, int k);
  // Calls doe(object, edge) once for every distinct entry of the kind in the
  // cells found by ZoekCellen.
  void VoorElkeKandidaat(Tobjectsoort soort, const std::function<void(int, int)>& doe);
  void MeldSnijdingenViaBlokken(const Tgkpolylijn& lijn, int k, const Tsnijcontrole& controle);
  // Tests every object of the kind whose box lies within marge of the
  // segment's box.
  void MeldSnijdingenDirect(const Tgkpolylijn& lijn, int k, const Tsnijcontrole& controle,
                            double marge);

  // Clusters; soort 0 is cluster_r, 1 cluster_a.
  void Clusteren(int soort);
  bool DoetMeeInCluster(const TGKbasis& object, Tobjectsoort objectsoort, int soort) const;
  void Verbind(TGKbasis& p, Tbereik bereikp, TGKbasis& q, Tbereik bereikq, int soort, int& a);
  void HernummerClusterBebouwing(int soort, int oud, int nieuw);
  void HernummerClusterSchermen(int soort, int oud, int nieuw);
  void HernummerCluster(int soort, int oud, int nieuw);
  void Hernummer(int soort, int oud, int nieuw, Tbereik bereik);
  // Joins p to q when a point of p touches an edge of q.
  void VerbindBijRaken(TGKbasis& p, Tbereik bereikp, TGKbasis& q, Tbereik bereikq, int soort,
                       int& a);
  // Joins p to the areas whose box holds its point, in list order; gevonden
  // is the caller's candidate list.
  void VerbindMetBebouwingBijPunt(TGKbasis& p, const Tgkcoord& punt, bool andereId, Tbereik bereik,
                                  int soort, int& a, std::vector<int>& gevonden);
};
