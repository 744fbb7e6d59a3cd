#pragma once
// The tracer of the sound paths of one sector: the legs of the paths from
// the receiver outward and the sector sources where they meet driving lines.
// One tracer serves every sector of a work item; its lists keep their
// objects when their counts are lowered, so that later sectors reuse them.
#include <array>
#include <cstddef>
#include <cstdint>

#include "traffic/calc/paths/un_c_beencellen.h"
#include "traffic/calc/paths/un_c_geluidpad.h"
#include "traffic/calc/paths/un_c_mvhgtdata.h"
#include "traffic/calc/paths/un_c_sectorbron.h"
#include "traffic/model/grid/un_c_cool.h"
#include "traffic/model/geometry/un_c_gkcoord.h"
#include "traffic/model/core/un_c_mijnarray.h"
#include "traffic/model/core/un_c_mijnobjectlist.h"
#include "traffic/model/core/un_globaal.h"

class Tgkmodel;
class Tblokken;
class TactiefWnp;
class Tscherm;

// A point in space in double precision.
struct TPunt3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

// The plane of a reflection on a tilted screen: through the receiver
// mirrored in the tilted face (M), the screen's top above the reflection
// point as the path sees it (T0) and its foot (F0). normaal and k give the
// plane normaal . p + k = 0; bruikbaar is false where no plane follows (a
// path along the screen, or a top that coincides with the foot).
struct THellendVlak {
  TPunt3 F0;
  TPunt3 T0;
  TPunt3 M;
  TPunt3 normaal;
  double k = 0;
  bool bruikbaar = false;
};

class Tgeluidpaden {
 public:
  const Tgkmodel* fmodel = nullptr;
  const Tblokken* fblokken = nullptr;
  TactiefWnp* fwp = nullptr;
  Tsectorhoeken fsh;       // copy of the sector table
  int fistap = 0;          // sector being traced
  int fn_seg = 0;          // legs of the half-line trace in progress
  int fisvr = 0;           // screen variant
  TmijnArray<Tcool> fcoollijst;  // candidates from the block grid
  TmijnArray<int> fcobjlijst;    // cells along a line
  TBeencellen fbeencellen;       // cells along each leg, shared with the ground profile
  Tmvhgtdata* fmvhgtData = nullptr;
  // Legs 1 to fpad.aantal(); item 0 stands for the receiver.
  TmijnObjectlist<Tgeluidpad> fpad{1};
  // Sector sources 1 to fbrn.aantal(); item 0 takes no part.
  TmijnObjectlist<Tsectorbron> fbrn{1};

  Tgeluidpaden();
  Tgeluidpaden(const Tgeluidpaden&) = delete;
  Tgeluidpaden& operator=(const Tgeluidpaden&) = delete;

  // Traces sector istap: the legs of its paths and its sector sources. hb is
  // the source height above the driving line, which a reflection on a
  // tilted screen depends on; hellend becomes true when such a reflection
  // was traced (the caller clears it).
  void Start(const Tgkmodel& model, const Tblokken& blokken, Tmvhgtdata& mvhgtdata, const Tsectorhoeken& sh,
             TactiefWnp& wp, int istap, int isvr, float hb, bool& hellend);

  // The point from which leg i of a reflected path is seen: the right end of
  // the facade mirrored in the line of the reflection that started its trace.
  void SpiegelPunt(int i, Tgkcoord& punt) const;
  // The line through punt with direction hoek (radians) crosses, on either
  // side of the point, an edge of a built-up area or a screen segment of the
  // cluster: the reflecting cluster for modus 0, the screening one for 1.
  bool RaaktCluster(int modus, const Tgkcoord& punt, double hoek, int cluster);
  // A trace meets segment S1-S2 at its own start: the segment lies along the
  // trace's start line (both ends within 0.01 m of it) and the crossing lies
  // within 0.01 m of the start point, W being its distance from it. A trace
  // reflected by a screen on a facade's line starts on that facade too, and
  // must not end there whichever way the rounding of its crossing goes.
  static bool OpEigenStart(const Tgklijnvg& start, const Tgkcoord& S1, const Tgkcoord& S2, double W);

 private:
  // The unit direction of a line of the cluster test, kept with the point
  // and direction it was made for: the legs of one trace look along the
  // same few lines.
  struct TZichtlijn {
    std::uint64_t x = 0, y = 0, hoek = 0;  // the bits of the inputs
    bool gemaakt = false;
    double ux = 0, uy = 0;
  };
  std::array<TZichtlijn, 4> fzichtlijnen{};
  std::size_t fvolgendeZichtlijn = 0;
  const TZichtlijn& Zichtlijn(const Tgkcoord& punt, double hoek);

