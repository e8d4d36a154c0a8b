#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "dialogue/DialogueSequencer.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerAnimation.h"
#include "player/SlipperyCharacterController.h"
#include "support/GameTest.h"
#include "support/player/HubRig.h"

namespace vg::test {
namespace {

constexpr float kStep = 1.0f / 64.0f;
constexpr int kGroundLayer = 9;
constexpr int kAnyScene = 2;

// What differs between the set-ups: the ground the probe sees and the settings before creation.
struct Skater {
  bool groundLayers = true;  // the ground's layer is in the probe's mask
  int physicsMode = ControllerPhysicsSettings::kNormalMode;
  bool configureRigidbody = true;
  bool airTurnControl = false;
  bool dialogueOpen = false;
};

// A rigidbody character hovering 0.1 over flat ground (its sphere of radius 0.5 around a pivot 0.6 up,
// within the probe's reach of 1), its model with the state integer as its first child, and the
// dialogue flag. One physics step a frame.
class SlipperyCharacterControllerTest : public GameTest {
 protected:
  void Build(const Skater& s = {}) {
    Time::SetFixedDeltaTime(kStep);
    LoadScene(kAnyScene, [&] {
      HubRig::Ground("Ice", Vector3::zero(), 0.0f)->gameObject().SetLayer(kGroundLayer);
      Ref<DialogueSequencer> dialogue = GameObject::Create("Dialogue")->AddComponent<DialogueSequencer>();
      dialogue->dialogueOpen = s.dialogueOpen;
      Ref<GameObject> character = GameObject::Create("Skater");
      character->transform().SetPosition(Vector3(0.0f, 0.6f, 0.0f));
      body = character->AddComponent<Rigidbody>();
      character->AddComponent<SphereCollider>()->SetRadius(0.5f);
      Ref<GameObject> model = GameObject::Create("Model");
      model->transform().SetParent(character->transform(), false);
      model->AddComponent<Animator>()->SetRuntimeAnimatorController(HubRig::Controller());
      controller = character->AddComponent<SlipperyCharacterController>();
      if (s.groundLayers) controller->physicsSettings.groundLayers = 1 << kGroundLayer;
      controller->physicsSettings.physicsMode = s.physicsMode;
      controller->physicsSettings.configureRigidbody = s.configureRigidbody;
      controller->moveSettings.airTurnControl = s.airTurnControl;
    });
  }

  // The axis at `value`, read by one frame's update; the physics steps that follow move with it.
  void Press(const char* axis, float value) {
    input().ClearAxis("Horizontal");
    input().ClearAxis("Vertical");
    input().SetAxis(axis, value);
    Frame(kStep);
  }
  // Frames of kStep, one physics step each.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kStep) Frame(kStep);
  }

  int State() const { return controller->animator->GetInteger(PlayerAnimation::kStateParameter); }

