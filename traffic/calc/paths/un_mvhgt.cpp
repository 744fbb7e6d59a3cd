#include "traffic/calc/paths/un_mvhgt.h"

#include <algorithm>

#include "traffic/calc/paths/un_sorteer.h"
#include "traffic/model/grid/un_c_blokken.h"
#include "traffic/model/core/un_c_fout.h"
#include "traffic/model/objects/un_c_gkmodel.h"
#include "traffic/model/geometry/un_c_rekenhulp.h"

namespace {

constexpr double Tolerantie = 0.01;

// The side a crossing of the search line lies on: IRLSNP's 0 is the left,
// anything else (also on the object's line) the right.
constexpr int LinkerKant = 0;

// The object's polyline.
const TGKbasis& Object(const Tgkmodel& model, TmvSoort soort, int object) {
  if (soort == TmvSoort::scherm) return *model.schermen[object];
  return *model.Bodemlijnen[object];
}

// Within the reach every crossing is kept; beyond it only the nearest one.
void NeemOp(TmijnArray<TSNIJP_HZL>& kant, TSNIJP_HZL nieuw, float reikwijdte) {
  if (nieuw.AFST > reikwijdte) {
    for (int i = 0; i < kant.aantal(); ++i) {
      if (kant[i].AFST > reikwijdte) {
        if (nieuw.AFST < kant[i].AFST) kant[i] = nieuw;
        return;
      }
    }
  }
  kant.Nieuw(nieuw);
}

// The search line, the object's line and the point: what sorts the
// crossings of a candidate segment.
struct TZoektocht {
  const Tgklijnvg& zoeklijn;
  const Tgklijnvg& objectlijn;
  TmvSoort soort;
  double x;
  double y;
  int object;
  int segment;
};

// The crossings of the ground-line segments listed in the cells of
// data.cobjlijst, by side.
void NeemKandidatenOp(const Tgkmodel& model, const Tblokken& blokken, Tmvhgtdata& data,
                      const TZoektocht& z) {
  blokken.maak_obj_in_blokken_loc(o_BDL, data.cobjlijst, data.coollijst);
  for (int c = 0; c < data.coollijst.aantal(); ++c) {
    const Tcool& cool = data.coollijst[c];
    const Tbodemlijn& lijn = *model.Bodemlijnen[cool.objnr];
    if (!lijn.doetmee) continue;
    if (z.soort == TmvSoort::bodemlijn && cool.objnr == z.object && cool.crdnr == z.segment) continue;
    const Tgkcoord& p1 = lijn.crd(cool.crdnr);
    const Tgkcoord& p2 = lijn.crd(cool.crdnr + 1);
    double xs = 0;
    double ys = 0;
    if (!Trekenhulp::ISNPNT(z.zoeklijn, lijn.lvg(cool.crdnr), xs, ys, Tolerantie)) continue;
    if (!Trekenhulp::KNOTSS(xs, ys, p1.x, p1.y, p2.x, p2.y, Tolerantie)) continue;
    bool inCel = false;
    blokken.linblok(xs, ys, cool.plaats, inCel);
    if (!inCel) continue;
    TSNIJP_HZL k;
    k.AFST = static_cast<float>(Trekenhulp::afst(z.x, z.y, 0, xs, ys, 0));
    Trekenhulp::HGTSNP(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, xs, ys, k.HMV, Tolerantie);
    const bool links = Trekenhulp::IRLSNP(xs, ys, z.objectlijn, Tolerantie) == LinkerKant;
    NeemOp(links ? data.LDIST : data.RDIST, k, MvReikwijdte);
  }
}

bool VoorbijReik(const TmijnArray<TSNIJP_HZL>& kant) {
  for (int i = 0; i < kant.aantal(); ++i) {
    if (kant[i].AFST > MvReikwijdte) return true;
  }
  return false;
}

// Each side holds only the point itself.
void BeginKanten(Tmvhgtdata& data, float hoogte) {
  for (TmijnArray<TSNIJP_HZL>* kant : {&data.LDIST, &data.RDIST}) {
    kant->leeglijst();
    kant->Nieuw(TSNIJP_HZL{0, hoogte, 0});
  }
}

// Every ground-line crossing of the search line, by side, from the cells
// along the whole search line, the point's own cell first. When the own
// cell already gives both sides a crossing beyond the reach, the other
// cells cannot change the result: along each side they lie beyond the own
// cell, so their crossings are farther than the one found.
void ZoekKruisingen(const Tgkmodel& model, const Tblokken& blokken, Tmvhgtdata& data,
                    const TZoektocht& z, float hoogte) {
  int i = 0;
  int j = 0;
  blokken.isinblok(z.x, z.y, i, j);
  const int eigen = i > 0 ? blokken.getIJ(i, j) + 1 : 0;
  if (eigen > 0) {
    data.cobjlijst.leeglijst();
    data.cobjlijst.Nieuw(eigen);
    NeemKandidatenOp(model, blokken, data, z);
    if (VoorbijReik(data.LDIST) && VoorbijReik(data.RDIST)) return;
  }
  blokken.blokken_op_lijn(blokken.fxmin, blokken.fymin, blokken.fxmax, blokken.fymax, z.zoeklijn,
                          data.cobjlijst);
  int ij0 = 0;
  int ij1 = 0;
  int ij2 = 0;
  blokken.sorteer_blokken(z.x, z.y, ij0, ij1, ij2, data.cobjlijst);
  const int n = data.cobjlijst.aantal();
  if (eigen > 0 && n > 0 && data.cobjlijst[0] == eigen) {
    // The own cell is done: the others follow in their order.
    for (int k = 1; k < n; ++k) data.cobjlijst[k - 1] = data.cobjlijst[k];
    data.cobjlijst.aantal(n - 1);
  } else {
    BeginKanten(data, hoogte);
  }
  NeemKandidatenOp(model, blokken, data, z);
}

// The screen's own ground height from the nearest crossings on either side.
float SchermHoogte(const Tgkmodel& model, const Tmvhgtdata& data, const Tgkcoord& ontvanger,
                   int object) {
  const bool links = data.LDIST.aantal() > 1;
  const bool rechts = data.RDIST.aantal() > 1;
  if (links && rechts) {
    const float a = data.LDIST[1].AFST;
    const float b = data.RDIST[1].AFST;
    const float hL = data.LDIST[1].HMV;
    return hL + (data.RDIST[1].HMV - hL) * a / (a + b);
  }
  if (links) return data.LDIST[1].HMV;
  if (rechts) return data.RDIST[1].HMV;
  Tscherm& scherm = *model.schermen[object];
  SchrijfEenmaligeWnpFout(scherm.l_ft, "Onvoldoende bodemlijnen voor bepaling gemiddelde maaiveldhoogte", ft_hint,
                          o_SCH, scherm.Zonn_Id);
  return ontvanger.m;
}

bool NaderBij(const TSNIJP_HZL& a, const TSNIJP_HZL& b) { return a.AFST < b.AFST; }

}  // namespace

