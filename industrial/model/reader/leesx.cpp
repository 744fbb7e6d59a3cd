#include <algorithm>
#include <cmath>
#include <cstdint>

#include "industrial/model/tables/gkn_wri_mod.h"
#include "industrial/model/reader/invoer.h"
#include "industrial/model/reader/afdrukbaar.h"
#include "industrial/model/reader/leeshulp.h"
#include "industrial/model/messages/process_err.h"
#include "platform/afronding.h"

namespace {

using industrie::Coordn;

// Block code of COORDINATEN in message 2001.
constexpr std::int32_t kBlokcode = 1;
// Centimetre values from this magnitude on do not fit the node table.
constexpr double kGrensCm = 1.024e9;

// Whole centimetres of a coordinate in metres: the value is shifted half a
// centimetre away from zero before it is rounded. False when it is too large.
bool Centimeters(double meters, std::int32_t& cm) {
  const double honderd = 100.0 * meters;
  if (std::fabs(honderd) >= kGrensCm) return false;
  const double teken = meters < 0.0 ? -1.0 : 1.0;
  cm = static_cast<std::int32_t>(platform::RondVanNulAf(honderd + 0.5 * teken));
  return true;
}

constexpr int kMeldNietAfdrukbaar = 2846;

// The result files print a node's x and y, held in whole centimetres, and
// its heights in fixed columns: a node beyond them would print as asterisks.
bool KnoopAfdrukbaar(const Coordn& k) {
  using industrie::Afdrukbaar, industrie::kVeldXY, industrie::kVeldHoogte;
  return Afdrukbaar(k.ix * 0.01, kVeldXY) && Afdrukbaar(k.iy * 0.01, kVeldXY) && Afdrukbaar(k.z, kVeldHoogte) &&
         Afdrukbaar(k.zmv, kVeldHoogte);
}

}  // namespace

void leesx() {
  using namespace gkn_wri_mod;
  industrie::GeenKenmerk();
  industrie::Veldlezer v(record.sv());
  const std::int32_t m = v.I(1, 6);
  const double x = v.D(7, 10);
  const double y = v.D(17, 10);
  const float z = v.F(27, 10);
  const float zmv = v.F(37, 10);
  if (industrie::Leesfout(v)) return;
  if (m < 1 || m > ntknp) {
    process_err(2, 2001, kBlokcode, m);
    return;
  }
  Coordn& knoop = cord[m];
  if (!Centimeters(x, knoop.ix) || !Centimeters(y, knoop.iy)) {
    process_err(2, 2008, std::nullopt, icc);
    return;
  }
  knoop.itype = 0;
  knoop.z = z;
  knoop.zmv = zmv;
  if (!KnoopAfdrukbaar(knoop)) {
    process_err(1, kMeldNietAfdrukbaar, m);
    return;
  }
  if (knoop.ldef) {
    process_err(2, 2002, std::nullopt, m);
  } else {
    knoop.ldef = true;
  }
  ntalk = std::max(ntalk, m);
}
