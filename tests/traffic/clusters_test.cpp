// The clusters of touching screens and areas on random dense models, against
// a walk through every pair of objects in list order: the search through the
// box index must find the same clusters with the same numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "tests/traffic/voorbereiding_hulp.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using voorbereidingtest::Nieuw;

constexpr double Tolerantie = 0.01;

// The clustering of the preparation with every object of the other list
// tested at every step: its phases, its joining and renumbering rules.
class AlleParen {
 public:
  AlleParen(Tgkmodel& m, int soort) : m_(m), soort_(soort) {}

  void Clusteren() {
    for (const auto& p : m_.schermen) {
      if (!DoetMee(*p, false)) continue;
      for (const auto& q : m_.schermen) {
        if (q.get() != p.get() && DoetMee(*q, false) && !Delen(*p, *q)) BijRaken(*p, *q, false, true);
      }
    }
    for (const auto& p : m_.Bebouwing) {
      if (!DoetMee(*p, true)) continue;
      for (int i = 0; i < p->AantalPunten(); ++i) MetVlakken(*p, p->crd(i), true, false);
    }
    for (const auto& p : m_.schermen) {
      if (!DoetMee(*p, false)) continue;
      for (int i = 0; i < p->AantalPunten(); ++i) MetVlakken(*p, p->crd(i), false, true);
      NummerNodig(*p);
    }
    for (const auto& p : m_.Bebouwing) {
      if (!DoetMee(*p, true)) continue;
      for (const auto& q : m_.schermen) {
        if (DoetMee(*q, false) && !Delen(*p, *q)) BijRaken(*p, *q, true, true);
      }
      NummerNodig(*p);
    }
  }

 private:
  int& Nr(TGKbasis& o) { return soort_ == 0 ? o.cluster_r : o.cluster_a; }
  bool Delen(TGKbasis& p, TGKbasis& q) { return Nr(p) == Nr(q) && Nr(p) >= 1; }
  bool DoetMee(const TGKbasis& o, bool vlak) const {
    if (!o.doetmee) return false;
    if (soort_ == 1) return true;
    if (vlak) return static_cast<const Tbebouwing&>(o).refl > 0;
    const auto& s = static_cast<const Tscherm&>(o);
    return s.spect[1] > 0 || s.spect[2] > 0;
  }
  static bool Raakt(const Tgkcoord& p, const TGKbasis& o, int k) {
    return Trekenhulp::KNOTSS(p.x, p.y, o.crd(k).x, o.crd(k).y, o.crd(k + 1).x, o.crd(k + 1).y, Tolerantie);
  }
  void NummerNodig(TGKbasis& o) {
    if (Nr(o) == 0) Nr(o) = a_++;
  }
  // Renumbering reaches the areas, the screens or both.
  void Hernummer(int oud, int nieuw, bool vlakken, bool schermen) {
    if (vlakken)
      for (const auto& o : m_.Bebouwing) if (Nr(*o) == oud) Nr(*o) = nieuw;
    if (schermen)
      for (const auto& o : m_.schermen) if (Nr(*o) == oud) Nr(*o) = nieuw;
  }
  void Verbind(TGKbasis& p, TGKbasis& q, bool vlakken, bool schermenP, bool schermenQ) {
    const int r = Nr(p), s = Nr(q);
    if (r < 1 && s < 1) {
      Nr(p) = Nr(q) = a_++;
    } else if (r < 1) {
      Nr(p) = s;
    } else if (s < 1) {
      Nr(q) = r;
    } else {
      const int h = std::min(r, s);
      if (h < r) Hernummer(r, h, vlakken || !schermenP, schermenP);
      if (h < Nr(q)) Hernummer(Nr(q), h, vlakken || !schermenQ, schermenQ);
    }
  }
  // p (an area when pVlak) joins screen or area q when a point of p touches
  // an edge of q.
  void BijRaken(TGKbasis& p, TGKbasis& q, bool pVlak, bool qScherm) {
    for (int i = 0; i < p.AantalPunten(); ++i) {
      for (int k = 0; k + 1 < q.AantalPunten(); ++k) {
        if (Raakt(p.crd(i), q, k)) {
          Verbind(p, q, false, !pVlak, qScherm);
          break;
        }
        if (Delen(p, q)) break;
      }
      if (Delen(p, q)) return;
    }
  }
  void MetVlakken(TGKbasis& p, const Tgkcoord& punt, bool andereId, bool beide) {
    for (const auto& q : m_.Bebouwing) {
      Tbebouwing& beb = *q;
      if (andereId && beb.Zonn_Id == p.Zonn_Id) continue;
      if (!DoetMee(beb, true) || Delen(p, beb)) continue;
      for (int k = 0; k + 1 < beb.AantalPunten(); ++k) {
        if (beb.BinnenBoundingBox(punt.x, punt.y, Tolerantie) && Raakt(punt, beb, k)) {
          // Areas with areas renumber areas only; a screen with areas both.
          Verbind(p, beb, beide, beide, beide);
          break;
        }
        if (Delen(p, beb)) break;
      }
      if (Delen(p, beb)) return;
    }
  }

