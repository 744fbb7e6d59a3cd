#include <algorithm>

#include "industrial/engine/paths/padbeen.h"
#include "industrial/engine/paths/padeinde.h"
#include "industrial/engine/terms/vegetatie.h"
#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/geometry/ind_tolerantie.h"
#include "industrial/model/tables/indus_mod.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

using industrie::Terrein;

// Damping of a stretch of length k in terrain t, capped by its maximum.
void TelOp(const Terrein& t, float k, industrie::Spectrum9& dter) {
  for (int b = 1; b <= 9; ++b) dter[b] += std::min(k * t.spec[b], t.dmax);
}

// The first active boundary segment of terrain nr, which carries its damping;
// nothing when the terrain has none.
const Terrein* TerreinRecord(int nr) {
  using namespace gkn_wri_mod;
  for (int i = 1; i <= ntaltr; ++i)
    if (lter[i] && fter[i].nrket == nr) return &fter[i];
  return nullptr;
}

// The stretch between crossings u and u + 1 (0 the source, n + 1 the point).
// The stretches at the ends take both end values from their one crossing.
Terreinstuk Stuk(int u, int n, float d) {
  const auto& c = indus_mod::vgtsch;
  const int i0 = u == 0 ? 1 : u;
  const int i1 = u == n ? n : u + 1;
  Terreinstuk t;
  t.a0 = u == 0 ? 0.0f : c[u].xafst;
  t.a1 = u == n ? d : c[u + 1].xafst;
  t.h0 = c[i0].zknp, t.dh0 = c[i0].dhtop;
  t.h1 = c[i1].zknp, t.dh1 = c[i1].dhtop;
  return t;
}

}  // namespace

float LengteBovenStraal(const Terreinstuk& t, float zs, float zr, float d) {
  if (Trekenhulp::IVGLG(t.a1, t.a0, ind_eps) <= 0) return 0.0f;
  if (t.dh0 > 0.0f && t.dh1 > 0.0f) return t.a1 - t.a0;
  if (t.dh0 <= 0.0f && t.dh1 <= 0.0f) return 0.0f;
  double x = t.a0;
  float p = t.dh0;
  float k = 0.0f;
  do {
    x = x + 1.0;
    const float h = static_cast<float>(t.h0 + (x - t.a0) / static_cast<double>(t.a1 - t.a0) * (t.h1 - t.h0));
    if (p > 0.0f) k = k + 1.0f;
    p = BovenStraal(h, zs, zr, d, x);
  } while (!(x > t.a1));
  return k;
}

// Inside a terrain from the source's end when the path starts in one, then
// every second stretch between crossings. A source may be exempt from its
// own terrain.
void ovter(int ipad) {
  using namespace gkn_wri_mod;
  auto& dter = indus_mod::ovd.dter;
  const auto& w = indus_mod::wpi;
  swits_wnp_err = 0;
  dter = {};
  if (ntaltr <= 0) return;
  int n = 0;
  vgtsnp(kKruisTerrein, ipad, n);
  if (swits_wnp_err != 0) return;
  const auto& bron = bronn[w.ibron];
  const float eersteStuk = n == 0 ? w.dhor : indus_mod::vgtsch[1].xafst;
  const int iter = GebiedAanEinde(Gebiedsoort::terrein, ipad, true, eersteStuk, bron.iter);
  if (n == 0) {
    const Terrein* t = iter > 0 ? TerreinRecord(iter) : nullptr;
    if (t != nullptr) TelOp(*t, w.dhor, dter);
    return;
  }
  vgtgeg(kKruisTerrein, n);
  for (int u = iter != 0 ? 0 : 1; u <= n; u += 2) {
    const Terrein& t = fter[indus_mod::vgtsch[u == n ? n : u + 1].nr];
    if (t.nrket == iter && bron.l81) continue;
    TelOp(t, LengteBovenStraal(Stuk(u, n, w.dhor), w.zb, w.z, w.dhor), dter);
  }
}
