#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "bosses/Boss.h"
#include "platform/core/Value.h"
#include "platform/input/InputControlType.h"
#include "platform/input/KeyCode.h"
#include "platform/render/ParticleSystem.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

class PlayerAnimationTest : public PlayerTest {};

// The state goes straight to the model's animator and stays until the next one.
TEST_F(PlayerAnimationTest, SetStateWritesTheAnimatorsStateInteger) {
  const PlayerRig rig = Enter();
  Seconds(0.25f);  // settled on the ground: its landing sets a state of its own
  for (const int state : {43, 0, 51}) {
    rig.animation->SetState(state);
    EXPECT_EQ(rig.State(), state);
    Frame(kStep);
    EXPECT_EQ(rig.State(), state);
  }
}

// In a boss arena idle is 1 during the fight and 0 once the boss is beaten, except against kind 5; a boss
// already gone after the fight counts as beaten. Elsewhere a hurt or dead player keeps its state, and
// item 4 in use idles in 1.
TEST_F(PlayerAnimationTest, ReturnToIdleInAndAfterAFight) {
  struct Case {
    const char* name;
    int scene;
    bool bossDefeated;
    int bossKind;  // -1: no boss
    bool hurt;
    bool dead;
    bool item4;
    int state;
  };
  const Case cases[] = {
      {.name = "fight",
       .scene = 5,
       .bossDefeated = false,
       .bossKind = 1,
       .hurt = false,
       .dead = false,
       .item4 = false,
       .state = 1},
      {.name = "after the fight",
       .scene = 5,
       .bossDefeated = true,
       .bossKind = 1,
       .hurt = false,
       .dead = false,
       .item4 = false,
       .state = 0},
      {.name = "after the fight, kind 5",
       .scene = 7,
       .bossDefeated = true,
       .bossKind = 5,
       .hurt = false,
       .dead = false,
       .item4 = false,
       .state = 1},
      {.name = "after the fight, no boss",
       .scene = 7,
       .bossDefeated = true,
       .bossKind = -1,
       .hurt = false,
       .dead = false,
       .item4 = false,
       .state = 0},
      {.name = "arena, hurt",
       .scene = 5,
       .bossDefeated = false,
       .bossKind = 2,
       .hurt = true,
       .dead = false,
       .item4 = false,
       .state = 1},
      {.name = "stage",
       .scene = 3,
       .bossDefeated = false,
       .bossKind = -1,
       .hurt = false,
       .dead = false,
       .item4 = false,
       .state = 0},
      {.name = "stage, item 4",
       .scene = 3,
       .bossDefeated = false,
       .bossKind = -1,
       .hurt = false,
       .dead = false,
       .item4 = true,
       .state = 1},
      {.name = "stage, hurt",
       .scene = 3,
       .bossDefeated = false,
       .bossKind = -1,
       .hurt = true,
       .dead = false,
       .item4 = false,
       .state = 37},
      {.name = "stage, dead",
       .scene = 3,
       .bossDefeated = false,
       .bossKind = -1,
       .hurt = false,
       .dead = true,
       .item4 = false,
       .state = 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Enter({.scene = c.scene}, [&](PlayerRig&) {
      if (c.bossKind >= 0) Spawn<Boss>("Boss")->kind = c.bossKind;
    });
    flow->bossDefeated = c.bossDefeated;
    rig.controller->isHurt = c.hurt;
    rig.animation->isDead = c.dead;
    rig.equipment->itemActive = c.item4;
    rig.equipment->currentItemType = c.item4 ? 4 : 0;
    rig.animation->SetState(37);
    rig.animation->ReturnToIdle();
    EXPECT_EQ(rig.State(), c.state);
  }
}

// Hits from the front and from behind alternate their two states each, from 90 and from 91.
TEST_F(PlayerAnimationTest, HurtStatesAlternateBySide) {
  const PlayerRig rig = Enter();
  struct Step {
    int reaction;
    int state;
  };
  const Step steps[] = {{.reaction = 18, .state = 90},
                        {.reaction = 50, .state = 91},
                        {.reaction = 18, .state = 18},
                        {.reaction = 18, .state = 90},
                        {.reaction = 50, .state = 50}};
  for (const Step& step : steps) {
    rig.actions->isDrawingEnergy = true;
    rig.animation->PlayHurt(step.reaction);
    EXPECT_EQ(rig.State(), step.state);
    EXPECT_FALSE(rig.actions->isDrawingEnergy);
  }
}

// The jump states alternate 9 and 10 from the state shown; with the jump's flag item 2 shows the state
// the controller passes instead, and without it the alternation leans to 10.
TEST_F(PlayerAnimationTest, JumpStatesAlternate) {
  struct Case {
    const char* name;
    bool flag;  // PlayerController.jumpAnimFlag
    int itemType;
    int before;
    int state;
  };
  const Case cases[] = {
      {.name = "flag, from 9", .flag = true, .itemType = 0, .before = 9, .state = 10},
      {.name = "flag, from 10", .flag = true, .itemType = 0, .before = 10, .state = 9},
      {.name = "flag, from idle", .flag = true, .itemType = 0, .before = 0, .state = 9},
      {.name = "flag, item 2", .flag = true, .itemType = 2, .before = 9, .state = 68},
      {.name = "no flag, from 10", .flag = false, .itemType = 0, .before = 10, .state = 9},
      {.name = "no flag, from 9", .flag = false, .itemType = 0, .before = 9, .state = 10},
      {.name = "no flag, from idle", .flag = false, .itemType = 0, .before = 0, .state = 10},
      {.name = "no flag, item 2", .flag = false, .itemType = 2, .before = 10, .state = 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Enter();
    rig.controller->jumpAnimFlag = c.flag;
    rig.equipment->currentItemType = c.itemType;
    rig.animation->SetState(c.before);
    rig.animation->PlayJump(true, 68);
    EXPECT_EQ(rig.State(), c.state);
  }
}

// With item 4 in use the ground attacks alternate 73 and 70; the plain combo runs on from where it
// stopped, and an attack in the air (11) moves neither.
TEST_F(PlayerAnimationTest, AttackStatesWithAndWithoutItem4) {
  struct Step {
    bool item4;
    bool grounded;
    int state;
  };
  const Step steps[] = {
      {.item4 = true, .grounded = true, .state = 73},   {.item4 = true, .grounded = true, .state = 70},
      {.item4 = true, .grounded = false, .state = 11},  {.item4 = true, .grounded = true, .state = 73},
      {.item4 = false, .grounded = true, .state = 19},  {.item4 = false, .grounded = true, .state = 21},
      {.item4 = false, .grounded = false, .state = 11}, {.item4 = false, .grounded = true, .state = 20},
  };
  const PlayerRig rig = Enter();
  int i = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(i++);
    rig.equipment->itemActive = step.item4;
    rig.equipment->currentItemType = step.item4 ? 4 : 0;
    rig.controller->surfaceContact = step.grounded;
    rig.animation->PlayAttack();
    EXPECT_EQ(rig.State(), step.state);
  }
}

// Every frame with actions on the driver shows the locomotion: idle standing (not over a landing or a
// ground attack, nor a throw before its end), running from |input| 0.8 (72 with item 4 in use), the ladder,
// free-move and rope states by their velocity or input, and pushing.
TEST_F(PlayerAnimationTest, LocomotionStatesByMode) {
  struct Case {
    const char* name;
    std::function<void(PlayerRig&)> set;
    bool run = false;  // moving with the run key held
    int before = 7;
    int state;
    float stick = 0.0f;   // moving with the pad's stick pushed right this far
    bool slides = false;  // moving without input
    bool follower = false;  // item 4's follower glows when the frame starts; standing puts it out
  };
  const Case cases[] = {
      {.name = "idle", .set = [](PlayerRig&) {}, .state = 0},
      {.name = "sliding on slippery ground",
       .set = [](PlayerRig& r) { r.controller->moveAcceleration = 5.0f; },
       .state = 0,
       .slides = true},
      {.name = "sliding on firm ground",
       .set = [](PlayerRig& r) { r.controller->moveAcceleration = 20.0f; },
       .state = 7,
       .slides = true},
      {.name = "standing with item 4's follower on",
       .set =
           [](PlayerRig& r) {
             r.equipment->currentItemType = 4;
             r.holderObjects[PlayerEquipment::kFollower]->SetActive(true);
             r.holderObjects[PlayerEquipment::kFollower]->AddComponent<ParticleSystem>();
           },
       .state = 0,
       .follower = true},
      {.name = "stick at the run threshold", .set = [](PlayerRig&) {}, .state = 2, .stick = 0.8f},
      {.name = "stick below the run threshold", .set = [](PlayerRig&) {}, .state = 7, .stick = 0.79f},
      {.name = "landing", .set = [](PlayerRig&) {}, .before = 39, .state = 39},
      {.name = "ground attack", .set = [](PlayerRig&) {}, .before = 19, .state = 19},
      {.name = "throw going on", .set = [](PlayerRig&) {}, .before = 67, .state = 67},
      {.name = "throw finished",
       .set = [](PlayerRig& r) { r.equipment->useFinished = true; },
       .before = 26,
       .state = 0},
      {.name = "run", .set = [](PlayerRig&) {}, .run = true, .state = 2},
      {.name = "run with item 4",
       .set =
           [](PlayerRig& r) {
             r.equipment->currentItemType = 4;
             r.equipment->itemActive = true;
           },
       .run = true,
       .state = 72},
      {.name = "run while attacking",
       .set = [](PlayerRig& r) { r.actions->isAttacking = true; },
       .run = true,
       .state = 7},
      {.name = "ladder, cannot climb",
       .set = [](PlayerRig& r) { r.controller->isOnLadder = true; },
       .state = 34},
      {.name = "ladder, up",
       .set =
           [](PlayerRig& r) {
             r.controller->isOnLadder = r.controller->canClimbUp = true;
             r.controller->climbVelocity = 1.0f;
           },
       .state = 4},
      {.name = "ladder, down",
       .set =
           [](PlayerRig& r) {
             r.controller->isOnLadder = r.controller->canClimbUp = true;
             r.controller->climbVelocity = -1.0f;
           },
       .state = 40},
      {.name = "ladder, still",
       .set = [](PlayerRig& r) { r.controller->isOnLadder = r.controller->canClimbUp = true; },
       .state = 34},
      {.name = "free move, up",
       .set =
           [](PlayerRig& r) {
             r.controller->freeMoveActive = true;
             r.controller->freeMoveInputY = 0.5f;
             r.controller->freeMoveInputX = 1.0f;
           },
       .state = 4},
      {.name = "free move, down",
       .set =
           [](PlayerRig& r) {
             r.controller->freeMoveActive = true;
             r.controller->freeMoveInputY = -0.5f;
           },
       .state = 40},
      {.name = "free move, left",
       .set =
           [](PlayerRig& r) {
             r.controller->freeMoveActive = true;
             r.controller->freeMoveInputX = -0.5f;
           },
       .state = 48},
      {.name = "free move, right",
       .set =
           [](PlayerRig& r) {
             r.controller->freeMoveActive = true;
             r.controller->freeMoveInputX = 0.5f;
           },
       .state = 49},
      {.name = "free move, still",
       .set = [](PlayerRig& r) { r.controller->freeMoveActive = true; },
       .state = 34},
      {.name = "rope, up",
       .set =
           [](PlayerRig& r) {
             r.controller->isOnRope = true;
             r.controller->climbVelocity = 1.0f;
           },
       .state = 7},
      {.name = "rope, down",
       .set =
           [](PlayerRig& r) {
             r.controller->isOnRope = true;
             r.controller->climbVelocity = -1.0f;
           },
       .state = 41},
      {.name = "rope, still", .set = [](PlayerRig& r) { r.controller->isOnRope = true; }, .state = 33},
      {.name = "push", .set = [](PlayerRig& r) { r.controller->isPushing = true; }, .state = 16},
      {.name = "push in a jump",
       .set =
           [](PlayerRig& r) {
             r.controller->isPushing = true;
             r.controller->isJumping = true;
           },
       .state = 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = EnterInPlay();
    c.set(rig);
    rig.animation->SetState(c.before);
    if (c.run) input().Press(input::KeyCode::D);
    if (c.stick > 0.0f) {
      input().Press(input().AttachController("Pad"), input::InputControlType::LeftStickRight, c.stick);
    }
    Frame(kStep);
    // That frame saw the player still and idled it: the frame under test starts from the state again.
    if (c.stick > 0.0f || c.slides) rig.animation->SetState(c.before);
    const bool moving = c.run || c.stick > 0.0f || c.slides;
    rig.body->SetVelocity(Vector3(moving ? 5.0f : 0.0f, 0.0f, 0.0f));
    const Ref<GameObject>& follower = rig.holderObjects[PlayerEquipment::kFollower];
    if (c.follower) {
      follower->GetComponent<ParticleSystem>()->Play();
      ASSERT_TRUE(follower->GetComponent<ParticleSystem>()->isPlaying());
    }
    rig.animation->Update();
    EXPECT_EQ(rig.State(), c.state);
    if (c.follower) {
      EXPECT_FALSE(follower->GetComponent<ParticleSystem>()->isPlaying());
    }
    EXPECT_FALSE(rig.equipment->useFinished && c.state == 0) << "an idle after a throw clears its end";
    input().ReleaseAll();
  }
}

// With actions off the driver falls back to idle: no boss, ReturnToIdle; a kind-1 boss 1 unless its
// dialogue is open; a kind-3 boss leaves the state alone; any other boss 1. It keeps away while the player
// holds an object, walks in, is frozen, held by the boss, at an interaction or in an item-0 use; the
// walk-in on the ground shows the run.
TEST_F(PlayerAnimationTest, IdleFallbackWithActionsOff) {
  struct Case {
    const char* name;
    int bossKind = -1;     // -1: no boss
    bool talking = false;  // the dialogue is open
    std::function<void(PlayerRig&)> set = [](PlayerRig&) {};
    bool keepsCapsule = false;  // the fallback is off and nothing else puts the capsule back
    int before = 7;             // the state the frame starts in
    int state;
  };
  const Case cases[] = {
      {.name = "no boss", .state = 0},
      {.name = "item-0 throw", .before = 26, .state = 26},
      {.name = "item-0 throw in the air", .before = 67, .state = 67},
      {.name = "item-0 throw, kind-4 boss", .bossKind = 4, .before = 26, .state = 26},
      {.name = "kind 1", .bossKind = 1, .state = 1},
      {.name = "kind 1 talking", .bossKind = 1, .talking = true, .state = 7},
      {.name = "kind 3", .bossKind = 3, .state = 7},
      {.name = "kind 4", .bossKind = 4, .state = 1},
      {.name = "holding an object",
       .set = [](PlayerRig& r) { r.actions->isHoldingObject = true; },
       .keepsCapsule = true,
       .state = 7},
      {.name = "frozen", .set = [](PlayerRig& r) { r.controller->isFrozen = true; }, .state = 7},
      {.name = "held by the boss",
       .set = [](PlayerRig& r) { r.actions->bossHold = true; },
       .keepsCapsule = true,
       .state = 7},
      {.name = "interacting",
       .set = [](PlayerRig& r) { r.controller->isInteracting = true; },
       .keepsCapsule = true,
       .state = 7},
      {.name = "walking in", .set = [](PlayerRig& r) { r.actions->walkIn = true; }, .state = 2},
      {.name = "item 1 in use",
       .set =
           [](PlayerRig& r) {
             r.equipment->currentItemType = 1;
             r.equipment->itemActive = true;
           },
       .state = 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = EnterInPlay({}, [&](PlayerRig&) {
      if (c.bossKind >= 0) Spawn<Boss>("Boss")->kind = c.bossKind;
    });
    rig.actions->actionsEnabled = false;
    dialogue->dialogueOpen = c.talking;
    c.set(rig);
    rig.capsule->SetCenter(Vector3(0.0f, 1.2f, 0.0f));
    rig.animation->SetState(c.before);
    rig.animation->Update();
    EXPECT_EQ(rig.State(), c.state);
    EXPECT_EQ(rig.capsule->center(), c.keepsCapsule ? Vector3(0.0f, 1.2f, 0.0f) : Vector3(0.0f, 0.75f, 0.0f));
  }
}

// During a jump the capsule's centre eases toward the lift the animation gives (rate 5); a hit on the
// ceiling puts it back at the next frame, but not while crouched or with item 1 in use; with control off
// it is back at once.
TEST_F(PlayerAnimationTest, TheCapsuleFollowsTheJumpsLift) {
  PlayerRig rig = EnterInPlay();
  rig.controller->isJumping = true;
  rig.controller->surfaceContact = false;
  rig.animator->SetFloat(PlayerAnimation::kCapsuleLiftParameter, 0.35f);
  rig.animation->Update();
  EXPECT_EQ(rig.animation->capsuleLift, 0.35f);
  const float eased = 0.75f + (1.35f - 0.75f) * (kStep * 5.0f);
  EXPECT_NEAR(rig.capsule->center().y, eased, 1e-5f);
  for (int i = 0; i < 64; ++i) rig.animation->Update();
  EXPECT_NEAR(rig.capsule->center().y, 1.35f, 0.01f);

  struct Case {
    const char* name;
    bool crouched;
    bool item1;
    float y;
    bool hanging = false;  // from a ledge: the capsule leans away from it
    bool ledgeOnRight = false;
    float x = 0.0f;
  };
  const Case cases[] = {
      {.name = "ceiling", .crouched = false, .item1 = false, .y = 0.75f},
      {.name = "ceiling, crouched", .crouched = true, .item1 = false, .y = 1.35f},
      {.name = "ceiling, item 1", .crouched = false, .item1 = true, .y = 1.35f},
      {.name = "hanging, ledge on the right",
       .crouched = false,
       .item1 = false,
       .y = 1.0f,
       .hanging = true,
       .ledgeOnRight = true,
       .x = -0.2f},
      {.name = "hanging, ledge on the left",
       .crouched = false,
       .item1 = false,
       .y = 1.0f,
       .hanging = true,
       .ledgeOnRight = false,
       .x = 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.capsule->SetCenter(Vector3(0.0f, 1.35f, 0.0f));
    rig.controller->hitCeiling = true;
    rig.controller->isCrouched = c.crouched;
    rig.controller->isHanging = c.hanging;
    rig.controller->ledgeOnRight = c.ledgeOnRight;
    rig.equipment->currentItemType = c.item1 ? 1 : 0;
    rig.equipment->itemActive = c.item1;
    rig.animation->Update();
    EXPECT_EQ(rig.capsule->center(), Vector3(c.x, c.y, 0.0f));
  }
  rig.controller->isHanging = false;
  flow->controlEnabled = false;
  rig.animation->Update();
  EXPECT_EQ(rig.capsule->center(), Vector3(0.0f, 0.75f, 0.0f));
}

// The model sits against the wall while sliding down it and 0.475 behind the player's centre while
// pushing, on the side the player faces away from; afterwards it eases back at rate 10.
TEST_F(PlayerAnimationTest, ModelOffsetsForWallsAndPushes) {
  struct Case {
    const char* name;
    bool wall;
    bool wallOnRight;
    bool push;
    bool facingRight;
    float x;
  };
  const Case cases[] = {
      {.name = "wall on the right",
       .wall = true,
       .wallOnRight = true,
       .push = false,
       .facingRight = true,
       .x = 0.2f},
      {.name = "wall on the left",
       .wall = true,
       .wallOnRight = false,
       .push = false,
       .facingRight = true,
       .x = -0.2f},
      {.name = "push right",
       .wall = false,
       .wallOnRight = false,
       .push = true,
       .facingRight = true,
       .x = -0.475f},
      {.name = "push left",
       .wall = false,
       .wallOnRight = false,
       .push = true,
       .facingRight = false,
       .x = 0.475f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = EnterInPlay();
    rig.controller->isWallSliding = c.wall;
    rig.controller->wallOnRight = c.wallOnRight;
    rig.controller->isPushing = c.push;
    rig.controller->facingRight = c.facingRight;
    rig.animation->Update();
    Transform& model = rig.model->transform();
    EXPECT_EQ(model.localPosition(), Vector3(c.x, 0.0f, 0.0f));
    rig.controller->isWallSliding = rig.controller->isPushing = false;
    rig.animation->Update();
    EXPECT_NEAR(model.localPosition().x, c.x * (1.0f - kStep * 10.0f), 1e-6f);
    for (int i = 0; i < 64; ++i) rig.animation->Update();
    EXPECT_NEAR(model.localPosition().x, 0.0f, 1e-3f);
  }
}

// The turn, started by name with the side, slerps the model's rotation over half a second and ends
// exactly on the side.
TEST_F(PlayerAnimationTest, TurnRoutineTurnsTheModelInHalfASecond) {
  struct Case {
    bool faceRight;
    float halfway;
    float yaw;
  };
  for (const Case& c : {Case{.faceRight = true, .halfway = 45.0f, .yaw = 90.0f},
                        Case{.faceRight = false, .halfway = 315.0f, .yaw = 270.0f}}) {
    SCOPED_TRACE(c.faceRight);
    const PlayerRig rig = Enter();
    flow->controlEnabled = false;  // nothing else turns the model
    Transform& model = rig.model->transform();
    model.SetRotation(Quaternion::identity());
    rig.animation->StartCoroutine(PlayerAnimation::kTurnRoutine, Value(c.faceRight));
    Frames(16, kStep);
    EXPECT_NEAR(model.eulerAngles().y, c.halfway, 0.5f);
    Frames(15, kStep);
    EXPECT_GT(std::abs(model.eulerAngles().y - c.yaw), 0.1f) << "not there before half a second";
    Frames(2, kStep);
    EXPECT_NEAR(model.eulerAngles().y, c.yaw, 1e-3f);
  }
}

}  // namespace
}  // namespace vg::test
