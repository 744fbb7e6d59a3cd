/*
 * Works out per octave band what a sector source's sound loses or gains on its way to the
 * receiver, and condenses each term into a single number. The path difference and ground weights
 * from omw are input for the screen and ground terms, so omw comes before them. The reflection
 * term walks the chain of legs from the source towards the receiver and adds up one contribution
 * per reflection in seef.ovd.DRFL. Elements 1 to 8 hold the bands and element 9 a total; GEM_OVD
 * has to run last, because it replaces the linear sums that schwer and dfrwerkingA leave there.
 */
#include "traffic/calc/terms/un_c_divoverdracht.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "traffic/calc/emission/un_c_emissiewaarde.h"
#include "traffic/calc/paths/un_c_geluidpad.h"
#include "traffic/calc/paths/un_c_sectorbron.h"
#include "traffic/calc/paths/un_c_seef.h"
#include "traffic/calc/emission/un_toniv.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

const TReeks<float, 1, 8> Luchtabsorptie = {{0, 0, 0.001F, 0.002F, 0.004F, 0.010F, 0.023F, 0.058F}};
const TReeks<float, 1, 8> Bandfrequentie = {{63, 125, 250, 500, 1000, 2000, 4000, 8000}};

namespace {

constexpr double Tolerantie = 0.01;
constexpr double Graad = std::numbers::pi / 180;
constexpr float GeenWaarde = -999;  // a ground function outside its bands
constexpr float LeegBand = -499;   // a reflection band at or below this is left out of the summary
constexpr double Geluidssnelheid = 340;
constexpr double MinBedekt = 0.001;
constexpr double Schaduwmarge = 0.1;  // a crossing this near a reflection point shades it

using emissiewaarde::EnergieVanNiveau;

// 2^(i-1) for band i, exactly as a double.
constexpr std::array<double, AantalBanden> Tweemacht = {1, 2, 4, 8, 16, 32, 64, 128};
// A band number outside 1 to 8 makes at() throw, so band ranges passed to the screen terms must
// stay within the table.
double Bandfactor(int i) { return Tweemacht.at(static_cast<std::size_t>(i - 1)); }

// 0.37 · 2^(i-1) · δ: the Fresnel number of band i.
double Fresnelgetal(int i, double omweg) { return 0.37 * Bandfactor(i) * omweg; }

// The screen's attenuation at Fresnel number N, before the height factor;
// the logarithm is taken only where a curve needs it.
double Dz(double N) {
  // The pieces join up at their limits: the curve for negative N is about 0 at -0.314 and 5 at
  // -0.0016, and the last one reaches 25 at 16.1845. Change a limit and its coefficients together,
  // or the effect jumps.
  if (N < -0.314) return 0;
  if (N >= -0.0016 && N < 0.0016) return 5;
  // Written as a negation so that a NaN ends here with 25 too and does not run through the
  // logarithms.
  if (!(N < 16.1845)) return 25;
  const double L = std::fabs(N) > 0.0001 ? std::log10(std::fabs(N)) : -5;
  if (N < -0.0016) return -3.682 - 9.288 * L - 4.482 * L * L - 1.17 * L * L * L - 0.128 * L * L * L * L;
  if (N < 1) {
    return 12.909 + 7.495 * L + 2.612 * L * L + 0.073 * L * L * L - 0.184 * L * L * L * L -
           0.032 * L * L * L * L * L;
  }
  return 12.909 + 10 * L;
}

// x is the size of a negative exponent. The cap at 85 gives about 1.2e-37, still a normal float,
// so large heights or distances do not end in underflow.
float ExpBegrensd(float x) { return std::exp(-std::min(x, 85.0F)); }


// Element 9 is left out of the test on purpose: it may already hold a linear sum.
bool NulInElkeBand(const Toktaaf& T) {
  for (int i = 1; i <= AantalBanden; ++i) {
    if (T[i] != 0) return false;
  }
  return true;
}

// The leg behind a path point towards the receiver.
const Tgeluidpad& Poot(const Tseef& seef, int i) { return *seef.gpaden.fpad[i]; }

// The source-side and receiver-side ends of the reflection at the end of
// leg p (c the leg after it): with more than one reflection allowed, the
// neighbouring reflection points take the place of source and receiver.
void EindpuntenReflectie(const Tseef& seef, const Tsectorbron& bron, int c, int p, float hbb, TPunt3& S,
                         TPunt3& R) {
  S = {bron.X, bron.Y, static_cast<double>(bron.Z) + hbb};
  R = {seef.wp.CW.x, seef.wp.CW.y, seef.wp.CW.z};
  if (seef.wp.NRRFL <= 1) return;
  const int nrf = Poot(seef, c).NRF;
  // Counts rise towards the source. The first leg from the source whose count is no longer above
  // that of leg c ends at the reflection point on the source side, and that point replaces the
  // source. If the chain runs out, the real source stays.
  if (nrf != Poot(seef, bron.NS).NRF) {
    int j = Poot(seef, bron.NS).NVS;
    while (j > 0 && Poot(seef, j).NRF > nrf) j = Poot(seef, j).NVS;
    if (j > 0) S = {Poot(seef, j).X, Poot(seef, j).Y, Poot(seef, j).Z};
  }
  // On the receiver side the previous reflection point is the end of the first leg with two
  // reflections fewer than leg c. For the reflection nearest to the receiver there is none, and R
  // stays the receiver.
  if (nrf >= 2) {
    int j = p;
    while (j > 0 && Poot(seef, j).NRF != nrf - 2) j = Poot(seef, j).NVS;
    if (j > 0) R = {Poot(seef, j).X, Poot(seef, j).Y, Poot(seef, j).Z};
  }
}

// The reflecting face at the end of leg p: its edges u, t at the point and
// the image of S in it.
struct TVlak {
  double u = 0, t = 0;
  TPunt3 I{};
  int spectrum = 0;
};

TVlak SchermVlak(const Tscherm& sch, const Tgeluidpad& pp, const TPunt3& S) {
  TVlak v;
  const Tgkcoord& c1 = sch.crd(pp.NGV);
  const Tgkcoord& c2 = sch.crd(pp.NGV + 1);
  double A = 0, B = 0, C = 0;
  Trekenhulp::LIJNVGABC(c1.x, c1.y, c2.x, c2.y, A, B, C);
  // With the line equation scaled to a unit normal, dS below is the signed distance of S to the
  // screen line in metres, which the mirroring relies on.
  const double n = std::sqrt(A * A + B * B);
  A /= n;
  B /= n;
  C /= n;
  float u = 0, t = 0;
  Trekenhulp::HGTSNP(c1.x, c1.y, c1.m, c2.x, c2.y, c2.m, pp.X, pp.Y, u, Tolerantie);
  // The top follows from the corner height plus the screen's own height, the foot from the ground
  // level m; both are interpolated to the reflection point.
  const auto boven = [&sch](const Tgkcoord& c) { return static_cast<float>(c.z + sch.Z[1]); };
  Trekenhulp::HGTSNP(c1.x, c1.y, boven(c1), c2.x, c2.y, boven(c2), pp.X, pp.Y, t, Tolerantie);
  v.u = u;
  v.t = t;
  const double dS = A * S.x + B * S.y + C;
  if (sch.hellingshoek != 0) {
    // Mirroring in a leaning face turns (dS, dz) over twice the slope angle about the foot at
    // height u. With 5 degrees, dS = 10 and dz = 1 the image lies 9.67 m behind the face and 1.72
    // m higher than S, at the same distance from the foot as S. At slope 0 both t1 and t2 vanish,
    // which gives the plain case below.
    const double b2 = 2 * sch.hellingshoek * Graad;
    const double dz = S.z - u;
    const double t1 = std::sin(b2) * dS + std::cos(b2) * dz - dz;
    const double t2 = dS - std::cos(b2) * dS + std::sin(b2) * dz;
    v.I = {S.x - 2 * A * dS + A * t2, S.y - 2 * B * dS + B * t2, S.z + t1};
  } else {
    v.I = {S.x - 2 * A * dS, S.y - 2 * B * dS, S.z};
  }
  v.spectrum = sch.spect[pp.NRFS + 1];
  return v;
}

// A facade is taken as vertical, so the image keeps the height of S. Unlike a screen, the corner
// height z is itself the top edge, and the reflection spectrum is looked up per face.
TVlak BebouwingVlak(const Tbebouwing& beb, const Tgeluidpad& pp, const TPunt3& S) {
  TVlak v;
  const Tgklijnvg& lv = beb.lvg(pp.NGV);
  const double n = std::sqrt(lv.a * lv.a + static_cast<double>(lv.b) * lv.b);
  const double a = lv.a / n, b = lv.b / n, c = lv.c / n;
  const double dS = a * S.x + b * S.y + c;
  v.I = {S.x - 2 * a * dS, S.y - 2 * b * dS, S.z};
  const Tgkcoord& c1 = beb.crd(pp.NGV);
  const Tgkcoord& c2 = beb.crd(pp.NGV + 1);
  float u = 0, t = 0;
  Trekenhulp::HGTSNP(c1.x, c1.y, c1.m, c2.x, c2.y, c2.m, pp.X, pp.Y, u, Tolerantie);
  Trekenhulp::HGTSNP(c1.x, c1.y, c1.z, c2.x, c2.y, c2.z, pp.X, pp.Y, t, Tolerantie);
  v.u = u;
  v.t = t;
  v.spectrum = beb.spectlist[pp.NGV]->spect[pp.NRFS + 1];
  return v;
}

// NSG indexes a different list for each kind of end point. Anything but a screen is looked up as a
// built-up area, so p must end at one of the two.
TVlak Reflectievlak(const Tgkmodel& model, const Tgeluidpad& pp, const TPunt3& S) {
  if (pp.EIND == e_scherm) return SchermVlak(*model.schermen[pp.NSG], pp, S);
  return BebouwingVlak(*model.Bebouwing[pp.NSG], pp, S);
}

// The height of a screen or built-up area crossing next to the reflection
// point at the end of leg p, at the same distance; -999 when there is none.
float SchaduwHoogte(const Tseef& seef, int p) {
  const Tgeluidpad& pp = Poot(seef, p);
  const int q = pp.NVS;
  if (q <= 0) return GeenHoogte;
  const Tgeluidpad& pq = Poot(seef, q);
  if (pq.EIND != e_scherm && pq.EIND != e_bebouwing) return GeenHoogte;
  // The margin works both ways: points at 50.00 and 50.08 m count as the same place, points at
  // 50.00 and 50.20 m do not.
  if (pq.D - Schaduwmarge <= pp.D && pp.D <= pq.D + Schaduwmarge) return pq.Z;
  return GeenHoogte;
}

// Adds the reflection at the end of leg p to DRFL; false when the point is
// shaded, which ends the reflection term.
bool VoegReflectieToe(const Tgkmodel& model, Tseef& seef, int c, int p, float hbb, int IB) {
  Toktaaf& DRFL = seef.ovd.DRFL;
  Tgeluidpad& pp = *seef.gpaden.fpad[p];
  const float zq = SchaduwHoogte(seef, p);
  // A point at or below the neighbouring top gets no reflection at all. The bands are emptied,
  // including what earlier reflections added, and the leg itself is marked as not reflecting.
  if (zq != GeenHoogte && pp.Z <= zq) {
    for (int k = 1; k <= AantalBanden; ++k) DRFL[k] = GeenNiveau;
    pp.KRFL = false;
    return false;
  }
  TPunt3 S{}, R{};
  EindpuntenReflectie(seef, *seef.gpaden.fbrn[IB], c, p, hbb, S, R);
  TVlak vlak = Reflectievlak(model, pp, S);
  // The spectrum number comes from the model data, so it is checked for range and for an empty
  // slot before any band is changed.
  if (vlak.spectrum < 0 || vlak.spectrum >= model.Reflecties.Count() || model.Reflecties[vlak.spectrum] == nullptr) {
    throw std::out_of_range("reflectiespectrum " + std::to_string(vlak.spectrum) + " bestaat niet");
  }
  const Treflectie& spectrum = *model.Reflecties[vlak.spectrum];
  // A neighbour that shades just the foot of the face raises its lower edge to zq. Without a
  // neighbour zq is far below the ground and u stands.
  const TFresnelLijn lijn = FresnelLijn(
      {vlak.I.x, vlak.I.y, vlak.I.z, R.x, R.y, R.z, pp.X, pp.Y, std::max(vlak.u, double{zq}), vlak.t});
  double vorig = 0;
  for (int k = 1; k <= AantalBanden; ++k) {
    // A band that an earlier reflection has emptied stays empty; adding to the marker value would
    // turn it into an ordinary number.
    if (DRFL[k] == GeenNiveau) continue;
    const int pct = spectrum.refl[k];
    // Nothing is reflected in this band, and the logarithm in ReflectieVerlies has no value at 0
    // percent.
    if (pct <= 0) {
      DRFL[k] = GeenNiveau;
      continue;
    }
    const double X = FresnelCorrectie(lijn, Geluidssnelheid / Bandfrequentie[k]);
    // From band 2 on the correction may rise by at most 3 dB over the last band handled. Raw
    // values 2, 7 and 12 become 2, 5 and 8. Skipped bands leave vorig as it was.
    const double corr = k == 1 ? X : std::min(X, vorig + 3);
    vorig = corr;
    DRFL[k] = static_cast<float>(DRFL[k] + ReflectieVerlies(pct) - corr);
  }
  return true;
}

}  // namespace

