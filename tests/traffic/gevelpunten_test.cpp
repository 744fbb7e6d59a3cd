#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/traffic/voorbereiding_hulp.h"

namespace {

class Gevelpunten : public voorbereidingtest::Voorbereiding {
 protected:
  Twaarneempunt& Wnp(int id) {
    for (const auto& wnp : model->Waarneempunten) {
      if (wnp->Zonn_Id == id) return *wnp;
    }
    throw std::runtime_error("geen waarneempunt " + std::to_string(id));
  }
};

// Area A runs clockwise (0,0) (0,10) (20,10) (20,0), 9 m high; its edge 1 is
// the upper facade from (0,10) to (20,10), edge 3 the lower facade. Area B
// lies over the lower facade of A, 6 m high.
TEST_F(Gevelpunten, FacadeReceiversArePlacedOrReported) {
  LeesEnBereidVoor("gevel.inv");
  const std::vector<std::string> verwacht = {
      "2,\"waarneempunt heeft geen hoogte\",waarneempunt,40",
      "2,\"geen gevel gevonden\",waarneempunt,32",
      "2,\"te ver van gevel\",waarneempunt,33",
      "2,\"te dicht bij hoekpunt gebouw\",waarneempunt,34",
      "2,\"waarneempunt hoger dan gevel bebouwing\",waarneempunt,35",
      "2,\"te dicht bij hoekpunt gebouw\",waarneempunt,35",
      "2,\"te dicht bij hoekpunt gebouw\",waarneempunt,36",
      "2,\"geen gevel gevonden\",waarneempunt,43",
      "2,\"waarneempunt onder rand andere bebouwing\",waarneempunt,38",
  };
  EXPECT_EQ(Meldingen(), verwacht);
  EXPECT_TRUE(FoutGevonden);

  for (int id : {32, 33, 34, 35, 36, 38, 40, 43}) EXPECT_FALSE(Wnp(id).doetmee) << id;
  for (int id : {31, 37, 39, 41}) EXPECT_TRUE(Wnp(id).doetmee) << id;

  // 0.3 m before the middle of the upper facade, heights 1.5 and 4.5 below
  // the top of 9 m: placed on edge 1, the ground height stays.
  const Tbebouwing& a = *model->Bebouwing[0];
  const Twaarneempunt& w31 = Wnp(31);
  EXPECT_EQ(w31.T_geb, 2);
  EXPECT_EQ(w31.NRgeb, 0);
  EXPECT_EQ(w31.NRgev, 1);
  EXPECT_EQ(w31.CRD_L, &a.crd(1));
  EXPECT_EQ(w31.CRD_R, &a.crd(2));
  EXPECT_FLOAT_EQ(w31.crd(0).m, 0.0F);

  // With B_HMV the ground along the facade: m 1 at (0,10), 3 at (20,10).
  EXPECT_EQ(Wnp(37).NRgev, 1);
  EXPECT_FLOAT_EQ(Wnp(37).crd(0).m, 2.0F);

  // The receiver under area B stood on the lower facade of A.
  EXPECT_EQ(Wnp(38).NRgev, 3);
}

TEST_F(Gevelpunten, ReceiverHeightsAreCheckedAndCounted) {
  LeesEnBereidVoor("gevel.inv");
  // No height above 0: the height is z - m, the receiver's first and only
  // result height.
  const Twaarneempunt& w39 = Wnp(39);
  EXPECT_EQ(w39.NRH, 1);
  EXPECT_FLOAT_EQ(w39.hbm[0], 4.0F);
  EXPECT_EQ(w39.reltab[0], 0);
  for (int j = 1; j <= 9; ++j) EXPECT_EQ(w39.reltab[j], -1);
  EXPECT_EQ(w39.maxreltab, 0);

  const Twaarneempunt& w41 = Wnp(41);
  EXPECT_EQ(w41.NRH, 3);
  EXPECT_FLOAT_EQ(w41.hbm[2], 3.0F);
  EXPECT_EQ(w41.NRRFL, 3);
  // Reflections not given: those of the run.
  EXPECT_EQ(Wnp(31).NRRFL, Stuurvariabelen.NRRFL);
  for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(w41.w_dh_min[j], 0.0F);
  // Receiver 33 (four heights) was still taking part when they were counted.
  EXPECT_EQ(model->NTWH_ACT, 4);
  EXPECT_EQ(model->NTWH_ACTR, 3);
  // Free-field receivers stand on the first dummy building.
  EXPECT_EQ(w39.NRgeb, 0);
  EXPECT_EQ(w39.CRD_L, nullptr);
}

TEST_F(Gevelpunten, WithTheHintSettingTheFacadeDistanceIsSmaller) {
  LeesEnBereidVoor("gevel_hint.inv");
  ASSERT_TRUE(Stuurvariabelen.WnpGevelHint);
  // 0.2 m lies outside the box of the area widened by 0.11 m: a hint only.
  EXPECT_EQ(Meldingen(), std::vector<std::string>{"6,\"geen gevel gevonden\",waarneempunt,51"});
  EXPECT_FALSE(FoutGevonden);
  EXPECT_FALSE(Wnp(51).doetmee);
  EXPECT_TRUE(Wnp(52).doetmee);
  EXPECT_EQ(Wnp(52).NRgev, 1);
}

}  // namespace