  // The line of a half-line trace and where it starts.
  struct THalflijn {
    int nrefl;        // reflections before its legs
    int eind;         // kind of the object it starts on
    double X0;
    double Y0;
    float D0;         // path distance at the start
    int NSG0;         // object and segment it starts on
    int NGV0;
    int vorig;        // the leg at whose end it starts
    Tgklijnvg start;  // the start line with its side flag
    Tgklijnvg lbis;   // the half-line
    double rx;        // its direction of travel (any length)
    double ry;
    int rln;          // only this driving line (index) and segment, or -1
    int seg;
  };
  // Where the half-line meets an obstacle segment.
  struct TKruising {
    double x = 0;
    double y = 0;
    double W = 0;   // plan distance from the start
    double dL = 0;  // distance of the start from the obstacle's line
  };

  void BepaalPaden(bool& hellend, float hb);
  void Reflecteer(int i, bool& hellend, float hb);
  void HellendeReflectie(int i, const Tgkcoord& P, float hb);
  // Traces the reflection of P in line lijn at (rx, ry), the end of leg i,
  // admitting sources on driving line rln, segment seg only (or any).
  void VolgGespiegeld(int i, const Tgklijnvg& lijn, const Tgkcoord& P, double rx, double ry, int eind, int rln,
                      int seg);
  void VolgHalflijn(const THalflijn& h);
  int ZoekSectorbronnen(int leg, int rln, int seg);

  bool Kaderpunt(const THalflijn& h, int& k_f, double& xf, double& yf) const;
  bool Kruist(const THalflijn& h, const Tgklijnvg& L_S, const Tgkcoord& S1, const Tgkcoord& S2,
              TKruising& kr) const;
  // How far (x, y) lies ahead of the start along the direction of travel,
  // in units of that direction's length; and whether a crossing there ends
  // a leg: ahead, and in front of the start line or on it.
  static double Voorsprong(const THalflijn& h, double x, double y);
  static bool Telt(const THalflijn& h, double x, double y);
  void Schermen(const THalflijn& h);
  void Gebieden(const THalflijn& h, Tobjectsoort soort);
  Tgeluidpad& NieuwBeen(const THalflijn& h, const TKruising& kr, const Tgklijnvg& L_S, int eind, int nsg,
                        int ngv);
  void ZetVlaggen(Tgeluidpad& been, const THalflijn& h, double dL, int cluster_r, int cluster_a, int spectrum);
  void Orden(int eerste, int laatste);
  void Kaderbeen(const THalflijn& h, int k_f, double xf, double yf);
  void Trim(const THalflijn& h, int eerste);
  Tgkcoord Kijkpunt(int leg) const;
  bool Kruispunt(int leg, const Tgklijnvg& L, const Tgkcoord& Q1, const Tgkcoord& Q2, double& px,
                 double& py) const;
  bool OpSegment(int leg, const Tgkcoord& Q1, const Tgkcoord& Q2, double px, double py) const;
  double Kijkhoekdeel(int leg, const Tgkcoord& Q1, const Tgkcoord& Q2, double px, double py) const;
  Tsectorbron& NieuweBron();
  Tgkcoord VorigPunt(int i) const;
  const Tsectorhoekstap& Sector() const { return fsh.stap[static_cast<std::size_t>(fistap)]; }
  const Tgklijnvg& Reflectielijn(int eind, int nsg, int ngv) const;
};

// The reflecting plane of segment `segment` of a tilted screen for the path
// from P to the reflection point R, seen by receiver CW (its z the receiver
// position's height).
THellendVlak HellendVlak(const Tscherm& scherm, int segment, int isvr, double Px, double Py, double Rx,
                         double Ry, const Tgkcoord& CW);
// The crossing H of the line Q1-Q2 (each raised by hb) with the plane, when
// it lies in the segment's plan box.
bool SnijpuntMetVlak(const THellendVlak& vlak, const Tgkcoord& Q1, const Tgkcoord& Q2, float hb, TPunt3& H);
// The reflection point in plan for the source point H: the crossing of the
// plan lines T0-F0 and M-H; R itself when these coincide (M on T0-F0).
bool HellendReflectiepunt(const THellendVlak& vlak, const TPunt3& H, double Rx, double Ry, double& x, double& y);
