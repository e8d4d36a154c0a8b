#include <gtest/gtest.h>

#include "camera/rails/CameraRailFov.h"
#include "camera/rails/CameraRailFovList.h"
#include "camera/rails/CameraRailSpeed.h"
#include "camera/rails/CameraRailSpeedList.h"
#include "support/GameTest.h"
#include "support/camera/RailKeys.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

using Interpolation = CameraRailSpeedList::CameraRailInterpolation;

class CameraRailSpeedListTest : public GameTest {
 protected:
  Ref<CameraRailPath> Straight(bool loop = false) {
    return RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}}, loop);
  }
  static Ref<CameraRailSpeed> Speed(CameraRailSpeedList& list, float p, float speed) {
    return KeyAt<CameraRailSpeed>(list, p, [speed](CameraRailSpeed& k) { k.speed = speed; });
  }
};

TEST_F(CameraRailSpeedListTest, BlendsBetweenTheKeysAroundThePercentage) {
  struct Case {
    const char* name;
    bool loop;
    Interpolation interpolation;
    float p;
    float speed;
  };
  // Keys at 0.2 (speed 1) and 0.8 (speed 3).
  const Case cases[] = {
      {.name = "looped, past the last key, toward the first", .loop = true,
       .interpolation = Interpolation::Linear, .p = 0.9f, .speed = 2.5f},
      {.name = "linear halfway", .loop = false, .interpolation = Interpolation::Linear, .p = 0.5f, .speed = 2.0f},
      {.name = "smooth a quarter in", .loop = false, .interpolation = Interpolation::Smooth, .p = 0.35f,
       .speed = 1.3125f},
      {.name = "smooth before the first key holds it", .loop = false, .interpolation = Interpolation::Smooth,
       .p = 0.1f, .speed = 1.0f},
      {.name = "none takes the key ahead", .loop = false, .interpolation = Interpolation::None, .p = 0.3f,
       .speed = 3.0f},
      {.name = "looped, at 1 the last key, even smooth", .loop = true, .interpolation = Interpolation::Smooth,
       .p = 1.0f, .speed = 3.0f},
      {.name = "past the last key of an open rail", .loop = false, .interpolation = Interpolation::Linear,
       .p = 0.9f, .speed = 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<CameraRailPath> rail = Straight(c.loop);
    CameraRailSpeedList& list = *rail->speedList();
    Speed(list, 0.2f, 1.0f);
    Speed(list, 0.8f, 3.0f);
    list.interpolation = c.interpolation;
    EXPECT_FLOAT_EQ(list.GetSpeed(c.p), c.speed);
  }
}

TEST_F(CameraRailSpeedListTest, TheSmoothFieldOfViewAlreadyMovesBeforeTheFirstKey) {
  Ref<CameraRailPath> rail = Straight();
  CameraRailFovList& fov = *rail->fovList();
  KeyAt<CameraRailFov>(fov, 0.2f, [](CameraRailFov& k) { k.fieldOfView = 60.0f; });
  KeyAt<CameraRailFov>(fov, 0.6f, [](CameraRailFov& k) { k.fieldOfView = 40.0f; });
  CameraRailSpeedList& speed = *rail->speedList();
  Speed(speed, 0.2f, 60.0f);
  Speed(speed, 0.6f, 40.0f);
  // t = -0.25: the smoothstep gives 0.21875 of the way.
  EXPECT_FLOAT_EQ(fov.GetValue(0.1f, false), 55.625f);
  EXPECT_FLOAT_EQ(speed.GetSpeed(0.1f), 60.0f);
}

TEST_F(CameraRailSpeedListTest, FewKeys) {
  Ref<CameraRailPath> rail = Straight();
  CameraRailSpeedList& list = *rail->speedList();
  EXPECT_EQ(list.GetSpeed(0.5f), 0.0f);
  EXPECT_EQ(log().Count(LogLevel::Info, "no speed keys"), 1);
  EXPECT_EQ(list.GetMinimumSpeed(), Mathf::Infinity);
  EXPECT_FALSE(list.IsActive());

  Speed(list, 0.7f, 2.0f);
  for (const float p : {0.0f, 0.7f, 1.0f}) EXPECT_EQ(list.GetSpeed(p), 2.0f);
  EXPECT_TRUE(list.IsActive());
  list.SetSpeedsEnabled(false);
  EXPECT_FALSE(list.IsActive());
}

TEST_F(CameraRailSpeedListTest, SpeedsStayAboveZero) {
  Ref<CameraRailPath> rail = Straight(true);
  CameraRailSpeedList& list = *rail->speedList();
  Ref<CameraRailSpeed> slow = Speed(list, 0.1f, 4.0f);
  Speed(list, 0.5f, 2.0f);
  for (const float value : {-1.0f, 0.0f}) {
    slow->SetSpeed(value);
    EXPECT_EQ(slow->speed, CameraRailSpeed::kMinimumSpeed);
  }
  EXPECT_EQ(CameraRailSpeed::kMinimumSpeed, 1e-7f);
  slow->SetSpeed(3.0f);
  EXPECT_EQ(list.GetMinimumSpeed(), 2.0f);
}

TEST_F(CameraRailSpeedListTest, KeysAddedBetweenControlPointsClampTheirFraction) {
  Ref<CameraRailPath> rail = Straight();
  CameraRailSpeedList& list = *rail->speedList();
  const Ref<CameraRailSpeed> key = list.AddSpeedBetween(*rail->controlPoints[0], *rail->controlPoints[1], 1.5f);
  EXPECT_EQ(key->fraction, 1.0f);
  EXPECT_EQ(key->speed, 1.0f);
  EXPECT_EQ(key->hideFlags(), HideFlags::HideInInspector);
  list.AddSpeedAtControlPoint(*rail->controlPoints[2]);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetSpeedPoint(1)->positionMode, CameraRailPointMode::AtControlPoint);
}

}  // namespace
}  // namespace vg::test
