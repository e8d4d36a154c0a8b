#include <gtest/gtest.h>

#include "camera/CameraAnchor.h"
#include "camera/FreeFlyCamera.h"
#include "camera/MouseLookToggle.h"
#include "camera/OrbitMouseCamera.h"
#include "platform/render/Camera.h"
#include "support/GameTest.h"

namespace vg::test {
namespace {

using input::KeyCode;

constexpr float kFrame = 0.0625f;

class MouseCamerasTest : public GameTest {
 protected:
  void Run(int frames) { Frames(frames, kFrame); }
};

TEST_F(MouseCamerasTest, TheAnchorFacesItsTargetAndWithoutOneKeepsItsRotation) {
  Ref<CameraAnchor> anchor = Spawn<CameraAnchor>("Anchor");
  const Quaternion start = Quaternion::Euler(10.0f, 20.0f, 0.0f);
  anchor->transform().SetRotation(start);
  Run(2);
  EXPECT_EQ(anchor->transform().rotation(), start);
  Ref<Transform> target(&GameObject::Create("Target")->transform());
  target->SetPosition(Vector3(5.0f, 0.0f, 5.0f));
  anchor->target = target;
  Run(1);
  EXPECT_NEAR(anchor->transform().eulerAngles().y, 45.0f, 1e-3f);
  target->SetPosition(Vector3(-5.0f, 0.0f, 0.0f));
  Run(1);
  EXPECT_NEAR(anchor->transform().eulerAngles().y, 270.0f, 1e-3f) << "every frame";
}

TEST_F(MouseCamerasTest, EscapeTwiceResumesTheLookFromThePitchItHad) {
  Ref<MouseLookToggle> look = Spawn<MouseLookToggle>("Look");
  input().SetAxis("Mouse Y", 1.0f);
  Run(2);
  EXPECT_EQ(look->lookPitch, 30.0f);
  input().Tap(KeyCode::Escape);
  Run(3);
  EXPECT_TRUE(look->lookPaused);
  EXPECT_EQ(look->lookPitch, 30.0f);
  input().Tap(KeyCode::Escape);
  Run(1);
  EXPECT_FALSE(look->lookPaused);
  EXPECT_EQ(look->lookPitch, 45.0f);
  Run(2);
  EXPECT_EQ(look->lookPitch, 60.0f) << "clamped";
  EXPECT_NEAR(look->transform().localEulerAngles().x, 300.0f, 1e-3f);
}

TEST_F(MouseCamerasTest, FreeFlyActsOnlyWithTheRightButtonHeld) {
  Ref<Transform> target(&GameObject::Create("Target")->transform());
  Ref<FreeFlyCamera> fly = Spawn<FreeFlyCamera>("Fly");
  fly->transform().SetEulerAngles(Vector3(10.0f, 30.0f, 0.0f));
  fly->orbitTarget = target;
  const Vector3 at = fly->transform().position();
  Run(1);
  EXPECT_NEAR(fly->orbitYaw, 60.0f, 1e-3f) << "yaw from Euler x + 50";
  EXPECT_NEAR(fly->orbitPitch, 30.0f, 1e-3f) << "pitch from Euler y";
  EXPECT_EQ(fly->orbitDistance, 30.0f);
  input().Press(KeyCode::W);
  input().SetAxis("Mouse X", 1.0f);
  Run(4);
  EXPECT_EQ(fly->transform().position(), at);
  EXPECT_EQ(fly->wantedDistance, 10.0f);
  input().Press(KeyCode::Mouse1);
  Run(1);
  EXPECT_NEAR(fly->orbitYaw, 65.0f, 1e-3f);
  EXPECT_NEAR(Vector3::Distance(fly->transform().position(), target->position()), 30.0f, 1e-3f)
      << "the first at 30";
  EXPECT_EQ(fly->orbitDistance, 10.0f);
  Run(1);
  EXPECT_NEAR(Vector3::Distance(fly->transform().position(), target->position()), 10.0f, 1e-3f);
  Run(40);
  EXPECT_EQ(fly->wantedDistance, 2.0f) << "W clamps at 2";
  input().Release(KeyCode::W);
  input().Press(KeyCode::S);
  Run(200);
  EXPECT_EQ(fly->wantedDistance, 60.0f) << "S clamps at 60";
}

TEST_F(MouseCamerasTest, WrapAndClampTurnsOnceThenClamps) {
  struct Case {
    float angle, expected;
  };
  const Case cases[] = {
      {.angle = 370.0f, .expected = 10.0f}, {.angle = -370.0f, .expected = -10.0f},
      {.angle = 800.0f, .expected = 80.0f}, {.angle = -30.0f, .expected = -20.0f},
      {.angle = 45.0f, .expected = 45.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(FreeFlyCamera::WrapAndClamp(c.angle, -20.0f, 80.0f), c.expected);
  }
}

class OrbitTest : public MouseCamerasTest {
 protected:
  // The pivot with the main camera as its child, 8 units behind it.
  void Build() {
    Ref<GameObject> pivot = GameObject::Create("Pivot");
    Ref<GameObject> view = GameObject::Create("Main Camera");
    view->SetTag("MainCamera");
    view->AddComponent<Camera>();
    view->transform().SetParent(Ref<Transform>(&pivot->transform()), false);
    view->transform().SetLocalPosition(Vector3(0.0f, 0.0f, -8.0f));
    target = Ref<Transform>(&GameObject::Create("Target")->transform());
    orbit = pivot->AddComponent<OrbitMouseCamera>();
    orbit->pivotTarget = target;
  }
  Ref<OrbitMouseCamera> orbit;
  Ref<Transform> target;
};

TEST_F(OrbitTest, TurnsByItselfAFixedAngleEachFrameUnlessDragged) {
  Build();
  Run(10);
  EXPECT_NEAR(orbit->wantedYaw, 0.5f, 1e-5f);
  EXPECT_EQ(orbit->wantedZoom, 8.0f);
  input().Press(KeyCode::Mouse0);
  input().SetAxis("Mouse X", 0.5f);
  input().SetAxis("Mouse Y", 0.25f);
  Run(1);
  EXPECT_NEAR(orbit->wantedYaw, 3.0f, 1e-5f);
  EXPECT_NEAR(orbit->wantedPitch, -1.25f, 1e-5f);
  orbit->allowMouse = false;
  Run(1);
  EXPECT_NEAR(orbit->wantedYaw, 3.05f, 1e-5f) << "without the mouse allowed it turns by itself";
}

TEST_F(OrbitTest, AWheelValueOfOneOrMoreTakesTheZoomToZeroOrBelow) {
  struct Case {
    float wheel, expected;
  };
  for (const Case c : {Case{.wheel = 1.0f, .expected = 0.0f}, Case{.wheel = 1.5f, .expected = -4.0f},
                       Case{.wheel = 0.5f, .expected = 4.0f}}) {
    SCOPED_TRACE(c.wheel);
    Restart();
    Build();
    Run(1);
    input().SetAxis("Mouse ScrollWheel", c.wheel);
    Run(1);
    EXPECT_EQ(orbit->wantedZoom, c.expected);
  }
}

}  // namespace
}  // namespace vg::test