// The two factors grow from 0 to 1 with distance. At 100 m D50 is 0.865 and D2 just 0.028, so the
// second matters at long range.
TBodemafstand Bodemafstand(float d) {
  return {d, 1 - static_cast<double>(ExpBegrensd(0.02F * d)), 1 - static_cast<double>(ExpBegrensd(2.8e-6F * d * d))};
}

// Band 1 expects the sum of both heights, bands 2 to 5 the height at one end. For band 1 a summed
// height of 5.75 m gives 0 up to 172.5 m and 0.425 at 300 m.
double Bodemfunctie(int k, float h, const TBodemafstand& a) {
  const double D50 = a.D50;
  switch (k) {
    case 1: return std::max(0.0, 1 - 30.0 * h / a.d);
    case 2: return 3 * D50 * ExpBegrensd(0.12F * (h - 5) * (h - 5)) + 5.7 * a.D2 * ExpBegrensd(0.09F * h * h);
    case 3: return 8.6 * D50 * ExpBegrensd(0.09F * h * h);
    case 4: return 14 * D50 * ExpBegrensd(0.46F * h * h);
    case 5: return 5 * D50 * ExpBegrensd(0.9F * h * h);
    default: return GeenWaarde;
  }
}

float ReflectieVerlies(int p) {
  // The formula would give -0.97 here, so the rounded value needs its own case.
  if (p == 80) return -1;
  return static_cast<float>(10 * std::log10(p / 100.0));
}

