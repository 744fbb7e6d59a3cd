#pragma once
// Median screen and side screens of a road: sound from the far carriageway
// reflects between a median screen (screen type 4) and the screens along the
// road side, which lessens the side screen's shielding. For one sector source
// the correction per band of every path point within 50 m of the median
// screen goes into the work item's mbs_g, and the legs' p_cmbs point to it.
#include "traffic/model/core/un_oktaaf.h"

class Tgkmodel;
class Tseef;

class Tinvent_mbs {
 public:
  Tinvent_mbs() = delete;

  // Corrections for sector source IBR at source height hbb above its
  // driving line, screen variant isvr.
  static void Start(const Tgkmodel& model, Tseef& seef, int IBR, float hbb, int isvr);
};

// Distance, square to the object at the end of leg c, of a point E along the
// path from the median screen; beta the direction from the median screen to
// the source.
float ZijschermAfstand(const Tgkmodel& model, const Tseef& seef, int c, float beta, float E);
// The correction of one side point: J holds the median screen's own screen
// effect and is changed only where the receiver lies in a shadow.
void BepaalCmbs(Toktaaf& J, float zw, float zb, float ztm, float zti, float Em, float Ei, float D);
// Steps of BepaalCmbs by the angle difference dalfa (degrees) of the two
// tops seen from the source, and, in the shadow of the median screen only,
// by the receiver's place r between the two.
void CmbsPerBand(Toktaaf& J, float dalfa);
void CmbsInSchaduw(Toktaaf& J, float dalfa, float r);
