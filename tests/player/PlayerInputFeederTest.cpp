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
  HubRig EnterWithCamera(const HubOptions& options = {}) {
    return Enter(options, [this](HubRig& hub) {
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

  Ref<PlayerOrbitCamera> camera;
  Ref<PlayerInputFeeder> feeder;
};

TEST_F(PlayerInputFeederTest, TheCameraStartsBehindThePlacedCharacter) {
  // Entry 1 of stage 0 turns the character to face +x.
  const HubRig hub = EnterWithCamera({.entryType = 1});
  ExpectNear(hub.character->transform().forward(), Vector3::right(), 1e-4f);
  ExpectNear(camera->planarDirection.normalized(), Vector3::right(), 1e-4f);
  EXPECT_LT(camera->transform().position().x, hub.character->transform().position().x);
}

TEST_F(PlayerInputFeederTest, ClosedGatesLeaveTheCameraAndTheCharactersInputAlone) {
  for (const HubGate& c : kHubGates) {
    SCOPED_TRACE(c.name);
    const HubRig hub = EnterWithCamera();
    const Vector3 position = camera->transform().position();
    const Vector3 planar = camera->planarDirection;
    SetGate(hub, c);
    // The character is pushed meanwhile: a closed gate keeps the camera where it was all the same.
    hub.motor->SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    Stick(InputControlType::RightStickRight, 1.0f);
    Stick(InputControlType::LeftStickUp, 1.0f);
    Frames(3);
    EXPECT_EQ(camera->planarDirection != planar, c.open) << testing::PrintToString(camera->planarDirection);
    EXPECT_EQ(camera->transform().position() != position, c.open);
    EXPECT_EQ(hub.logic->moveInputVector != Vector3::zero(), c.open);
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