  Tgkmodel& m_;
  int soort_;
  int a_ = 1;
};

class Clusters : public voorbereidingtest::Voorbereiding {};

// An area corner on a screen joins their clusters by renumbering the
// screens' side only. Areas 1 and 2 share an edge: cluster 1. Screen 1 ends
// on an edge of area 3, screen 2 too: both join area 3 in cluster 2. A
// corner of area 1 lies inside the last segment of screen 1 (and no corner
// of area 3 in the box of a segment of a screen, which is what touching
// asks): the screens of cluster 2 take number 1, area 3 keeps 2. Worked out
// by hand for both kinds of cluster (everything reflects).
TEST_F(Clusters, VlakhoekOpEenSchermHernummertDeSchermen) {
  auto vlak = [&](int id, double x0, double x1) {
    Nieuw(model->Bebouwing, id, {{x0, 0, 8}, {x1, 0, 8}, {x1, 10, 8}, {x0, 10, 8}}).refl = 150;
  };
  vlak(1, 0, 10);
  vlak(2, 10, 20);
  vlak(3, 50, 60);
  Nieuw(model->schermen, 11, {{55, 10}, {55, 20}, {5, 15}, {15, 5}}).spect[1] = 150;
  Nieuw(model->schermen, 12, {{60, 5}, {70, 5}}).spect[1] = 150;
  Nieuw(model->rijlijnen, 1, {{-20, -20}, {-10, -20}});
  BereidVoor();
  const std::vector<int> vlakken = {1, 1, 2}, schermen = {1, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(model->Bebouwing[i]->cluster_r, vlakken[i]) << "vlak " << i;
    EXPECT_EQ(model->Bebouwing[i]->cluster_a, vlakken[i]) << "vlak " << i;
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(model->schermen[i]->cluster_r, schermen[i]) << "scherm " << i;
    EXPECT_EQ(model->schermen[i]->cluster_a, schermen[i]) << "scherm " << i;
  }
}

