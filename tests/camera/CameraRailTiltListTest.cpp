#include <cmath>

#include <gtest/gtest.h>

#include "camera/rails/CameraRailTilt.h"
#include "camera/rails/CameraRailTiltList.h"
#include "support/GameTest.h"
#include "support/camera/RailKeys.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

using Interpolation = CameraRailTiltList::CameraRailInterpolation;

class CameraRailTiltListTest : public GameTest {
 protected:
  static Ref<CameraRailTilt> Tilt(CameraRailTiltList& list, float p, float tilt) {
    return KeyAt<CameraRailTilt>(list, p, [tilt](CameraRailTilt& k) { k.tilt = tilt; });
  }
};

TEST_F(CameraRailTiltListTest, TiltsBlendTheShortWayRound) {
  Ref<CameraRailPath> rail = RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}});
  CameraRailTiltList& list = *rail->tiltList();
  EXPECT_EQ(list.GetTilt(0.5f), 0.0f);
  Tilt(list, 0.2f, 350.0f);
  EXPECT_EQ(list.GetTilt(0.9f), 350.0f);
  Tilt(list, 0.6f, 10.0f);
  struct Case {
    Interpolation mode;
    float p;
    float tilt;
  };
  const Case cases[] = {
      {.mode = Interpolation::Linear, .p = 0.4f, .tilt = 360.0f},
      {.mode = Interpolation::Smooth, .p = 0.4f, .tilt = 360.0f},
      {.mode = Interpolation::None, .p = 0.3f, .tilt = 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    list.interpolation = c.mode;
    EXPECT_NEAR(list.GetTilt(c.p), c.tilt, 1e-4f);
  }
}

TEST_F(CameraRailTiltListTest, AutoTiltBanksIntoTurnsAndNotOnAStraightRail) {
  Ref<CameraRailPath> straight = RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}});
  CameraRailTiltList& list = *straight->tiltList();
  Ref<CameraRailTilt> key = Tilt(list, 0.5f, 25.0f);
  Ref<CameraRailTilt> end = Tilt(list, 1.0f, 25.0f);
  list.AutoTiltAll();
  for (const Ref<CameraRailTilt>& k : {key, end}) {
    EXPECT_FALSE(std::isnan(k->tilt));
    EXPECT_NEAR(k->tilt, 0.0f, 1e-3f);
  }

  // A rail that turns: the key banks, and harder with more strength.
  Ref<CameraRailPath> bend =
      RailRig::Rail({{{0, 0, 0}, {5, 0, 0}}, {{10, 0, 10}, {0, 0, 5}}, {{0, 0, 20}, {-5, 0, 0}}}, false, "Bend");
  CameraRailTiltList& turning = *bend->tiltList();
  Ref<CameraRailTilt> inTurn = Tilt(turning, 0.5f, 0.0f);
  turning.AutoTilt(*inTurn);
  const float once = inTurn->tilt;
  EXPECT_FALSE(std::isnan(once));
  EXPECT_NE(once, 0.0f);
  turning.autoTiltStrength = 2.0f;
  turning.AutoTilt(*inTurn);
  EXPECT_NEAR(inTurn->tilt, 2.0f * once, 1e-3f);
}

}  // namespace
}  // namespace vg::test
