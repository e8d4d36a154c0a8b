#include <string>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/input/KeyCode.h"
#include "player/PlayerInputFeeder.h"
#include "player/PlayerOrbitCamera.h"
#include "support/MathPrinters.h"
#include "support/player/HubFixture.h"

namespace vg::test {
namespace {

using input::InputControlType;

// The hub with its orbit camera and the feeder that drives both.
class PlayerInputFeederTest : public HubTest {
 protected:
  HubRig EnterWithCamera() {
    return Enter({}, [this](HubRig& hub) {
      Ref<GameObject> followPoint = GameObject::Create("CameraFollowPoint");
      followPoint->transform().SetParent(&hub.character->transform(), false);
      followPoint->transform().SetLocalPosition(Vector3(0.0f, 1.5f, 0.0f));
      hub.logic->cameraFollowPoint = followPoint->transform();
      camera = GameObject::Create("Camera")->AddComponent<PlayerOrbitCamera>();
      feeder = GameObject::Create("Feeder")->AddComponent<PlayerInputFeeder>();
      feeder->character = hub.logic;
      feeder->orbitCamera = camera;
    });
  }

  void Stick(InputControlType control, float value) {
    if (!pad) pad = input().AttachController("Pad");
    input().Press(pad, control, value);
  }

  Ref<PlayerOrbitCamera> camera;
  Ref<PlayerInputFeeder> feeder;
  input::InputDevicePtr pad;
};

TEST_F(PlayerInputFeederTest, ClosedGatesLeaveTheCameraAndTheCharactersInputAlone) {
  struct Case {
    const char* name;
    float timeScale = 1.0f;
    bool rigControl = true;
    bool directorControl = true;
    bool rigEnabled = true;
    bool fed = false;
  };
  const Case cases[] = {
      {.name = "paused", .timeScale = 0.0001f},
      {.name = "rig control off", .rigControl = false},
      {.name = "director control off", .directorControl = false},
      {.name = "rig disabled", .rigEnabled = false},
      {.name = "all open", .fed = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HubRig hub = EnterWithCamera();
    const Vector3 position = camera->transform().position();
    const Vector3 planar = camera->planarDirection;
    Time::SetTimeScale(c.timeScale);
    hub.rig->controlEnabled = c.rigControl;
    director->controlEnabled = c.directorControl;
    hub.rig->SetEnabled(c.rigEnabled);
    // The character is pushed meanwhile: a closed gate keeps the camera where it was all the same.
    hub.motor->SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    Stick(InputControlType::RightStickRight, 1.0f);
    Stick(InputControlType::LeftStickUp, 1.0f);
    Frames(3);
    EXPECT_EQ(camera->planarDirection != planar, c.fed) << testing::PrintToString(camera->planarDirection);
    EXPECT_EQ(camera->transform().position() != position, c.fed);
    EXPECT_EQ(hub.logic->moveInputVector != Vector3::zero(), c.fed);
    Time::SetTimeScale(1.0f);
    input().ReleaseAll();
  }
}

TEST_F(PlayerInputFeederTest, HandsTheSticksToTheCharacter) {
  struct Case {
    float right;
    float up;
    int state;
  };
  const Case cases[] = {
      {.right = 0.5f, .up = 0.0f, .state = 6},
      {.right = 0.0f, .up = 0.6f, .state = 7},
      {.right = 0.09f, .up = 0.09f, .state = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.right << ", " << c.up);
    const HubRig hub = EnterWithCamera();
    Stick(InputControlType::LeftStickRight, c.right);
    Stick(InputControlType::LeftStickUp, c.up);
    Frames(12);
    EXPECT_EQ(hub.State(), c.state);
    input().ReleaseAll();
  }
}

TEST_F(PlayerInputFeederTest, TheCharacterSteersByTheCamerasNewRotation) {
  const HubRig hub = EnterWithCamera();
  // The camera looks along +x from now on; forward on the stick walks that way.
  camera->planarDirection = Vector3::right();
  camera->rotationSharpness = 10000.0f;
  Stick(InputControlType::LeftStickUp, 1.0f);
  Frame();
  ExpectNear(camera->transform().forward(), Vector3::right(), 1e-4f);
  ExpectNear(hub.logic->moveInputVector, Vector3::right(), 1e-4f);
  Frames(10);
  EXPECT_GT(hub.character->transform().position().x, 0.5f);
  EXPECT_NEAR(hub.character->transform().position().z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace vg::test