TFresnelLijn FresnelLijn(const TFresnelInvoer& in) {
  TFresnelLijn l;
  const double dIR = std::sqrt((in.Rx - in.Ix) * (in.Rx - in.Ix) + (in.Ry - in.Iy) * (in.Ry - in.Iy) +
                               (in.Rz - in.Iz) * (in.Rz - in.Iz));
  const double dIP = Trekenhulp::PlanAfstand(in.Ix, in.Iy, in.Px, in.Py);
  const double dRP = Trekenhulp::PlanAfstand(in.Rx, in.Ry, in.Px, in.Py);
  l.a = dIR / 2;
  const double Mx = (in.Ix + in.Rx) / 2, My = (in.Iy + in.Ry) / 2;
  l.zm = (in.Iz + in.Rz) / 2;
  // atan2 also copes with an image straight above or below the receiver end, where the plan
  // distance is 0.
  l.theta = std::atan2(in.Rz - in.Iz, Trekenhulp::PlanAfstand(in.Ix, in.Iy, in.Rx, in.Ry));
  l.sinTheta = std::sin(l.theta);
  l.cosTheta = std::cos(l.theta);
  // e is negative when P lies nearer to the receiver end than to the image; the tilted case of
  // FresnelCorrectie counts on this sign.
  const double side = dRP < dIP ? 1 : -1;
  l.e = -side * Trekenhulp::PlanAfstand(in.Px, in.Py, Mx, My);
  // Height of the curved ray above the straight line at P: plan distances of 100 and 50 m give
  // 5000 / (150 * 26) = 1.28 m. I, R and P may not all coincide in plan.
  l.cv = dIP * dRP / ((dIP + dRP) * TdivOverdracht::Kromming);
  l.u = in.u;
  l.t = in.t;
  return l;
}

