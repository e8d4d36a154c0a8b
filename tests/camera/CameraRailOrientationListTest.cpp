#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailOrientation.h"
#include "camera/rails/CameraRailOrientationList.h"
#include "camera/rails/CameraRailPath.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

using Interpolation = CameraRailOrientationInterpolation;

class CameraRailOrientationListTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rail = RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}, {{30, 0, 0}}});
    list = rail->orientationList();
  }
  // A key at a percentage turned by yaw degrees.
  Ref<CameraRailOrientation> Key(float p, float yaw) {
    Ref<CameraRailOrientation> key = rail->gameObject().AddComponent<CameraRailOrientation>();
    key->rotation = Quaternion::Euler(0, yaw, 0);
    list->AddPointAtPercentage(*key, p);
    return key;
  }
  static void ExpectSame(Quaternion actual, Quaternion expected) {
    EXPECT_NEAR(std::abs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f) << ::testing::PrintToString(actual);
  }

  Ref<CameraRailPath> rail;
  Ref<CameraRailOrientationList> list;
};

TEST_F(CameraRailOrientationListTest, NoKeyOrOneKey) {
  ExpectSame(list->GetOrientation(0.5f), Quaternion::Identity());
  Key(0.4f, 90);
  for (float p : {0.0f, 0.4f, 1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(p);
    ExpectSame(list->GetOrientation(p), Quaternion::Euler(0, 90, 0));
  }
}

TEST_F(CameraRailOrientationListTest, EachInterpolationAtItsTellingPercentages) {
  Key(0.0f, 0);
  Key(0.5f, 90);
  Key(1.0f, 180);
  struct Case {
    const char* name;
    Interpolation mode;
    float p;
    float yaw;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {.name = "none at 0 takes the key ahead", .mode = Interpolation::None, .p = 0.0f, .yaw = 90},
      {.name = "none between takes the key ahead", .mode = Interpolation::None, .p = 0.6f, .yaw = 180},
      {.name = "linear halfway", .mode = Interpolation::Linear, .p = 0.25f, .yaw = 45},
      {.name = "linear reads NaN as 0", .mode = Interpolation::Linear, .p = nan, .yaw = 0},
      {.name = "linear clamps past the end", .mode = Interpolation::Linear, .p = 3.0f, .yaw = 180},
      {.name = "smooth halfway", .mode = Interpolation::Smooth, .p = 0.75f, .yaw = 135},
      {.name = "squad at a key", .mode = Interpolation::Squad, .p = 0.5f, .yaw = 90},
      {.name = "squad reads NaN as 0", .mode = Interpolation::Squad2, .p = nan, .yaw = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list->orientationInterpolation = c.mode;
    ExpectSame(list->GetOrientation(c.p), Quaternion::Euler(0, c.yaw, 0));
  }
}

TEST_F(CameraRailOrientationListTest, EqualKeysInSquadGiveThatRotationEverywhere) {
  for (float p : {0.0f, 0.3f, 0.6f, 1.0f}) Key(p, 30);
  for (Interpolation mode : {Interpolation::Squad, Interpolation::Squad2}) {
    list->orientationInterpolation = mode;
    for (float p : {0.0f, 0.1f, 0.3f, 0.45f, 0.99f, 1.0f}) {
      SCOPED_TRACE(p);
      ExpectSame(list->GetOrientation(p), Quaternion::Euler(0, 30, 0));
    }
  }
  EXPECT_EQ(log().Count(LogLevel::Info, "squad"), 0);
}

TEST_F(CameraRailOrientationListTest, ALookAtKeyTurnsOnlyWhenTheListRecalculates) {
  Ref<GameObject> target = GameObject::Create("Target");
  target->transform().SetPosition(Vector3{10, 0, 10});
  const Ref<CameraRailOrientation> key = list->AddOrientationBetween(
      *rail->controlPoints[1], *rail->controlPoints[2], 0.0f, Quaternion::Identity());
  key->lookTarget = Ref<Transform>(&target->transform());
  list->RecalculatePoints();
  ExpectSame(key->rotation, Quaternion::LookRotation(Vector3::forward()));

  target->transform().SetPosition(Vector3{20, 0, 0});
  ExpectSame(key->rotation, Quaternion::LookRotation(Vector3::forward()));
  rail->RecalculateStoredValues();
  ExpectSame(key->rotation, Quaternion::LookRotation(Vector3::right()));
}

TEST_F(CameraRailOrientationListTest, KeysOnControlPointsLookAlongTheHandleOrTheRail) {
  // The handle's position relative to the rail's origin, as the rails always looked.
  CameraRailControlPoint& handled = *rail->controlPoints[1];
  handled.forwardControlPoint = Vector3{0, 0, 5};
  list->AddOrientationAtControlPoint(handled);
  // A point at the origin with its handle on it: the rail's direction there.
  list->AddOrientationAtControlPoint(*rail->controlPoints[0]);
  ExpectSame(list->GetOrientationPoint(0)->rotation, Quaternion::LookRotation(Vector3::right()));
  ExpectSame(list->GetOrientationPoint(1)->rotation, Quaternion::LookRotation(Vector3{10, 0, 5}));
  EXPECT_EQ(list->GetOrientationPoint(1)->hideFlags(), HideFlags::HideInInspector);
  EXPECT_EQ(list->GetOrientationPoint(1)->fullName, "Rail Key Orientation 1");
}

TEST_F(CameraRailOrientationListTest, AddingAPointByPositionGivesItTwoKeys) {
  const Ref<CameraRailControlPoint> added = rail->AddPoint(Vector3{40, 0, 0});
  ASSERT_EQ(list->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list->GetPoint(i)->positionMode, CameraRailPointMode::AtControlPoint);
    EXPECT_EQ(list->GetPoint(i)->controlPoint, added);
  }
  // Let go by the cleared rail: only the rail's own call adds a key, the event no longer does.
  rail->ClearPoints();
  rail->AddPoint(Vector3{50, 0, 0});
  EXPECT_FALSE(list->initialized);
  EXPECT_EQ(list->Count(), 3);
}

}  // namespace
}  // namespace vg::test
