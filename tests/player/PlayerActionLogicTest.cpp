#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "levels/InteractionPromptController.h"
#include "platform/input/InputControlType.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "services/InputBindingsManager.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

using input::KeyCode;

// The player in play: actions on, standing on the ground. The controller's own frame is off, so that the
// movement flags a case sets stay as set.
class PlayerActionLogicTest : public PlayerTest {
 protected:
  PlayerRig Play(const std::function<void(PlayerRig&)>& extra = {}, const PlayerRigOptions& options = {}) {
    return EnterInPlay(options, extra);
  }

  // A press seen by one frame; the frame is shorter than a physics step, so nothing consumes a jump.
  void Tap(KeyCode key) {
    input().Tap(key);
    Frame(kShort);
    Frame(kShort);
  }

  static const GameInputActions& bindings() { return InputBindingsManager::instance->actions; }

  static constexpr float kShort = 1.0f / 1024.0f;
};

// With control off or the game paused no action, jump request or turn of the model happens.
TEST_F(PlayerActionLogicTest, NothingRunsWhileControlIsOffOrPaused) {
  struct Case {
    const char* name;
    bool controlEnabled;
    float timeScale;
  };
  const Case cases[] = {{.name = "control off", .controlEnabled = false, .timeScale = 1.0f},
                        {.name = "paused", .controlEnabled = true, .timeScale = 0.0001f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Play();
    rig.controller->facingRight = false;
    const Quaternion before = rig.model->transform().localRotation();
    flow->controlEnabled = c.controlEnabled;
    Time::SetTimeScale(c.timeScale);
    for (const KeyCode key : {KeyCode::J, KeyCode::Space, KeyCode::C}) input().Press(key);
    Frames(8, kStep);
    EXPECT_FALSE(rig.actions->isAttacking);
    EXPECT_FALSE(rig.actions->jumpPending);
    EXPECT_FALSE(rig.controller->isCrouched);
    EXPECT_EQ(rig.model->transform().localRotation(), before);
    for (const KeyCode key : {KeyCode::J, KeyCode::Space, KeyCode::C}) input().Release(key);
    Time::SetTimeScale(1.0f);
  }
}

// The ground combo runs 20, 19, 21 and round again; an attack in the air shows 11 and leaves the combo
// where it was. Each attack lasts a quarter of a second, with the trails on.
TEST_F(PlayerActionLogicTest, GroundComboAndAirAttack) {
  const PlayerRig rig = Play();
  const auto attack = [&] {
    Tap(KeyCode::J);
    EXPECT_TRUE(rig.actions->isAttacking);
    EXPECT_TRUE(rig.trails[0]->active);
    const int state = rig.State();
    Seconds(0.3f);
    EXPECT_FALSE(rig.actions->isAttacking);
    EXPECT_FALSE(rig.trails[0]->active);
    return state;
  };
  EXPECT_EQ(attack(), 20);
  EXPECT_EQ(attack(), 19);
  rig.controller->surfaceContact = false;
  rig.controller->isJumping = true;
  EXPECT_EQ(attack(), 11);
  rig.controller->surfaceContact = true;
  EXPECT_EQ(attack(), 21);
  EXPECT_EQ(attack(), 20);
}

// One attack per jump in the air: the second is refused, and its press ends the frame's work, so a jump
// pressed with it is not requested either, though with no ground below one would be. Falling without a
// jump allows none.
TEST_F(PlayerActionLogicTest, OneAttackInTheAir) {
  const PlayerRig rig = Play({}, {.ground = false});
  rig.controller->surfaceContact = false;
  rig.controller->isJumping = true;
  Tap(KeyCode::J);
  EXPECT_TRUE(rig.actions->isAttacking);
  EXPECT_FALSE(rig.actions->airAttackAvailable);
  Seconds(0.3f);

  input().Tap(KeyCode::J);
  input().Tap(KeyCode::Space);
  Frame(kShort);
  EXPECT_FALSE(rig.actions->isAttacking);
  EXPECT_FALSE(rig.actions->jumpPending);
  Frame(kShort);

  rig.actions->airAttackAvailable = true;
  rig.controller->isJumping = false;
  Tap(KeyCode::J);
  EXPECT_FALSE(rig.actions->isAttacking) << "falling";
}

// Crouch pressed while running starts the slide: actions off, states 71 and 77 in turn, and the player
// carried along its facing at 10 units per second until the slide ends.
TEST_F(PlayerActionLogicTest, SlidesAlternateAndCarryThePlayer) {
  const PlayerRig rig = Play();
  for (const int expected : {71, 77, 71}) {
    SCOPED_TRACE(expected);
    rig.body->SetVelocity(Vector3(0.5f, 0.0f, 0.0f));
    const float start = rig.player->transform().position().x;
    Tap(KeyCode::C);
    EXPECT_EQ(rig.State(), expected);
    EXPECT_TRUE(rig.controller->isInteracting);
    EXPECT_FALSE(rig.actions->actionsEnabled);
    rig.body->SetVelocity(Vector3::zero());
    const float slid = rig.player->transform().position().x;
    Seconds(1.0f);
    EXPECT_NEAR(rig.player->transform().position().x - slid, 10.0f, 0.2f);
    EXPECT_GT(slid, start - 0.01f);
    // The slide's end, as the animation's event gives it.
    rig.controller->isInteracting = false;
    rig.actions->actionsEnabled = true;
  }
}

// The jump's force by the situation, requested once on the press; none with a dialogue or a menu open.
TEST_F(PlayerActionLogicTest, JumpForceBySituation) {
  struct Case {
    const char* name;
    std::function<void(PlayerRig&)> set;
    float force;  // 0: no request
  };
  const Case cases[] = {
      {.name = "wall slide", .set = [](PlayerRig& r) { r.controller->isWallSliding = true; }, .force = 12},
      {.name = "low-jump zone", .set = [](PlayerRig& r) { r.controller->inLowJumpZone = true; }, .force = 3},
      {.name = "grounded", .set = [](PlayerRig&) {}, .force = 10},
      {.name = "on a ladder in the air",
       .set =
           [](PlayerRig& r) {
             r.controller->surfaceContact = false;
             r.controller->isOnLadder = true;
           },
       .force = 10},
      {.name = "dialogue open", .set = [this](PlayerRig&) { dialogue->dialogueOpen = true; }, .force = 0},
      {.name = "menu open", .set = [](PlayerRig& r) { r.hud->hud->menuState = "Pause"; }, .force = 0},
      {.name = "crouched", .set = [](PlayerRig& r) { r.controller->isCrouched = true; }, .force = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = Play();
    c.set(rig);
    Tap(KeyCode::Space);
    EXPECT_EQ(rig.actions->jumpPending, c.force > 0.0f);
    if (c.force > 0.0f) {
      EXPECT_EQ(rig.actions->jumpForce, c.force);
    }
  }
}

// Holding jump requests it once; a second press while one waits keeps one request, with the newer force.
TEST_F(PlayerActionLogicTest, NewerPressReplacesThePendingForce) {
  const PlayerRig rig = Play();
  input().Press(KeyCode::Space);
  Frame(kShort);
  EXPECT_TRUE(rig.actions->jumpPending);
  rig.actions->jumpPending = false;
  Frames(3, kShort);
  EXPECT_FALSE(rig.actions->jumpPending) << "held, not pressed again";
  input().Release(KeyCode::Space);
  Frame(kShort);

  rig.controller->isWallSliding = true;
  Tap(KeyCode::Space);
  rig.controller->isWallSliding = false;
  rig.controller->inLowJumpZone = true;
  Tap(KeyCode::Space);
  EXPECT_TRUE(rig.actions->jumpPending);
  EXPECT_EQ(rig.actions->jumpForce, 3.0f);
}

// The physics step takes a waiting jump when the player can jump and keeps it while crouched or unable
// to; the jump shows in the trace only when it started, not when the controller refused it.
TEST_F(PlayerActionLogicTest, PendingJumpTakenWhenThePlayerCanJump) {
  struct Case {
    const char* name;
    bool ground;  // ground below the player's feet
    std::function<void(PlayerRig&)> set;
    bool kept;
    bool shown;
  };
  const auto inAir = [](PlayerRig& r) { r.controller->surfaceContact = false; };
  const Case cases[] = {
      {.name = "grounded", .ground = true, .set = [](PlayerRig&) {}, .kept = false, .shown = true},
      {.name = "crouched",
       .ground = true,
       .set = [](PlayerRig& r) { r.controller->isCrouched = true; },
       .kept = true,
       .shown = false},
      {.name = "in the air above ground", .ground = true, .set = inAir, .kept = true, .shown = false},
      {.name = "in the air, nothing below", .ground = false, .set = inAir, .kept = false, .shown = true},
      {.name = "in the air, nothing below, air jump used",
       .ground = false,
       .set =
           [&](PlayerRig& r) {
             inAir(r);
             r.controller->canDoubleJump = false;
           },
       .kept = false,
       .shown = false},
      {.name = "hanging, nothing below",
       .ground = false,
       .set =
           [&](PlayerRig& r) {
             inAir(r);
             r.controller->isHanging = true;
           },
       .kept = true,
       .shown = false},
      {.name = "wall sliding above ground",
       .ground = true,
       .set =
           [&](PlayerRig& r) {
             inAir(r);
             r.controller->isWallSliding = true;
           },
       .kept = false,
       .shown = true},
      {.name = "spring launched above ground",
       .ground = true,
       .set =
           [&](PlayerRig& r) {
             inAir(r);
             r.controller->springLaunched = true;
           },
       .kept = false,
       .shown = true},
      // Straight up off a ladder or a rope the controller holds the player: taken, but no jump.
      {.name = "on a ladder above ground",
       .ground = true,
       .set =
           [&](PlayerRig& r) {
             inAir(r);
             r.controller->isOnLadder = true;
           },
       .kept = false,
       .shown = false},
      {.name = "on a rope above ground",
       .ground = true,
       .set =
           [&](PlayerRig& r) {
             inAir(r);
             r.controller->isOnRope = true;
           },
       .kept = false,
       .shown = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = Play({}, {.ground = c.ground});
    c.set(rig);
    rig.actions->jumpPending = true;
    rig.actions->jumpForce = 10.0f;
    RunTraceRecorder trace;
    Frame(Time::fixedDeltaTime());
    EXPECT_EQ(rig.actions->jumpPending, c.kept);
    EXPECT_EQ(trace.NotesOf("player"),
              c.shown ? std::vector<std::string>{"player: jump (force 10)"} : std::vector<std::string>{});
  }
}

// The stick runs the player from 0.8 either way; below it only an outside force moves it.
TEST_F(PlayerActionLogicTest, RunsFromTheStickThreshold) {
  struct Case {
    input::InputControlType control;
    float value;
    bool externalForce;
    float side;  // the sign of the speed it gets: 0 none
  };
  const Case cases[] = {
      {.control = input::InputControlType::LeftStickRight, .value = 0.79f, .externalForce = false, .side = 0},
      {.control = input::InputControlType::LeftStickRight, .value = 0.8f, .externalForce = false, .side = 1},
      {.control = input::InputControlType::LeftStickLeft, .value = 0.8f, .externalForce = false, .side = -1},
      {.control = input::InputControlType::LeftStickRight, .value = 0.5f, .externalForce = true, .side = 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << (c.externalForce ? ", outside force" : ""));
    const PlayerRig rig = Play();
    rig.controller->externalForceActive = c.externalForce;
    input().Press(input().AttachController("Pad"), c.control, c.value);
    Frame(kShort);
    ASSERT_EQ(std::abs(bindings().moveX.Value()), c.value);
    Frame(Time::fixedDeltaTime());
    const float speed = rig.body->velocity().x;
    EXPECT_EQ(speed > 0.0f ? 1.0f : speed < 0.0f ? -1.0f : 0.0f, c.side) << speed;
    input().ReleaseAll();
  }
}

// Off the wall the model turns toward the facing; sliding down a wall it faces away from the wall.
TEST_F(PlayerActionLogicTest, ModelFacesAwayFromTheWallItSlidesDown) {
  struct Case {
    const char* name;
    bool facingRight;
    bool wallSliding;
    bool wallOnRight;
    float yaw;
  };
  const Case cases[] = {
      {.name = "facing right", .facingRight = true, .wallSliding = false, .wallOnRight = true, .yaw = 90},
      {.name = "facing left", .facingRight = false, .wallSliding = false, .wallOnRight = false, .yaw = -90},
      {.name = "wall on the right",
       .facingRight = true,
       .wallSliding = true,
       .wallOnRight = true,
       .yaw = -90},
      {.name = "wall on the left",
       .facingRight = false,
       .wallSliding = true,
       .wallOnRight = false,
       .yaw = 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Play();
    rig.controller->surfaceContact = false;
    rig.controller->facingRight = c.facingRight;
    rig.controller->isWallSliding = c.wallSliding;
    rig.controller->wallOnRight = c.wallOnRight;
    Seconds(0.5f);
    EXPECT_EQ(rig.model->transform().localRotation(), Quaternion::Euler(0.0f, c.yaw, 0.0f));
  }
}

// Facing the target the player walks in a quarter second to one unit before it, at the target's height and
// depth, and its prompt is used up; facing away, or at a prompt already used up, nothing happens.
TEST_F(PlayerActionLogicTest, WalksUpToTheInteractionTarget) {
  struct Case {
    const char* name;
    bool facingRight;
    float targetX;
    bool walks;
    float endX;
    bool promptActive = true;
  };
  const Case cases[] = {
      {.name = "target ahead on the right", .facingRight = true, .targetX = 3, .walks = true, .endX = 2},
      {.name = "target ahead on the left", .facingRight = false, .targetX = -3, .walks = true, .endX = -2},
      {.name = "facing away", .facingRight = false, .targetX = 3, .walks = false, .endX = 0},
      {.name = "prompt used up",
       .facingRight = true,
       .targetX = 3,
       .walks = false,
       .endX = 0,
       .promptActive = false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<InteractionPromptController> prompt;
    Ref<Animator> target;
    const PlayerRig rig = Play([&](PlayerRig&) {
      target = GameObject::Create("Lever")->AddComponent<Animator>();
      target->transform().SetPosition(Vector3(c.targetX, 0.0f, 0.25f));
      prompt = Spawn<InteractionPromptController>("Prompt", Ref<Transform>(&target->transform()));
    });
    rig.controller->facingRight = c.facingRight;
    prompt->active = c.promptActive;
    rig.actions->interactAvailable = true;
    rig.actions->interactTarget = target;
    Tap(KeyCode::E);
    Seconds(0.5f);
    if (c.walks) {
      EXPECT_EQ(rig.State(), 14);
      EXPECT_FALSE(rig.actions->actionsEnabled);
      EXPECT_FALSE(prompt->active);
      EXPECT_EQ(rig.player->transform().position(), Vector3(c.endX, 0.0f, 0.25f));
    } else {
      EXPECT_TRUE(rig.actions->actionsEnabled);
      EXPECT_EQ(prompt->active, c.promptActive);
      EXPECT_EQ(rig.player->transform().position(), Vector3::zero());
    }
  }
}

// The look ahead follows the ground: a release in the air leaves the look to the right on, a release on the
// ground ends it; the look to the left ends on any release.
TEST_F(PlayerActionLogicTest, LookAheadReleasedInTheAir) {
  Ref<FollowCamera> camera;
  const PlayerRig rig = Play([&](PlayerRig&) { camera = Spawn<FollowCamera>("Camera"); });
  input().Press(KeyCode::Period);
  input().Press(KeyCode::Comma);
  Frame(kShort);
  EXPECT_TRUE(camera->lookUp);
  EXPECT_TRUE(camera->lookDown);
  rig.controller->surfaceContact = false;
  input().Release(KeyCode::Period);
  input().Release(KeyCode::Comma);
  Frame(kShort);
  EXPECT_TRUE(camera->lookUp);
  EXPECT_FALSE(camera->lookDown);
  rig.controller->surfaceContact = true;
  Tap(KeyCode::Period);
  EXPECT_FALSE(camera->lookUp);
}

// Three seconds stuck give the player back: idle with actions off (not paused), or any other state even
// with actions on. Idle with actions on, or paused, is not stuck.
TEST_F(PlayerActionLogicTest, WatchdogRecoversAStuckPlayer) {
  struct Case {
    const char* name;
    int state;
    bool actionsEnabled;
    bool paused;
    bool recovers;
  };
  const Case cases[] = {
      {.name = "idle, actions off", .state = 0, .actionsEnabled = false, .paused = false, .recovers = true},
      {.name = "idle in a fight, actions off",
       .state = 1,
       .actionsEnabled = false,
       .paused = false,
       .recovers = true},
      {.name = "landing, actions on", .state = 39, .actionsEnabled = true, .paused = false, .recovers = true},
      {.name = "idle, actions on", .state = 0, .actionsEnabled = true, .paused = false, .recovers = false},
      {.name = "idle, paused", .state = 0, .actionsEnabled = false, .paused = true, .recovers = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Play();
    rig.actions->actionsEnabled = c.actionsEnabled;
    rig.controller->isHurt = true;
    rig.hud->hud->isPaused = c.paused;
    rig.animation->SetState(c.state);
    Seconds(2.9f);
    EXPECT_TRUE(rig.controller->isHurt) << "not yet";
    Seconds(0.2f);
    EXPECT_EQ(!rig.controller->isHurt, c.recovers);
    if (c.recovers) {
      EXPECT_TRUE(rig.actions->actionsEnabled);
      EXPECT_EQ(rig.State(), 0);
      EXPECT_EQ(rig.actions->idleTimer, 0.0f);
    }
  }
}

// Held by the boss the player stops, shows 44 and has no actions; let go, the first two bosses restart
// their hold count and the others keep it.
TEST_F(PlayerActionLogicTest, BossHoldByKind) {
  for (const int kind : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(kind);
    Ref<Boss> boss;
    const PlayerRig rig = Play([&](PlayerRig&) { boss = Spawn<Boss>("Boss"); });
    boss->kind = kind;
    rig.body->SetVelocity(Vector3(3.0f, 1.0f, 0.0f));
    rig.controller->isInteracting = true;
    rig.actions->SetBossHold(true);
    EXPECT_EQ(rig.State(), 44);
    EXPECT_EQ(rig.body->velocity(), Vector3::zero());
    EXPECT_FALSE(rig.actions->actionsEnabled);
    EXPECT_FALSE(rig.controller->isInteracting);
    EXPECT_TRUE(rig.actions->bossHold);
    boss->holdTimer = 2.5f;
    rig.actions->SetBossHold(false);
    EXPECT_EQ(boss->holdTimer, kind == 1 || kind == 2 ? 0.0f : 2.5f);
    EXPECT_TRUE(rig.actions->actionsEnabled);
    EXPECT_FALSE(rig.actions->bossHold);
  }
}

// Every weapon trail there is goes on or off together; a missing entry is passed over and no trails at all
// is no error.
TEST_F(PlayerActionLogicTest, SetTrailsActiveSwitchesEveryTrailThereIs) {
  struct Case {
    const char* name;
    bool missingFirst;
    bool noTrails;
  };
  const Case cases[] = {{.name = "both trails", .missingFirst = false, .noTrails = false},
                        {.name = "the first missing", .missingFirst = true, .noTrails = false},
                        {.name = "no trails", .missingFirst = false, .noTrails = true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Enter();
    if (c.missingFirst) rig.actions->trails[0] = {};
    if (c.noTrails) rig.actions->trails.clear();
    for (const bool active : {true, false}) {
      rig.actions->SetTrailsActive(active);
      for (std::size_t i = 0; i < rig.trails.size(); ++i) {
        const bool reached = !c.noTrails && !(c.missingFirst && i == 0);
        EXPECT_EQ(rig.trails[i]->active, reached && active) << "trail " << i;
        EXPECT_EQ(rig.trails[i]->gameObject().activeSelf(), reached && active) << "trail " << i;
      }
    }
  }
}

}  // namespace
}  // namespace vg::test