double FresnelCorrectie(const TFresnelLijn& l, double lambda) {
  const double a = l.a;
  const double b = std::sqrt(lambda * lambda / 256 + a * lambda / 8);
  const double A = std::sqrt(b * b + a * a);
  const double theta = l.theta;
  const double e = l.e;
  const double zm = l.zm;
  double zlow = 0, zhigh = 0;
  bool raakt = true;
  // A nearly level line gets the upright ellipse, because the general solution divides by
  // sinTheta.
  if (std::fabs(theta) < 0.01) {
    const double r = 1 - e * e / (A * A);
    raakt = r > 0;
    if (raakt) {
      zlow = zm - b * std::sqrt(r);
      zhigh = zm + b * std::sqrt(r);
    }
  } else {
    // Cuts the tilted ellipse with the vertical through P. Along the major axis w this is a
    // quadratic equation with discriminant delta; without two roots the vertical passes beside the
    // zone.
    const double x0 = e / l.sinTheta;
    const double ct = l.cosTheta / l.sinTheta;
    const double delta = 4 * A * A * b * b * b * b + 4 * A * A * A * A * b * b * ct * ct - 4 * A * A * b * b * x0 * x0;
    raakt = delta > 0;
    if (raakt) {
      const double noemer = 2 * (b * b + A * A * ct * ct);
      const double wmin = (-2 * A * A * x0 * ct - std::sqrt(delta)) / noemer;
      const double wplus = (-2 * A * A * x0 * ct + std::sqrt(delta)) / noemer;
      const auto z = [&](double w) { return l.sinTheta * w + l.cosTheta * (ct * w + x0) + zm; };
      // Height rises with w for an upward slope and falls for a downward one, so the roots swap
      // roles.
      zlow = theta >= 0 ? z(wmin) : z(wplus);
      zhigh = theta >= 0 ? z(wplus) : z(wmin);
    }
  }
  // These starting values hold when the zone is missed, and give the largest loss for that case,
  // 60 dB. The floor also keeps the logarithm finite when the zone lies wholly above or below the
  // face.
  double H = 1;
  double bedekt = MinBedekt;
  if (raakt) {
    zlow += l.cv;
    zhigh += l.cv;
    H = zhigh - zlow;
    // Example: a zone from 1 to 5 m against a face from 0 to 3 m has 2 of its 4 m covered, which
    // gives 6 dB.
    if (zlow < l.t && zhigh > l.u) bedekt = std::max(MinBedekt, std::min(zhigh, l.t) - std::max(zlow, l.u));
  }
  return -20 * std::log10(bedekt / H);
}

