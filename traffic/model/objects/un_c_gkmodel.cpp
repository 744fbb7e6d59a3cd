/*
 * Builds the model in its starting state and answers questions that run over whole lists. The
 * constructor sets the shared run settings, links the typed lists into verzameling and fills the
 * numbered tables. Dummy buildings come later through MaakDummyGebouwen, after the input
 * buildings, because the building query takes the last AantalThreads entries to be dummies.
 * VerzamelClusterleden reads the cluster numbers stored in the objects, so it has to run again
 * when those change.
 */
#include "traffic/model/objects/un_c_gkmodel.h"

#include <memory>

namespace {
constexpr double Tolerantie = 0.01;
constexpr int AantalEmissies = 111;
constexpr int AantalWegdekcorrecties = 100;
constexpr int HoogsteReflectie = 2000;
// Spectra 0 to this number are preset as that many percent in every band.
constexpr int HoogsteProcentReflectie = 100;
constexpr int AantalRailspectra = 101;
constexpr int AantalDummyWaarneempunten = 100;
constexpr float GeenAfstandsgrens = 99999;

// These go into Stuurvariabelen, not into the model, so constructing another model resets them.
void ZetVoorinstellingen() {
  Stuurvariabelen.MaxBronafstand = GeenAfstandsgrens;
  Stuurvariabelen.MaxReflectieafstand = GeenAfstandsgrens;
  Stuurvariabelen.MaxHalflijnlengte = GeenAfstandsgrens;
  Stuurvariabelen.NRRFL = 1;
  Stuurvariabelen.Perioden.Vul(true);
  Stuurvariabelen.UitvoerDetails = true;
}

std::unique_ptr<Treflectie> ProcentReflectie(int n) {
  auto r = std::make_unique<Treflectie>();
  // Number 30 gives 30 in every band; number 0 is defined but not above zero; numbers 101 to 2000
  // stay as Treflectie constructs them.
  if (n <= HoogsteProcentReflectie) {
    r->refl.Vul(n);
    r->isGroterDanNul = n > 0;
    r->isGedefinieerd = true;
  }
  return r;
}

// Index of the first of the objects 0 .. tot-1 that holds the point in 3D.
template <class T>
int EersteMetPunt(const TgkLijst<T>& lijst, int tot, double x, double y, double z) {
  for (int i = 0; i < tot; ++i) {
    if (lijst[i]->PuntInPolygoon3D(x, y, z)) return i;
  }
  return -1;
}

// An object of aantalPunten points (0, 0, 0, 0), each with an empty line
// equation.
template <class T>
std::unique_ptr<T> DummyObject(int aantalPunten) {
  // There is a line equation for each point, the last one included, so both lists accept the same
  // indices.
  auto object = std::make_unique<T>();
  for (int i = 0; i < aantalPunten; ++i) {
    object->VoegPuntToe(0, 0, 0, 0);
    object->lijnvglist.Nieuw(std::make_unique<Tgklijnvg>());
  }
  return object;
}
}  // namespace

Tgkmodel::Tgkmodel() : Kader(std::make_unique<Tkader>()) {
  ZetVoorinstellingen();
  // The entries point at members of this object, which holds because the model cannot be copied. A
  // kind without an entry stays null, and Lijst dereferences it unchecked.
  verzameling[o_BEB] = &Bebouwing;
  verzameling[o_GEB] = &Gebouwen;
  verzameling[o_WYK] = &Woonwijken;
  verzameling[o_RLN] = &rijlijnen;
  verzameling[o_AGB] = &Absorptie;
  verzameling[o_SCH] = &schermen;
  verzameling[o_BDL] = &Bodemlijnen;
  verzameling[o_WNP] = &Waarneempunten;
  verzameling[o_RST] = &rasters;
  verzameling[o_OPT] = &Optrektoeslagen;
  verzameling[o_DFR] = &Diffractoren;

  for (int i = 0; i < AantalWegdekcorrecties; ++i) Wdc.Add(std::make_unique<Twegdekcorrectie>());
  for (int i = 0; i < AantalEmissies; ++i) Ems.Add(std::make_unique<Temissie>());
  for (int n = 0; n <= HoogsteReflectie; ++n) Reflecties.Add(ProcentReflectie(n));
  for (int i = 0; i < AantalRailspectra; ++i) r_spec.Add(std::make_unique<Trspec>());
  MaakDummyWaarneempunten();
}

