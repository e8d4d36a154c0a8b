#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/PlayerCharacterLogic.h"
#include "player/PlayerOrbitCamera.h"
#include "services/PersistentSession.h"
#include "support/GameTest.h"

namespace vg::test {
namespace {

constexpr float kStep = 1.0f / 64.0f;
// A wall across the view behind the character: its near face is 2.9 behind the follow point, so the
// cast sphere (radius 0.5) stops at 2.4.
constexpr float kWallZ = -3.0f;
constexpr float kWallHitDistance = 2.4f;
const Vector3 kFollowPoint(0.0f, 1.5f, 0.0f);

// The hub character (a capsule, a follow point 1.5 up facing world forward) and the orbit camera.
class PlayerOrbitCameraTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Build();
  }

  // A fresh engine with the character and camera, for the next case of a table.
  void Rebuild() {
    Restart();
    Build();
  }

  void Build() {
    character = Spawn<PlayerCharacterLogic>("Hub");
    character->gameObject().AddComponent<CapsuleCollider>();
    followPoint = GameObject::Create("FollowPoint");
    followPoint->transform().SetParent(character->transform(), false);
    followPoint->transform().SetLocalPosition(kFollowPoint);
    character->cameraFollowPoint = followPoint->transform();
    camera = Spawn<PlayerOrbitCamera>("Camera");
  }

  void WithSession(int inputMode) { Spawn<PersistentSession>("Session")->inputMode = inputMode; }

  // A wide box standing across the view at z, under `parent` when given.
  static Ref<BoxCollider> Wall(float z, const Ref<Transform>& parent = {}) {
    Ref<GameObject> wall = GameObject::Create("Wall");
    if (parent) wall->transform().SetParent(parent, false);
    wall->transform().SetPosition(Vector3(0.0f, 1.5f, z));
    Ref<BoxCollider> box = wall->AddComponent<BoxCollider>();
    box->SetSize(Vector3(10.0f, 10.0f, 0.2f));
    return box;
  }

  // Updates for `seconds` with the same rotation input each step; gives the input as last seen.
  Vector3 Hold(Vector3 rotationInput, float seconds) {
    Vector3 seen = rotationInput;
    for (float t = 0.0f; t < seconds; t += kStep) {
      seen = rotationInput;
      camera->UpdateWithInput(kStep, 0.0f, seen);
    }
    return seen;
  }

  // The planar direction's yaw from world forward, degrees.
  float Yaw() const {
    return Vector3::SignedAngle(Vector3::forward(), camera->planarDirection, Vector3::up());
  }

  Ref<PlayerCharacterLogic> character;
  Ref<GameObject> followPoint;
  Ref<PlayerOrbitCamera> camera;
};

TEST_F(PlayerOrbitCameraTest, StartsAtTheDefaultDistanceLookingAlongTheFollowPoint) {
  followPoint->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  camera->SetFollowCharacter(character);
  ExpectNear(camera->planarDirection, Vector3::right());
  ExpectNear(camera->currentFollowPosition, kFollowPoint);
  EXPECT_EQ(camera->currentDistance, 6.0f);
  EXPECT_EQ(camera->targetDistance, 6.0f);
  EXPECT_EQ(camera->targetVerticalAngle, 0.0f);
  ASSERT_EQ(camera->ignoredColliders.size(), 1u);
  EXPECT_EQ(camera->ignoredColliders[0], character->GetComponent<CapsuleCollider>());
}

TEST_F(PlayerOrbitCameraTest, WithoutAFollowCharacterOrPointNothingMoves) {
  for (const bool withCharacter : {false, true}) {
    SCOPED_TRACE(withCharacter ? "no follow point" : "no character");
    if (withCharacter) {
      camera->SetFollowCharacter(character);
      character->cameraFollowPoint = {};
    }
    const Vector3 before = camera->planarDirection;
    Hold(Vector3(0.01f, 0.01f, 0.0f), 0.25f);
    ExpectNear(camera->planarDirection, before);
    EXPECT_EQ(camera->targetVerticalAngle, 0.0f);
    ExpectNear(camera->transform().position(), Vector3::zero());
  }
}

struct TurnCase {
  const char* name;
  bool session = false;
  int inputMode = 0;
  bool invertX = false;
  float rate = 0.0f;  // degrees per second for a camera axis of 1
};

TEST_F(PlayerOrbitCameraTest, TurnsByTheRateOfTheLastInputDevice) {
  const TurnCase cases[] = {
      {.name = "no session: keyboard and mouse", .rate = 360.0f},
      {.name = "keyboard and mouse", .session = true, .inputMode = 0, .rate = 360.0f},
      {.name = "controller", .session = true, .inputMode = 1, .rate = 120.0f},
      {.name = "controller inverted", .session = true, .inputMode = 1, .invertX = true, .rate = -120.0f},
      {.name = "keyboard inverted", .session = true, .invertX = true, .rate = -360.0f},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    if (c.session) WithSession(c.inputMode);
    camera->invertX = c.invertX;
    camera->SetFollowCharacter(character);
    // One unit of camera axis at the feeder's scale, for a quarter of a second.
    const Vector3 seen = Hold(Vector3(0.01f, 0.0f, 0.0f), 0.25f);
    EXPECT_NEAR(Yaw(), c.rate / 4.0f, 0.01f);
    EXPECT_FLOAT_EQ(seen.x, c.invertX ? -0.01f : 0.01f);
    EXPECT_EQ(camera->rotationSpeed, c.rate == 120.0f || c.rate == -120.0f ? 100.0f : 300.0f);
    // Level and upright: the turn stays in the follow point's plane.
    EXPECT_NEAR(camera->planarDirection.y, 0.0f, 1e-5f);
  }
}