float MvOppervlak(const TmijnArray<TSNIJP_HZL>& kant, float reikwijdte) {
  float som = 0;
  for (int i = 1; i < kant.aantal(); ++i) {
    const TSNIJP_HZL& p = kant[i - 1];
    const TSNIJP_HZL& q = kant[i];
    if (q.AFST <= reikwijdte) {
      som += (q.AFST - p.AFST) * (p.HMV + q.HMV) / 2;
      continue;
    }
    float h = 0;
    Trekenhulp::HGTSNP(p.AFST, 0, p.HMV, q.AFST, 0, q.HMV, reikwijdte, 0, h, Tolerantie);
    return som + (reikwijdte - p.AFST) * (p.HMV + h) / 2;
  }
  const TSNIJP_HZL& laatste = kant[kant.aantal() - 1];
  return som + (reikwijdte - laatste.AFST) * laatste.HMV;
}

void mv_hgt1(const Tgkmodel& model, const Tblokken& blokken, Tmvhgtdata& mvhgtdata,
             const Tgkcoord& ontvanger, TmvSoort soort, double x, double y, int object, int segment,
             float hoogte, float& uitkomst) {
  uitkomst = ontvanger.m;
  const Tgklijnvg& objectlijn = Object(model, soort, object).lvg(segment);
  Tgklijnvg zoeklijn;
  double xv = x;
  double yv = y;
  Trekenhulp::LOODL(objectlijn, x, y, zoeklijn, xv, yv, Tolerantie);

  BeginKanten(mvhgtdata, hoogte);
  ZoekKruisingen(model, blokken, mvhgtdata, {zoeklijn, objectlijn, soort, x, y, object, segment}, hoogte);
  SorteerStabiel(mvhgtdata.LDIST, 0, mvhgtdata.LDIST.aantal(), NaderBij);
  SorteerStabiel(mvhgtdata.RDIST, 0, mvhgtdata.RDIST.aantal(), NaderBij);

  if (soort == TmvSoort::scherm) {
    const float eigen = SchermHoogte(model, mvhgtdata, ontvanger, object);
    mvhgtdata.LDIST[0].HMV = eigen;
    mvhgtdata.RDIST[0].HMV = eigen;
  }
  const float links = MvOppervlak(mvhgtdata.LDIST, MvReikwijdte);
  const float rechts = MvOppervlak(mvhgtdata.RDIST, MvReikwijdte);
  uitkomst = std::min(links, rechts) / MvReikwijdte;
}