void Tgkmodel::MaakDummyGebouwen() {
  // With 10 input buildings and 8 workers the list grows to 18, and AantalEchteGebouwen gives 10
  // again.
  for (int i = 0; i < AantalThreads; ++i) Gebouwen.Add(DummyObject<Tgebouw>(4));
}

void Tgkmodel::MaakDummyWaarneempunten() {
  for (int i = 0; i < AantalDummyWaarneempunten; ++i) DummyWNP.Add(DummyObject<Twaarneempunt>(1));
}

int Tgkmodel::Punt_In_Gebouwen3D(double x, double y, double z) const {
  return EersteMetPunt(Gebouwen, AantalEchteGebouwen(), x, y, z);
}

int Tgkmodel::Punt_In_Bebouwing3D(double x, double y, double z) const {
  return EersteMetPunt(Bebouwing, Bebouwing.Count(), x, y, z);
}

int Tgkmodel::Punt_In_AbsorptieGebieden3D(double x, double y, double z) const {
  return EersteMetPunt(Absorptie, Absorptie.Count(), x, y, z);
}

int Tgkmodel::Punt_In_Woonwijken3D(double x, double y, double z) const {
  return EersteMetPunt(Woonwijken, Woonwijken.Count(), x, y, z);
}

void Tgkmodel::PT_AGB2(int RLNnr, int RLNcrdnr, double x, double y, int& NR_G, bool& ERR_G) const {
  NR_G = -1;
  ERR_G = false;
  for (const auto& agb : rijlijnen[RLNnr]->RelAgb) {
    if (agb->RijlijnCrdNr != RLNcrdnr) continue;
    int ligging = 0;
    const Tgkcoord* hoekpunt = nullptr;
    int nll = 0;
    Absorptie[agb->AbsorptieNr]->PuntInPolygoon(x, y, ligging, hoekpunt, nll, Tolerantie);
    // Inside, on an edge and at a vertex all count as held; 0 and the undecided -1 do not.
    if (ligging < 1 || ligging > 3) continue;
    // The first area found keeps its place: if areas 4 and 7 both hold the point, in that order,
    // NR_G stays 4 and ERR_G becomes true.
    if (NR_G == -1) {
      NR_G = agb->AbsorptieNr;
    } else {
      ERR_G = true;
    }
  }
}

namespace {

template <class T>
void VoegLedenToe(const TgkLijst<T>& lijst, int soort, std::vector<int> TClusterleden::*leden,
                  std::vector<TClusterleden>& clusters) {
  for (int i = 0; i < lijst.Count(); ++i) {
    const int c = Tgkmodel::Clusternummer(*lijst[i], soort);
    // A negative number means the object belongs to no cluster.
    if (c < 0) continue;
    const auto plek = static_cast<std::size_t>(c);
    // Number 5 on an empty list makes six entries, of which 0 to 4 stay empty until an object
    // carries them.
    if (plek >= clusters.size()) clusters.resize(plek + 1);
    (clusters[plek].*leden).push_back(i);
  }
}

}  // namespace

void Tgkmodel::VerzamelClusterleden(int soort) {
  std::vector<TClusterleden>& clusters = clusterleden.at(static_cast<std::size_t>(soort));
  // Without this a second call would list every member twice.
  clusters.clear();
  VoegLedenToe(Bebouwing, soort, &TClusterleden::bebouwing, clusters);
  VoegLedenToe(schermen, soort, &TClusterleden::schermen, clusters);
}