struct TiltCase {
  const char* name;
  float axis = 0.0f;
  bool invertY = false;
  float seconds = 0.0f;
  float angle = 0.0f;
};

TEST_F(PlayerOrbitCameraTest, TiltsAgainstTheAxisWithinTheLimits) {
  const TiltCase cases[] = {
      {.name = "up for a tenth", .axis = 1.0f, .seconds = 0.125f, .angle = -45.0f},
      {.name = "up held", .axis = 1.0f, .seconds = 2.0f, .angle = -80.0f},
      {.name = "down held", .axis = -1.0f, .seconds = 2.0f, .angle = 80.0f},
      {.name = "up held, inverted", .axis = 1.0f, .invertY = true, .seconds = 2.0f, .angle = 80.0f},
  };
  for (const TiltCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    camera->invertY = c.invertY;
    camera->SetFollowCharacter(character);
    Hold(Vector3(0.0f, 0.01f * c.axis, 0.0f), c.seconds);
    EXPECT_NEAR(camera->targetVerticalAngle, c.angle, 1e-3f);
  }
}

TEST_F(PlayerOrbitCameraTest, PullsInToAWallAtOnceAndReturnsWithSharpnessTen) {
  camera->SetFollowCharacter(character);
  Ref<BoxCollider> wall = Wall(kWallZ);
  Hold(Vector3::zero(), kStep);
  EXPECT_TRUE(camera->distanceIsObstructed);
  EXPECT_NEAR(camera->currentDistance, kWallHitDistance, 1e-3f);
  ExpectNear(camera->transform().position(), kFollowPoint - Vector3::forward() * kWallHitDistance, 1e-3f);

  wall->SetEnabled(false);
  Vector3 none = Vector3::zero();
  camera->UpdateWithInput(0.1f, 0.0f, none);
  EXPECT_FALSE(camera->distanceIsObstructed);
  const float back = kWallHitDistance + (6.0f - kWallHitDistance) * (1.0f - Mathf::Exp(-1.0f));
  EXPECT_NEAR(camera->currentDistance, back, 1e-3f);
  EXPECT_EQ(camera->targetDistance, 6.0f);
}

struct ObstructionCase {
  const char* name;
  // Builds something in the view; the character is followed after it.
  std::function<void(const Ref<PlayerCharacterLogic>&)> build;
  bool obstructed = false;
};

TEST_F(PlayerOrbitCameraTest, OnlyOtherSolidCollidersObstruct) {
  const ObstructionCase cases[] = {
      {.name = "a wall", .build = [](auto&) { Wall(kWallZ); }, .obstructed = true},
      {.name = "a collider of the character's own",
       .build = [](const Ref<PlayerCharacterLogic>& hub) { Wall(kWallZ, hub->transform()); }},
      {.name = "one the character ignores",
       .build = [](const Ref<PlayerCharacterLogic>& hub) { hub->ignoredColliders.push_back(Wall(kWallZ)); }},
      {.name = "a trigger", .build = [](auto&) { Wall(kWallZ)->SetIsTrigger(true); }},
      {.name = "one around the follow point",
       .build = [](auto&) { Wall(0.0f)->SetSize(Vector3(4.0f, 4.0f, 4.0f)); }},
  };
  for (const ObstructionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rebuild();
    c.build(character);
    camera->SetFollowCharacter(character);
    Hold(Vector3::zero(), kStep);
    EXPECT_EQ(camera->distanceIsObstructed, c.obstructed);
    EXPECT_NEAR(camera->currentDistance, c.obstructed ? kWallHitDistance : 6.0f, 1e-3f);
  }
}

TEST_F(PlayerOrbitCameraTest, FollowsAStepOfTheFollowPointBySharpnessThirty) {
  camera->followPointFraming = Vector2(1.0f, 0.5f);
  camera->SetFollowCharacter(character);
  character->transform().SetPosition(Vector3(4.0f, 0.0f, 0.0f));
  Hold(Vector3::zero(), kStep);
  const float covered = 4.0f * (1.0f - Mathf::Exp(-30.0f * kStep));
  ExpectNear(camera->currentFollowPosition, Vector3(covered, 1.5f, 0.0f));
  // Behind the follow position, shifted along the camera's right and up axes by the framing.
  ExpectNear(camera->transform().position(), Vector3(covered + 1.0f, 2.0f, -6.0f), 1e-4f);
}

struct ValidateCase {
  const char* name;
  float distance = 6.0f;
  float angle = 20.0f;
  float clampedDistance = 6.0f;
  float clampedAngle = 20.0f;
};

TEST_F(PlayerOrbitCameraTest, ValidationKeepsTheDefaultsWithinTheLimits) {
  const ValidateCase cases[] = {
      {.name = "within"},
      {.name = "too far", .distance = 12.0f, .clampedDistance = 10.0f},
      {.name = "too near", .distance = 1.0f, .clampedDistance = 2.0f},
      {.name = "too steep", .angle = 95.0f, .clampedAngle = 80.0f},
      {.name = "too low", .angle = -90.0f, .clampedAngle = -80.0f},
  };
  for (const ValidateCase& c : cases) {
    SCOPED_TRACE(c.name);
    camera->defaultDistance = c.distance;
    camera->defaultVerticalAngle = c.angle;
    camera->OnValidate();
    EXPECT_EQ(camera->defaultDistance, c.clampedDistance);
    EXPECT_EQ(camera->defaultVerticalAngle, c.clampedAngle);
  }
}

}  // namespace
}  // namespace vg::test
