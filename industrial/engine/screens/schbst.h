#pragma once
// Two crossings, i1 nearer the source and i2 nearer the point, of the n in
// the list, taken together: the one whose top stands higher above the bent
// ray counts as it is; the other is worked out again for the part of the path
// between the first one's top and its own end (in working record n + 2 for a
// dominating i1, n + 1 for a dominating i2), unless the dominating top lies
// below the bent ray. The sum of both, per band, within 0..40 dB.
#include "industrial/engine/paths/schermpad.h"
#include "industrial/model/tables/indus_mod.h"

industrie::Spectrum9 schbst(int i1, int i2, indus_mod::Schermlijst& snp, int n,
                            const indus_mod::Rflpad& pad, const Schermpad& p);
