#pragma once
// The octave-band transfer terms of one sector source to the receiver: path
// difference over an obstacle, screen effect, the type-3 screen correction,
// diffractors, air absorption, ground and meteo terms, the reflection term
// and their single-number summaries. Every term is a function of the values
// it is given; the operations on a work item's state only gather those
// values and store the results in its Toverdr.
#include "traffic/model/core/un_oktaaf.h"
#include "traffic/model/core/un_reeks.h"

class Tgkmodel;
class Tseef;

// Air absorption per band, dB per metre.
extern const TReeks<float, 1, 8> Luchtabsorptie;
// Band centre frequencies, Hz.
extern const TReeks<float, 1, 8> Bandfrequentie;

// The parts of the ground functions that depend on the distance d alone,
// shared by every band and height.
struct TBodemafstand {
  float d = 0;
  double D50 = 0;   // 1 - e^(-0.02·d)
  double D2 = 0;    // 1 - e^(-2.8e-6·d²)
};
TBodemafstand Bodemafstand(float d);
// The ground function of band k at height h and distance a.d; -999 for a
// band outside 1 to 5.
double Bodemfunctie(int k, float h, const TBodemafstand& a);

// The reflection level of a percentage: -1 dB exactly at 80 %, otherwise
// 10·lg(p/100). Only for p > 0.
float ReflectieVerlies(int p);

// The reflection correction of one band: the Fresnel zone of the image I
// and receiver R, seen at the reflection point P at plan distances dIP, dRP
// from I and R, against the face between heights u and t. Returns the
// uncovered part as -20·lg(covered/H).
struct TFresnelInvoer {
  double Ix, Iy, Iz;   // image of the source
  double Rx, Ry, Rz;   // receiver side end
  double Px, Py;       // reflection point
  double u, t;         // lower and upper edge of the face at P
};
// What the zones of every band share: the line from I to R and where the
// reflection point lies along it, formed once per reflection.
struct TFresnelLijn {
  double a = 0;         // half the distance from I to R
  double zm = 0;        // height of the midpoint of I and R
  double theta = 0;     // slope of the line from I to R
  double sinTheta = 0;
  double cosTheta = 0;
  double e = 0;         // plan distance of P from the midpoint, signed by the nearer end
  double cv = 0;        // the rise of the bending ray at P
  double u = 0, t = 0;  // the face's edges at P
};
TFresnelLijn FresnelLijn(const TFresnelInvoer& in);
double FresnelCorrectie(const TFresnelLijn& lijn, double lambda);

class TdivOverdracht {
 public:
  TdivOverdracht() = delete;

  // A path difference at or below this has no obstacle.
  static constexpr float GeenObstakel = -9999;
  // The constant of the downward-bending ray, m.
  static constexpr double Kromming = 26;
  // The constant term of every band's transfer, dB.
  static constexpr double Restterm = 58.6;

  // Path difference over an obstacle top and the ground weights on the
  // receiver and on the source side.
  static void omw(float& OM, float ZT, float R, float RWAAR, float HWG, float ZW, float ZB, float HB,
                  float& SW, float& SB, bool verlagen);
  // Screen effect in bands M1..M2; DSCH[9] is left as the linear sum of the
  // positive bands.
  static void schwer(float OMWG, float HT, float CP, float CT, const Toktaaf& csdiff, const Toktaaf& Cmbs,
                     int M1, int M2, Toktaaf& DSCH);
  // The same without DSCH[9], which stays 0.
  static void schwerBanden(float OMWG, float HT, float CP, float CT, const Toktaaf& csdiff, const Toktaaf& Cmbs,
                           int M1, int M2, Toktaaf& DSCH);
  // The linear sum of the positive bands M1..M2 of T.
  static float Energiesom(const Toktaaf& T, int M1, int M2);
  // Screen effect of a residential area built up to DH percent.
  static void schwer_wk(float OMWG, float HT, float CP, float CT, const Toktaaf& Cmbs, int DH, int M1, int M2,
                        Toktaaf& DSCW);
  // Correction of a screen of type 3, c the cosine of the angle between the
  // path and the screen's normal.
  static float T_TOP_CT_c(float ZB, float ZT, float RT, float ZW, float RW, double c);
  // The same with c from the screen segment cd crossed at (xbe, ybe) and the
  // next path point (xei, yei) on the source side.
  static void T_TOP_CT(const Tgkmodel& model, float ZB, float ZT, float RT, float ZW, float RW, double xbe,
                       double ybe, double xei, double yei, int iss, int cd, float& CT);
  // Road-side diffractor; CDFR[9] is left as the linear sum.
  static void dfrwerkingA(const Toktaaf& OMWG, float Breedte, float Hoek, float Rbrondfr, float Bvoor, float Bna,
                          const Toktaaf& Adfr, int M1, int M2, Toktaaf& CDFR);
  // Diffractor on a screen top.
  static void schermdiffractorwerking(float OMWG, const Toktaaf& Adfr, int M1, int M2, Toktaaf& csdiff);
  // Air absorption over the path length D.
  static void LuchtDemping(float D, Toktaaf& DLU);
  static void OVDRLU(Tseef& seef, float D);
  // Ground effect of the zone factors BB, BM, BW with source and receiver
  // at hs and hr above their mean ground, at distance d, with the decisive
  // screen's ground weights sb and sw.
  static void Bodemeffect(float hs, float hr, float d, float BB, float BM, float BW, const Toktaaf& sb,
                          const Toktaaf& sw, Toktaaf& DBOD);
  // Meteo correction per period for a source at (dx, dy) from the receiver.
  static void Meteocorrectie(float hs, float hr, float d, double dx, double dy, TReeks<float, 1, 3>& CM);
  static void OVDRDE(Tseef& seef, int IB, float hbb);
  // Reflection term of sector source IB.
  static void BRRFL(const Tgkmodel& model, Tseef& seef, int IB, float hbb);
  // The single-number effect of a term on the spectrum EMSS.
  static float Samenvatting(const Toktaaf& EMSS, const Toktaaf& T, bool reflectie);
  // The summaries of every term into its element 9. A term that is 0 in
  // every band takes zonderTerm, the summary of such a term, which depends
  // on EMSS alone and so is formed once per spectrum by the caller.
  static void GEM_OVD(Tseef& seef, const Toktaaf& EMSS, float zonderTerm);
};