// Dense random models on a grid of 0.5 m, so that corners lie on edges and
// on screens: half of the areas and screens reflect, some areas share an
// identifier. Both kinds of cluster of every object as the walk gives them.
TEST_F(Clusters, ZoalsDeWandelingLangsAlleParen) {
  for (std::uint32_t zaad = 1; zaad <= 6; ++zaad) {
    SCOPED_TRACE(zaad);
    SetUp();
    std::mt19937 kans(zaad);
    auto getal = [&](std::uint32_t n) { return static_cast<int>(kans() % n); };
    const int vlakken = 150 + getal(150), schermen = 40 + getal(40);
    for (int i = 0; i < vlakken; ++i) {
      const double x = 0.5 * getal(60), y = 0.5 * getal(60), b = 0.5 * (1 + getal(6)), h = 0.5 * (1 + getal(6));
      Nieuw(model->Bebouwing, 1000 + i - (getal(5) == 0 ? 1 : 0), {{x, y, 8}, {x + b, y, 8}, {x + b, y + h, 8}, {x, y + h, 8}})
          .refl = getal(2) * 150;
    }
    for (int i = 0; i < schermen; ++i) {
      const double x = 0.5 * getal(60), y = 0.5 * getal(60);
      Tscherm& s = Nieuw(model->schermen, 1 + i, {{x, y}, {x + 0.5 * getal(9), y + 0.5 * getal(9)}});
      s.spect[1] = getal(2) * 150;
    }
    Nieuw(model->rijlijnen, 1, {{-20, -20}, {-10, -20}});
    BereidVoor();

    // The preparation's numbers, then the walk's on the same objects.
    struct Nummers {
      int r, a;
      bool operator==(const Nummers&) const = default;
    };
    std::vector<Nummers> vlakNr, schermNr;
    for (const auto& o : model->Bebouwing) vlakNr.push_back({o->cluster_r, o->cluster_a});
    for (const auto& o : model->schermen) schermNr.push_back({o->cluster_r, o->cluster_a});
    // The members of each number, as the path search reads them: every
    // object once, under its own number, in list order.
    for (int soort : {Tgkmodel::ReflecterendCluster, Tgkmodel::AfschermendCluster}) {
      const auto nummer = [soort](const Nummers& n) { return soort == Tgkmodel::ReflecterendCluster ? n.r : n.a; };
      std::vector<int> vlakLeden, schermLeden;
      for (int c = -1; c <= vlakken + schermen + 1; ++c) {
        const TClusterleden& leden = model->Clusterleden(soort, c);
        for (int i : leden.bebouwing) EXPECT_EQ(nummer(vlakNr.at(static_cast<std::size_t>(i))), c) << "vlak " << i;
        for (int i : leden.schermen) EXPECT_EQ(nummer(schermNr.at(static_cast<std::size_t>(i))), c) << "scherm " << i;
        EXPECT_TRUE(std::is_sorted(leden.bebouwing.begin(), leden.bebouwing.end()));
        vlakLeden.insert(vlakLeden.end(), leden.bebouwing.begin(), leden.bebouwing.end());
        schermLeden.insert(schermLeden.end(), leden.schermen.begin(), leden.schermen.end());
      }
      std::sort(vlakLeden.begin(), vlakLeden.end());
      std::sort(schermLeden.begin(), schermLeden.end());
      std::vector<int> alleVlakken(vlakNr.size()), alleSchermen(schermNr.size());
      std::iota(alleVlakken.begin(), alleVlakken.end(), 0);
      std::iota(alleSchermen.begin(), alleSchermen.end(), 0);
      EXPECT_EQ(vlakLeden, alleVlakken);
      EXPECT_EQ(schermLeden, alleSchermen);
    }
    for (const auto& o : model->Bebouwing) o->cluster_r = o->cluster_a = 0;
    for (const auto& o : model->schermen) o->cluster_r = o->cluster_a = 0;
    AlleParen(*model, 0).Clusteren();
    AlleParen(*model, 1).Clusteren();
    int gevuld = 0;
    for (int i = 0; i < model->Bebouwing.Count(); ++i) {
      const Nummers verwacht{model->Bebouwing[i]->cluster_r, model->Bebouwing[i]->cluster_a};
      EXPECT_TRUE(vlakNr[i] == verwacht) << "vlak " << i << ": " << vlakNr[i].r << "," << vlakNr[i].a << " in plaats van "
                                         << verwacht.r << "," << verwacht.a;
      gevuld += verwacht.a <= i ? 1 : 0;
    }
    for (int i = 0; i < model->schermen.Count(); ++i) {
      const Nummers verwacht{model->schermen[i]->cluster_r, model->schermen[i]->cluster_a};
      EXPECT_TRUE(schermNr[i] == verwacht) << "scherm " << i;
    }
    // The models are dense enough that clusters join many objects.
    EXPECT_GT(gevuld, vlakken / 2);
    TearDown();
  }
}

}  // namespace