  Ref<SlipperyCharacterController> controller;
  Ref<Rigidbody> body;
};

struct RateCase {
  const char* name;
  int mode = ControllerPhysicsSettings::kNormalMode;
  const char* axis = "Horizontal";
  float value = 0.0f;
  float start = 0.0f;  // the speed along the axis before
  float seconds = 0.25f;
  float speed = 0.0f;  // after
};

TEST_F(SlipperyCharacterControllerTest, AcceleratesAndBrakesByThePhysicsModesRates) {
  constexpr int kSlippery = ControllerPhysicsSettings::kSlipperyMode;
  const RateCase cases[] = {
      {.name = "normal, held", .value = 1.0f, .speed = 7.5f},
      {.name = "slippery, held", .mode = kSlippery, .value = 1.0f, .speed = 8.75f},
      {.name = "slippery, held back", .mode = kSlippery, .value = -1.0f, .speed = -8.75f},
      {.name = "normal, forward", .axis = "Vertical", .value = 1.0f, .speed = 7.5f},
      {.name = "normal, half a stick", .value = 0.5f, .speed = 3.75f},
      {.name = "normal, released", .start = 8.0f, .speed = 3.0f},
      {.name = "slippery, released", .mode = kSlippery, .start = 8.0f, .speed = 5.5f},
      {.name = "slippery, released going back", .mode = kSlippery, .start = -8.0f, .speed = -5.5f},
      {.name = "released near a stop snaps to 0", .mode = kSlippery, .start = 0.3f, .seconds = 3 * kStep},
      {.name = "a stick at 0.05 keeps the speed",
       .mode = kSlippery,
       .value = 0.05f,
       .start = 5.0f,
       .speed = 5.0f},
      {.name = "an unknown mode has no rates", .mode = 2, .value = 1.0f, .start = 5.0f, .speed = 5.0f},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Build({.physicsMode = c.mode});
    const bool vertical = std::string(c.axis) == "Vertical";
    Press(c.axis, c.value);
    controller->velocity = Vector3::zero();
    (vertical ? controller->velocity.z : controller->velocity.x) = c.start;
    Run(c.seconds);
    EXPECT_FLOAT_EQ(vertical ? controller->velocity.z : controller->velocity.x, c.speed);
    EXPECT_EQ(vertical ? controller->velocity.x : controller->velocity.z, 0.0f);
    // On the ground the vertical speed is never touched.
    EXPECT_EQ(controller->velocity.y, 0.0f);
  }
}

TEST_F(SlipperyCharacterControllerTest, HeldSpeedPassesTheMaximumByOneStepAtMost) {
  Build({.physicsMode = ControllerPhysicsSettings::kSlipperyMode});
  Press("Horizontal", 1.0f);
  const float gain = 35.0f * kStep;
  float fastest = 0.0f;
  float travelled = 0.0f;
  for (int i = 0; i < 64; ++i) {
    Frame(kStep);
    fastest = std::max(fastest, controller->velocity.x);
    travelled += controller->velocity.x * kStep;
  }
  EXPECT_GT(fastest, 12.0f);
  EXPECT_LE(fastest, 12.0f + gain);
  // Set back to the maximum on every other step.
  Frame(kStep);
  const float a = controller->velocity.x;
  Frame(kStep);
  EXPECT_EQ(std::min(a, controller->velocity.x), 12.0f);
  EXPECT_NEAR(body->position().x, travelled + (a + controller->velocity.x) * kStep, 1e-3f);
}

struct FallCase {
  const char* name;
  float framesPerSecond = 60.0f;
  int frames = 60;
  float fall = 0.0f;  // vertical speed after
};

TEST_F(SlipperyCharacterControllerTest, FallsByAFixedAmountPerFrame) {
  const FallCase cases[] = {
      {.name = "60 frames a second", .fall = -45.0f},
      {.name = "30 frames a second", .framesPerSecond = 30.0f, .frames = 30, .fall = -22.5f},
  };
  for (const FallCase& c : cases) {
    SCOPED_TRACE(c.name);
    // With no ground layers the probe never finds ground.
    Build({.groundLayers = false});
    for (int i = 0; i < c.frames; ++i) Frame(1.0f / c.framesPerSecond);
    EXPECT_NEAR(controller->velocity.y, c.fall, 1e-3f);
  }
}

struct FrameCase {
  const char* name;
  Skater skater{};
  float horizontal = 0.0f;
  bool jump = false;
  int state = 0;
  float verticalSpeed = 0.0f;  // after the frame
  bool turned = false;         // faces +x
};

TEST_F(SlipperyCharacterControllerTest, JumpsTurnsAndAnimatesOnTheGroundOnly) {
  const FrameCase cases[] = {
      {.name = "standing", .skater = {}, .state = SlipperyCharacterController::kIdleState},
      {.name = "a stick at 0.05", .skater = {}, .horizontal = 0.05f, .state = 0, .turned = true},
      {.name = "moving",
       .skater = {},
       .horizontal = 0.5f,
       .state = SlipperyCharacterController::kMoveState,
       .turned = true},
      {.name = "a jump", .skater = {}, .jump = true, .verticalSpeed = 15.0f},
      {.name = "a jump with a dialogue open", .skater = {.dialogueOpen = true}, .jump = true},
      {.name = "a jump in the air",
       .skater = {.groundLayers = false},
       .jump = true,
       .state = SlipperyCharacterController::kAirState,
       .verticalSpeed = -0.75f},
      {.name = "in the air",
       .skater = {.groundLayers = false},
       .horizontal = 1.0f,
       .state = SlipperyCharacterController::kAirState,
       .verticalSpeed = -0.75f},
      {.name = "in the air with turning control",
       .skater = {.groundLayers = false, .airTurnControl = true},
       .horizontal = 1.0f,
       .state = SlipperyCharacterController::kAirState,
       .verticalSpeed = -0.75f,
       .turned = true},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.skater);
    if (c.jump) input().Tap(input::KeyCode::Space);
    Press("Horizontal", c.horizontal);
    EXPECT_EQ(controller->velocity.y, c.verticalSpeed);
    EXPECT_EQ(State(), c.state);
    ExpectNear(controller->transform().forward(), c.turned ? Vector3::right() : Vector3::forward(), 1e-4f);
  }
}

TEST_F(SlipperyCharacterControllerTest, SetsUpTheBodyAndTakesTheRatesOnCreation) {
  Build({.configureRigidbody = false});
  EXPECT_TRUE(body->useGravity());
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::None);
  EXPECT_EQ(controller->acceleration, 30.0f);
  EXPECT_EQ(controller->deceleration, 20.0f);

  Build();
  EXPECT_FALSE(body->useGravity());
  EXPECT_FALSE(body->isKinematic());
  EXPECT_EQ(static_cast<int>(body->constraints()), 112);
  // A later mode change waits for ApplyPhysicsMode.
  controller->physicsSettings.physicsMode = ControllerPhysicsSettings::kSlipperyMode;
  Frame(kStep);
  EXPECT_EQ(controller->acceleration, 30.0f);
  controller->ApplyPhysicsMode();
  EXPECT_EQ(controller->acceleration, 35.0f);
  EXPECT_EQ(controller->deceleration, 10.0f);
}

}  // namespace
}  // namespace vg::test
