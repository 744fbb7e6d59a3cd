#pragma once
// The traffic model of one run: owns every model object in typed lists,
// presets the run settings and the fixed tables that the input overwrites by
// number, and answers the point-in-area queries of the calculation.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "traffic/model/objects/un_c_absorptie.h"
#include "traffic/model/objects/un_c_baanbelasting.h"
#include "traffic/model/objects/un_c_bebouwing.h"
#include "traffic/model/objects/un_c_bodemlijn.h"
#include "traffic/model/objects/un_c_brugtoeslag.h"
#include "traffic/model/objects/un_c_diffractor.h"
#include "traffic/model/objects/un_c_emissie.h"
#include "traffic/model/objects/un_c_gebouw.h"
#include "traffic/model/objects/un_c_gklijst.h"
#include "traffic/model/objects/un_c_kader.h"
#include "traffic/model/objects/un_c_noklijn.h"
#include "traffic/model/core/un_c_objectlijst.h"
#include "traffic/model/objects/un_c_optrektoeslag.h"
#include "traffic/model/objects/un_c_raster.h"
#include "traffic/model/objects/un_c_reflectie.h"
#include "traffic/model/objects/un_c_rijlijn.h"
#include "traffic/model/objects/un_c_rspec.h"
#include "traffic/model/objects/un_c_scherm.h"
#include "traffic/model/objects/un_c_waarneempunt.h"
#include "traffic/model/objects/un_c_weg.h"
#include "traffic/model/objects/un_c_wegdekcorrectie.h"
#include "traffic/model/objects/un_c_woonwijk.h"
#include "traffic/model/core/un_globaal.h"
#include "traffic/model/core/un_reeks.h"

// The built-up areas and screens that carry one cluster number, by their
// index in the model's lists, each in list order.
struct TClusterleden {
  std::vector<int> bebouwing;
  std::vector<int> schermen;
};

// The members of a cluster number that no object carries.
inline const TClusterleden GeenClusterleden;

class Tgkmodel {
 public:
  // The kinds of cluster: reflecting (cluster_r) and screening (cluster_a).
  static constexpr int ReflecterendCluster = 0;
  static constexpr int AfschermendCluster = 1;
  // The object's number in the kind of cluster, to read or to set.
  template <class Tobject>
  static auto& Clusternummer(Tobject& object, int soort) {
    return soort == ReflecterendCluster ? object.cluster_r : object.cluster_a;
  }

  std::unique_ptr<Tkader> Kader;
  TObjectLijst<Temissie> Ems;
  TObjectLijst<Twegdekcorrectie> Wdc;
  TObjectLijst<Treflectie> Reflecties;  // by number, 0 to 2000
  TObjectLijst<Trspec> r_spec;
  TObjectLijst<TBrugtoeslag> Brugtoeslagen;
  TObjectLijst<Tweg> Wegen;
  TObjectLijst<Tbaanbelasting> BaanBelastingen;
  TgkLijst<Tbebouwing> Bebouwing;
  TgkLijst<Tbodemlijn> Bodemlijnen;
  TgkLijst<Tdiffractor> Diffractoren;
  // Only the dummy buildings, one per worker, at the end of the list.
  TgkLijst<Tgebouw> Gebouwen;
  TgkLijst<Tnoklijn> Noklijnen;
  TgkLijst<Trijlijn> rijlijnen;
  TgkLijst<Tscherm> schermen;
  TgkLijst<Traster> rasters;
  TgkLijst<Twaarneempunt> Waarneempunten;
  // Entry n is the receiver that worker n moves over its grid points.
  TgkLijst<Twaarneempunt> DummyWNP;
  TgkLijst<Twoonwijk> Woonwijken;
  TgkLijst<Tabsorptie> Absorptie;
  TgkLijst<Toptrektoeslag> Optrektoeslagen;
  // The lists above by object kind; the same list objects.
  std::array<TgkBasisLijst*, AantalObjectsoorten> verzameling{};
  // Speed range per road-surface type as the input gives it: [category][type].
  TReeks<TReeks<int, 1, 99>, 1, 4> vmax_wdc{};
  TReeks<TReeks<int, 1, 99>, 1, 4> vmin_wdc{};
  // The members of every cluster number of each kind of cluster, as the
  // preparation made the clusters.
  std::array<std::vector<TClusterleden>, 2> clusterleden;
  int NTWH_ACT = 0;   // most receiver heights of an active receiver
  int NTWH_ACTR = 0;  // the same over the receivers of kind 2

  // Presets the run settings and fills the fixed tables.
  Tgkmodel();
  Tgkmodel(const Tgkmodel&) = delete;
  Tgkmodel& operator=(const Tgkmodel&) = delete;

  TgkBasisLijst& Lijst(Tobjectsoort soort) const { return *verzameling[soort]; }

  // Appends AantalThreads dummy buildings to Gebouwen.
  void MaakDummyGebouwen();
  // The buildings of the input: those before the dummy buildings.
  int AantalEchteGebouwen() const { return std::max(0, Gebouwen.Count() - AantalThreads); }

  // Lists every built-up area and screen under its number of the kind of
  // cluster.
  void VerzamelClusterleden(int soort);
  // The members of cluster number c of the kind; none for a number that no
  // object carries.
  const TClusterleden& Clusterleden(int soort, int c) const {
    const std::vector<TClusterleden>& clusters = clusterleden.at(static_cast<std::size_t>(soort));
    const auto plek = static_cast<std::size_t>(c);
    return c >= 0 && plek < clusters.size() ? clusters[plek] : GeenClusterleden;
  }

  // Index of the first object of the kind that contains the point and whose
  // height there is not below z; -1 when none does.
  int Punt_In_Gebouwen3D(double x, double y, double z) const;
  int Punt_In_Bebouwing3D(double x, double y, double z) const;
  int Punt_In_AbsorptieGebieden3D(double x, double y, double z) const;
  int Punt_In_Woonwijken3D(double x, double y, double z) const;

  // The absorption area, among those listed for vertex RLNcrdnr of driving
  // line RLNnr, that holds the point; ERR_G when more than one does.
  void PT_AGB2(int RLNnr, int RLNcrdnr, double x, double y, int& NR_G, bool& ERR_G) const;

 private:
  void MaakDummyWaarneempunten();
};
