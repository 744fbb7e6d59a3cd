/*
 * Answers each query with the numbers 1 up to the count of the requested kind, all filed in block
 * 1, so the line and point arguments do not affect the result. The span views the calling thread's
 * list with that number and holds until that thread's next query on it.
 */
#include "industrial/engine/blokvraag.h"

#include <vector>

#include "industrial/model/gkn_wri_mod.h"

namespace {

constexpr int kEnigBlok = 1;

thread_local std::vector<ObjInBlok> lijsten[2];

int Aantal(int soort) {
  using namespace gkn_wri_mod;
  switch (soort) {
    case kBlokGebouwen:
      return ntalg;
    case kBlokBodemlijnen:
      return ntalb;
    case kBlokBebouwing:
      return ntalbb;
    default:
      return 0;
  }
}

}  // namespace

std::span<const ObjInBlok> objecten_op_lijn(int ilst, int soort, double /*a*/, int /*b*/, double /*c*/) {
  // ilst must be 1 or 2; it is not checked.
  auto& lijst = lijsten[ilst - 1];
  lijst.clear();
  for (int i = 1; i <= Aantal(soort); ++i) lijst.push_back({i, kEnigBlok});
  return lijst;
}

std::span<const ObjInBlok> objecten_rond_punt(int ilst, int soort, double a, int b, double c, double /*x*/,
                                              double /*y*/, int& c1, int& c3) {
  const auto lijst = objecten_op_lijn(ilst, soort, a, b, c);
  c1 = c3 = static_cast<int>(lijst.size());
  return lijst;
}

bool in_blok(double /*x*/, double /*y*/, int blok) { return blok == kEnigBlok; }