void TdivOverdracht::omw(float& OM, float ZT, float R, float RWAAR, float HWG, float ZW, float ZB, float HB,
                         float& SW, float& SB, bool verlagen) {
  // R runs from source to receiver and RWAAR from obstacle to receiver, so d1 is the stretch from
  // source to obstacle. R must be above 0.
  const double d1 = static_cast<double>(R) - RWAAR;
  double zb = ZB;
  if (Rekensoort == Wegverkeer && verlagen) {
    // The source is lowered by the full 0.65 m when the top is at least 0.25 m above it, and by
    // less for lower tops. With ZB = 0.75 and ZT = 0.5 e is 0.375 and the source drops 0.275 m.
    const double e = std::max(0.0, 0.75 * (ZB - (ZT - 0.25)));
    zb = ZB - std::max(0.0, 0.65 - e);
  }
  const double h = std::sqrt((zb - ZW) * (zb - ZW) + static_cast<double>(R) * R);
  const double a = std::sqrt((ZT - zb) * (ZT - zb) + d1 * d1);
  const double b = std::sqrt((static_cast<double>(ZT) - ZW) * (ZT - ZW) + static_cast<double>(RWAAR) * RWAAR);
  // zl is the straight sight line at the obstacle and zk the curved ray above it.
  const double zl = zb + d1 / R * (ZW - zb);
  const double zk = zl + d1 * RWAAR / (Kromming * R);
  const double c = std::sqrt((zk - zb) * (zk - zb) + d1 * d1);
  const double d = std::sqrt((zk - ZW) * (zk - ZW) + static_cast<double>(RWAAR) * RWAAR);
  // Below the sight line the detour is mirrored. At ZT = zl the sum a + b equals h, so both forms
  // give the same value and OM has no step there. A top between zl and zk already gives a negative
  // OM.
  OM = static_cast<float>(ZT >= zl ? a + b - c - d : 2 * h - a - b - c - d);
  // The ground weights use the source height as given, not the lowered one.
  const double zk0 = ZB + d1 / R * (ZW - ZB) + d1 * RWAAR / (Kromming * R);
  const double A = std::max(0.0, ZT - zk0);
  if (A > 0) {
    // Only the part of the screen above the curved ray lowers the weights. With A = 1, HWG = 5, HB
    // = 0.75, R = 100 and RWAAR = 90, SW is 0.98 and SB 0.57: a screen close to the source mainly
    // takes away the source-side ground effect.
    SW = static_cast<float>(1 - 3 * A / (3 * A + 3.0 * HWG + 1) * d1 / R);
    SB = static_cast<float>(1 - 3 * A / (3 * A + 3.0 * HB + 1) * RWAAR / R);
  } else {
    SW = 1;
    SB = 1;
  }
}

