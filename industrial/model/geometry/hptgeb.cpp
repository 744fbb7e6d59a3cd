#include "industrial/model/geometry/hptgeb.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "industrial/model/geometry/afst.h"
#include "industrial/model/geometry/detnrs.h"
#include "industrial/model/geometry/detnrs_beb.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/knoop_xy.h"
#include "industrial/model/geometry/uitprod.h"
#include "industrial/model/messages/vrij_reeel.h"

namespace {

constexpr int soortBebouwing = 2;
constexpr float steilsteVlak = 0.02f;

struct Dak {
  std::vector<double> x, y;
  std::vector<float> z;
  int n = 0;
};

// The roof points of a built-up area: the first nodes of its outline.
bool BebouwingsDak(int IGEB, Dak& dak) {
  const auto& poly = gkn_wri_mod::polygon_beb;
  int n = static_cast<int>(std::min<std::int64_t>(poly(IGEB, 0), poly.Boven2()));
  int iok = 0;
  detnrs_beb(IGEB, n, dak.x, dak.y, dak.z, iok);
  dak.n = n;
  return iok != 0;
}

bool GebouwsDak(int IGEB, double XP, double YP, Dak& dak) {
  const industrie::Gebouwen& g = gkn_wri_mod::geb[IGEB];
  dak.n = 4;
  if (g.knp[5] > 0 && g.knp[6] > 0) {
    int iok = 0;
    detnrs(IGEB, XP, YP, dak.x, dak.y, dak.z, iok);
    return iok != 0;
  }
  for (int k = 1; k <= 4; ++k) {
    dak.x.push_back(knoop_x(g.knp[k]));
    dak.y.push_back(knoop_y(g.knp[k]));
    dak.z.push_back(knoop_z(g.knp[k]));
  }
  return true;
}

// The nearest point strictly farther than `drempel` (the first of equal
// distances), or -1.
int Dichtstbij(const std::vector<float>& d, float drempel) {
  int beste = -1;
  for (int j = 0; j < static_cast<int>(d.size()); ++j) {
    if (d[j] > drempel && (beste < 0 || d[j] < d[beste])) beste = j;
  }
  return beste;
}

struct Vlak {
  int i1 = 0;
  double cx = 0.0, cy = 0.0;
  float cz = 0.0f;
};

std::optional<Vlak> VlakDoor(const Dak& dak, int i1, int i2, int i3) {
  Vlak v;
  v.i1 = i1;
  if (uitprod(dak.x[i2] - dak.x[i1], dak.y[i2] - dak.y[i1], dak.z[i2] - dak.z[i1],
              dak.x[i3] - dak.x[i1], dak.y[i3] - dak.y[i1], dak.z[i3] - dak.z[i1], v.cx, v.cy,
              v.cz) == 0) {
    return std::nullopt;
  }
  return v;
}

// The two nearest points at distinct distances and, in turn, each farther
// one as third, until three of them are not on one line. `volledig` tells
// whether every candidate was tried (it is not when equal distances left the
// sequence short).
std::optional<Vlak> VlakOpAfstand(const Dak& dak, const std::vector<float>& d, bool& volledig) {
  int i1 = Dichtstbij(d, -1.0f);
  int i2 = Dichtstbij(d, d[i1]);
  int i3 = i2 < 0 ? -1 : Dichtstbij(d, d[i2]);
  int pogingen = 0;
  while (i3 >= 0 && pogingen < dak.n - 2) {
    ++pogingen;
    if (auto v = VlakDoor(dak, i1, i2, i3)) return v;
    i3 = Dichtstbij(d, d[i3]);
  }
  volledig = pogingen >= dak.n - 2;
  return std::nullopt;
}

// With points at equal distances: the first three, in order of distance,
// that are not on one line.
std::optional<Vlak> VlakOpVolgorde(const Dak& dak, const std::vector<float>& d) {
  std::vector<int> volgorde(static_cast<std::size_t>(dak.n));
  std::iota(volgorde.begin(), volgorde.end(), 0);
  std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) { return d[a] < d[b]; });
  for (int a = 0; a < dak.n; ++a)
    for (int b = a + 1; b < dak.n; ++b)
      for (int c = b + 1; c < dak.n; ++c)
        if (auto v = VlakDoor(dak, volgorde[a], volgorde[b], volgorde[c])) return v;
  return std::nullopt;
}

std::optional<Vlak> KiesVlak(const Dak& dak, double XP, double YP) {
  std::vector<float> d;
  for (int j = 0; j < dak.n; ++j) d.push_back(afst(dak.x[j], dak.y[j], 0.0f, XP, YP, 0.0f));
  bool volledig = true;
  if (auto v = VlakOpAfstand(dak, d, volledig)) return v;
  if (volledig) return std::nullopt;
  return VlakOpVolgorde(dak, d);
}

// One line per failed height; the lock keeps the lines of threads apart.
void MeldGeenVlak(const Dak& dak) {
  std::string regel = " hptgeb error ";
  for (int j : {1, 2}) {
    regel += vrij_reeel(dak.x[j] - dak.x[0]);
    regel += vrij_reeel(dak.y[j] - dak.y[0]);
    regel += vrij_reeel(dak.z[j] - dak.z[0]);
  }
  static std::mutex slot;
  std::lock_guard<std::mutex> vast(slot);
  if (gkn_wri_mod::lu_fouten.IsOpen()) gkn_wri_mod::lu_fouten.SchrijfRegel(regel);
}

float HoogteInVlak(const Dak& dak, const Vlak& v, double XP, double YP) {
  float zc = dak.z[v.i1] * v.cz;
  float q = static_cast<float>(dak.x[v.i1] * v.cx + dak.y[v.i1] * v.cy + zc);
  return static_cast<float>((q - (v.cx * XP + v.cy * YP)) / v.cz);
}

}  // namespace

void hptgeb(int IGEB, double XP, double YP, float& H, int& IFLAG, int KIND) {
  IFLAG = 0;
  Dak dak;
  bool gevonden =
      KIND == soortBebouwing ? BebouwingsDak(IGEB, dak) : GebouwsDak(IGEB, XP, YP, dak);
  if (!gevonden) {
    IFLAG = 1;
    return;
  }
  std::optional<Vlak> v = KiesVlak(dak, XP, YP);
  if (!v) {
    MeldGeenVlak(dak);
    IFLAG = 1;
    return;
  }
  H = HoogteInVlak(dak, *v, XP, YP);
  if (std::fabs(v->cz) <= steilsteVlak) IFLAG = 1;
}
