#include <gtest/gtest.h>

#include "camera/rails/CameraRailFov.h"
#include "camera/rails/CameraRailFovList.h"
#include "platform/render/Camera.h"
#include "support/GameTest.h"
#include "support/camera/RailKeys.h"
#include "support/camera/RailRig.h"

namespace vg::test {
namespace {

using Interpolation = CameraRailFovList::CameraRailInterpolation;

class CameraRailFovListTest : public GameTest {
 protected:
  Ref<CameraRailPath> Straight(const std::string& name = "Rail") {
    return RailRig::Rail({{{0, 0, 0}}, {{10, 0, 0}}, {{20, 0, 0}}}, false, name);
  }
  static void Fov(CameraRailFovList& list, float p, float fieldOfView, float size = 5.0f) {
    KeyAt<CameraRailFov>(list, p, [&](CameraRailFov& k) {
      k.fieldOfView = fieldOfView;
      k.orthographicSize = size;
    });
  }
};

TEST_F(CameraRailFovListTest, WithoutKeysTheCamerasValues) {
  CameraRailFovList& list = *Straight()->fovList();
  EXPECT_EQ(list.GetValue(0.5f, false), 60.0f);
  EXPECT_EQ(list.GetValue(0.5f, true), 5.0f);

  Ref<Camera> camera = Spawn<Camera>("Camera");
  camera->SetFieldOfView(35.0f);
  camera->SetOrthographicSize(8.0f);
  EXPECT_EQ(list.GetValue(0.5f, false), 35.0f);
  EXPECT_EQ(list.GetValue(0.5f, true), 8.0f);
}

TEST_F(CameraRailFovListTest, NoneBlendsAsLinearAndTheSizeFollowsItsOwnKeys) {
  CameraRailFovList& list = *Straight()->fovList();
  Fov(list, 0.0f, 60.0f, 4.0f);
  Fov(list, 0.5f, 40.0f, 8.0f);
  for (const Interpolation mode : {Interpolation::None, Interpolation::Linear}) {
    list.interpolation = mode;
    EXPECT_FLOAT_EQ(list.GetValue(0.25f, false), 50.0f);
    EXPECT_FLOAT_EQ(list.GetValue(0.25f, true), 6.0f);
  }
}

TEST_F(CameraRailFovListTest, ControlPointsAddedGetKeysAndAKeyBetweenKeepsItsSize) {
  Ref<CameraRailPath> rail = Straight();
  CameraRailFovList& list = *rail->fovList();
  rail->AddPoint(Vector3(30, 0, 0));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetFovPoint(0)->positionMode, CameraRailPointMode::AtControlPoint);
  EXPECT_EQ(list.GetFovPoint(0)->fieldOfView, 60.0f);

  const Ref<CameraRailFov> between =
      list.AddFovBetween(*rail->controlPoints[0], *rail->controlPoints[1], 0.5f, 30.0f, 12.0f);
  EXPECT_EQ(between->fieldOfView, 30.0f);
  EXPECT_EQ(between->orthographicSize, 12.0f);

  // Unbound, the rail's new points leave the list alone.
  list.Deinit();
  rail->AddPoint(Vector3(40, 0, 0));
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(CameraRailFovListTest, AChainedListBlendsIntoTheNextRailsFirstKey) {
  Ref<CameraRailPath> next = Straight("Next");
  Fov(*next->fovList(), 0.0f, 20.0f);
  Fov(*next->fovList(), 0.5f, 90.0f);
  Ref<CameraRailPath> rail = Straight();
  rail->SetNextPath(next);
  rail->SetContinueIntoNextPath(true);
  CameraRailFovList& list = *rail->fovList();
  list.interpolation = Interpolation::Linear;
  Fov(list, 0.0f, 60.0f);
  Fov(list, 0.5f, 40.0f);
  EXPECT_FLOAT_EQ(list.GetValue(0.75f, false), 30.0f);

  // Not chained, the last key holds.
  rail->SetContinueIntoNextPath(false);
  EXPECT_FLOAT_EQ(list.GetValue(0.75f, false), 40.0f);
}

}  // namespace
}  // namespace vg::test