void TdivOverdracht::schwer(float OMWG, float HT, float CP, float CT, const Toktaaf& csdiff, const Toktaaf& Cmbs,
                            int M1, int M2, Toktaaf& DSCH) {
  schwerBanden(OMWG, HT, CP, CT, csdiff, Cmbs, M1, M2, DSCH);
  DSCH[Totaalband] = Energiesom(DSCH, M1, M2);
}

void TdivOverdracht::schwerBanden(float OMWG, float HT, float CP, float CT, const Toktaaf& csdiff,
                                  const Toktaaf& Cmbs, int M1, int M2, Toktaaf& DSCH) {
  // Clearing comes first, so a path without obstacle or an empty band range yields zeros. DSCH may
  // therefore not be the same object as csdiff or Cmbs.
  DSCH = Toktaaf{};
  if (OMWG <= GeenObstakel || M2 < M1) return;
  const double H = HT >= 0.5F ? HT : 0.5;
  for (int i = M1; i <= M2; ++i) {
    // Low screens work less in the low bands: at H = 1 the factor is 0.25, 0.5 and then 1 from
    // band 3. Heights under 0.5 m count as 0.5.
    const double f = std::min(1.0, 0.25 * H * Bandfactor(i));
    const double dz = Dz(Fresnelgetal(i, OMWG));
    DSCH[i] = static_cast<float>(std::max(0.0, f * dz - CP + CT + csdiff[i] + Cmbs[i]));
  }
}

float TdivOverdracht::Energiesom(const Toktaaf& T, int M1, int M2) {
  double som = 0;
  for (int i = M1; i <= M2; ++i) {
    // A band without effect is left out; at level 0 it would still add an energy of 1.
    if (T[i] > 0) som += EnergieVanNiveau(T[i]);
  }
  return static_cast<float>(som);
}

void TdivOverdracht::schwer_wk(float OMWG, float HT, float CP, float CT, const Toktaaf& Cmbs, int DH, int M1, int M2,
                               Toktaaf& DSCW) {
  schwerBanden(OMWG, HT, CP, CT, Toktaaf{}, Cmbs, M1, M2, DSCW);
  // W is the loss that the gaps between the buildings allow. At DH = 80 a fifth of the energy
  // passes, so a band of 10 dB drops to -10 lg(0.1 + 0.2) = 5.2 dB, and at DH = 0 nothing remains.
  const double W = -10 * std::log10(1 - DH / 100.0);
  double som = 0;
  for (int i = M1; i <= M2; ++i) {
    if (DSCW[i] > 0) {
      DSCW[i] = static_cast<float>(std::max(0.0, -10 * std::log10(EnergieVanNiveau(-DSCW[i]) + EnergieVanNiveau(-W))));
    }
    if (DSCW[i] > 0) som += EnergieVanNiveau(DSCW[i]);
  }
  // Here the total is stored as a level in dB, while schwer stores the linear sum.
  DSCW[Totaalband] = som > 0 ? static_cast<float>(10 * std::log10(som)) : 0;
}

float TdivOverdracht::T_TOP_CT_c(float ZB, float ZT, float RT, float ZW, float RW, double c) {
  if (c == 0) return 0;  // a path along the screen
  const double zt = std::min(ZT, 6.0F);
  double ds = static_cast<double>(RT) - RW;
  // ds * c is the distance from source to screen square to the screen. The minimum of 3.75 m also
  // keeps ds - 1 / c below positive.
  if (ds * c <= 3.75) ds = 3.75 / c;
  if (ds * c > 70 || zt < 2 || ZW > 50) return 0;
  double w = 1;
  double rw = RW;
  // Past 600 m the correction fades, to half at 675 m, while the geometry is held at the limit.
  // Receivers above 40 m fade likewise, down to 0 at 50 m.
  if (rw * c > 600) {
    w = (750 - rw * c) / 150;
    rw = 600 / c;
  }
  double zw = ZW;
  if (zw > 40) {
    w = w * (50 - zw) / 10;
    zw = 40;
  }
  const double u = 1 / c + rw;
  const double s = (zt - ZB) / (ds - 1 / c);
  // h is the line from the source over the top, carried on to the receiver and lowered with
  // distance.
  const double h = u * s + zt - u / 8.3 - (u / 150) * (u / 150);
  const double delta = zw - h;
  const float t = static_cast<float>(0.13 * u);
  float CT = 0;
  if (delta > t) {
    CT = 0;
  } else if (delta < -t) {
    CT = 5;
  } else {
    // Across a band of t on either side of h the correction runs evenly from 5 down to 0. With u =
    // 100 t is 13; a receiver at h gets 2.5 and one 6.5 m lower 3.75.
    CT = static_cast<float>((t - delta) * 5 / (2.0 * t));
  }
  return static_cast<float>(CT * w);
}

void TdivOverdracht::T_TOP_CT(const Tgkmodel& model, float ZB, float ZT, float RT, float ZW, float RW, double xbe,
                              double ybe, double xei, double yei, int iss, int cd, float& CT) {
  const Tscherm& sch = *model.schermen[iss];
  const Tgkcoord* C = &sch.crd(cd);
  // The angle needs a second point on the screen, so if the path crosses right at this corner the
  // next one is used.
  if (Trekenhulp::VGLKP(C->x, C->y, xbe, ybe, Tolerantie)) C = &sch.crd(cd + 1);
  double alfa = 0;
  Trekenhulp::ZICHO(xbe, ybe, xei, yei, C->x, C->y, alfa, Tolerantie);
  // The direction along the segment does not matter: 120 and 300 degrees both lie 30 degrees from
  // the normal, so c is 0.87.
  if (alfa > 180) alfa -= 180;
  const double phi = std::fabs(90 - alfa) * Graad;
  CT = T_TOP_CT_c(ZB, ZT, RT, ZW, RW, std::cos(phi));
}

void TdivOverdracht::dfrwerkingA(const Toktaaf& OMWG, float Breedte, float Hoek, float Rbrondfr, float Bvoor,
                                 float Bna, const Toktaaf& Adfr, int M1, int M2, Toktaaf& CDFR) {
  CDFR = Toktaaf{};
  for (int i = M1; i <= M2; ++i) {
    if (OMWG[i] <= GeenObstakel) continue;
    const double c = std::cos(std::min(std::fabs(static_cast<double>(Hoek)), 60.0) * Graad);
    const double N = Fresnelgetal(i, OMWG[i]);
    double X = 0;
    if (i >= 2 && i <= 6) {
      // The effect fades beyond 1.7 m plus half the width. With Rbrondfr = 5.2, Breedte = 1 and a
      // square path m is 3, so a gain of 4 dB becomes 1.9. The limits at 0 keep a gain from
      // turning into a loss and the reverse.
      const double m = std::max(0.0, Rbrondfr - 1.7 - Breedte / 2.0);
      X = Adfr[i] >= 0 ? std::max(0.0, Adfr[i] - 0.7 * m * c) : std::min(0.0, Adfr[i] + 0.3 * m * c);
    }
    const double B = std::max(0.0, 1 - 0.6 * Bvoor - 0.6 * Bna);
    // Full effect for N from -0.1 up, half at -0.15 and none at -0.2 or lower.
    const double g = std::clamp((N + 0.1) * 10 + 1, 0.0, 1.0);
    CDFR[i] = static_cast<float>(B * X * g);
  }
  CDFR[Totaalband] = Energiesom(CDFR, M1, M2);
}

void TdivOverdracht::schermdiffractorwerking(float OMWG, const Toktaaf& Adfr, int M1, int M2, Toktaaf& csdiff) {
  csdiff = Toktaaf{};
  if (OMWG <= GeenObstakel) return;
  for (int i = M1; i <= M2; ++i) {
    // The floor of 1 keeps the logarithm from going negative, so the result has the sign of Adfr
    // and is 0 for N up to -0.1. At N = 0 a value of 4 gives 0.95 dB.
    const double y = std::max(1.0, 20 * Fresnelgetal(i, OMWG) + 3);
    const double k = Adfr[i] < 0 ? 0.2 : 0.05;
    csdiff[i] = static_cast<float>(k * Adfr[i] * 10 * std::log10(y));
  }
}

void TdivOverdracht::LuchtDemping(float D, Toktaaf& DLU) {
  for (int i = 1; i <= AantalBanden; ++i) DLU[i] = Luchtabsorptie[i] * D;
}

void TdivOverdracht::OVDRLU(Tseef& seef, float D) { LuchtDemping(D, seef.ovd.DLU); }

void TdivOverdracht::Bodemeffect(float hs, float hr, float d, float BB, float BM, float BW, const Toktaaf& sb,
                                 const Toktaaf& sw, Toktaaf& DBOD) {
  const TBodemafstand a = Bodemafstand(d);
  const float q = static_cast<float>(Bodemfunctie(1, hs + hr, a));
  // Band 1 does not depend on the kind of ground. Later bands lose the q term as BM goes to 1, and
  // over hard ground keep -3q - 2, which is -3.3 for q = 0.425.
  DBOD[1] = -3 * q - 6;
  for (int i = 2; i <= 5; ++i) {
    const float fb = static_cast<float>(Bodemfunctie(i, hs, a));
    const float fw = static_cast<float>(Bodemfunctie(i, hr, a));
    DBOD[i] = (1 + fb * sb[i]) * BB - 3 * (1 - BM) * q + (1 + fw * sw[i]) * BW - 2;
  }
  for (int i = 6; i <= AantalBanden; ++i) DBOD[i] = BB - 3 * (1 - BM) * q + BW - 2;
}

void TdivOverdracht::Meteocorrectie(float hs, float hr, float d, double dx, double dy, TReeks<float, 1, 3>& CM) {
  double phi = 0;
  if (dy == 0) {
    // phi is the bearing from receiver to source, clockwise from the positive y axis. A dy of 0 is
    // handled apart to avoid the division; below it atan covers half the circle and is shifted by
    // 180 degrees, so (1, -1) gives 135.
    phi = dx > 0 ? std::numbers::pi / 2 : dx < 0 ? -std::numbers::pi / 2 : 0;
  } else {
    phi = std::atan(dx / dy);
    if (dy < 0) phi += phi < 0 ? std::numbers::pi : -std::numbers::pi;
  }
  // Close by f is negative and the maximum below makes the correction 0. For heights adding up to
  // 5.75 m it starts at 57.5 m and has half its strength at 115 m.
  const double f = 1 - 10.0 * (hs + hr) / d;
  const auto cm = [phi, f](double hoek, double a, double b) {
    const double s = std::sin(phi + hoek * Graad);
    return static_cast<float>(std::max(0.0, (-10 * std::log10(a - 0.1 * s + b * s * s) - 0.67) * f));
  };
  CM[1] = cm(35, 0.34, 0.045);
  CM[2] = cm(60, 0.4, 0.035);
  CM[3] = CM[2];
}

void TdivOverdracht::OVDRDE(Tseef& seef, int IB, float hbb) {
  const Tsectorbron& bron = *seef.gpaden.fbrn[IB];
  const Tgkcoord& CW = seef.wp.CW;
  const TPadhoogten ph = Padhoogten(bron, hbb, CW.z);
  // The weights in seef.brw must be set for this path before the call.
  Bodemeffect(ph.hs, ph.hr, bron.D, bron.BB, bron.BM, bron.BW, seef.brw.sb, seef.brw.sw, seef.ovd.DBOD);
  Meteocorrectie(ph.hs, ph.hr, bron.D, bron.X - CW.x, bron.Y - CW.y, seef.ovd.CM);
}

void TdivOverdracht::BRRFL(const Tgkmodel& model, Tseef& seef, int IB, float hbb) {
  seef.ovd.DRFL = Toktaaf{};
  int c = seef.gpaden.fbrn[IB]->NS;
  while (c > 1) {
    const int p = Poot(seef, c).NVS;
    // A change in the reflection count between two successive legs marks a reflection at the end
    // of leg p. A shaded point stops the walk, so its emptied bands stand.
    if (Poot(seef, c).NRF != Poot(seef, p).NRF && !VoegReflectieToe(model, seef, c, p, hbb, IB)) return;
    c = p;
  }
}

float TdivOverdracht::Samenvatting(const Toktaaf& EMSS, const Toktaaf& T, bool reflectie) {
  double S = 0;
  for (int i = 1; i <= AantalBanden; ++i) {
    if (EMSS[i] == GeenNiveau) continue;
    // An emptied reflection band holds a large negative value; subtracting it would make that band
    // swamp the sum.
    if (reflectie && T[i] <= LeegBand) continue;
    S += EnergieVanNiveau(std::max(GeenNiveau, EMSS[i] - T[i]));
  }
  // With the spectrum's own total in element 9, an equal term of 3 dB in each band returns 3, and
  // -3 returns -3. Without a usable band the result is 0.
  return S > 0 ? static_cast<float>(EMSS[Totaalband] - 10 * std::log10(S)) : 0;
}

void TdivOverdracht::GEM_OVD(Tseef& seef, const Toktaaf& EMSS, float zonderTerm) {
  Toverdr& o = seef.ovd;
  for (Toktaaf* T : {&o.DLU, &o.DBOD, &o.DSCH, &o.CDFR, &o.DRFL}) {
    (*T)[Totaalband] = NulInElkeBand(*T) ? zonderTerm : Samenvatting(EMSS, *T, T == &o.DRFL);
  }
}
