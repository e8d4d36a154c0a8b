#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bosses/Boss.h"
#include "platform/core/Core.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

class PlayerHitTest : public PlayerTest {
 protected:
  PlayerRig Player(const std::function<void(PlayerRig&)>& extra = {}) {
    PlayerRig rig = Enter({}, extra);
    rig.actions->SetActionsEnabled(true);
    Frame(kStep);
    return rig;
  }
};

// In front or behind by the facing; a source level with the player counts as in front.
TEST_F(PlayerHitTest, HitReactionStateByFacingAndSide) {
  struct Case {
    bool facingRight;
    float sourceX;
    int expected;
  };
  const Case cases[] = {
      {true, -1.0f, 50}, {true, 1.0f, 18},   {true, 0.0f, 18},
      {false, 1.0f, 50}, {false, -1.0f, 18}, {false, 0.0f, 18},
  };
  const PlayerRig rig = Player();
  const Ref<GameObject> source = GameObject::Create("Source");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing right " << c.facingRight << ", source at " << c.sourceX);
    rig.controller->facingRight = c.facingRight;
    source->transform().SetPosition(Vector3(c.sourceX, 0.5f, 0.0f));
    EXPECT_EQ(rig.controller->HitReactionState(Ref<Transform>(&source->transform())), c.expected);
  }
}

// Without control a hit changes nothing at all.
TEST_F(PlayerHitTest, AHitWithoutControlDoesNothing) {
  const PlayerRig rig = Player();
  PlayerController& player = *rig.controller;
  const float health = rig.status->health;
  flow->controlEnabled = false;
  player.isOnLadder = true;
  player.isInteracting = true;
  player.ApplyHit(1.0f, 18);
  EXPECT_FALSE(player.isHurt);
  EXPECT_TRUE(player.isOnLadder);
  EXPECT_TRUE(player.isInteracting);
  EXPECT_TRUE(rig.status->canTakeDamage);
  EXPECT_EQ(rig.status->health, health);
}

// A hit ends every mode the player is in, takes the health and ends the item in use by its type.
TEST_F(PlayerHitTest, AHitEndsTheModesAndTheItemInUse) {
  struct Case {
    int item;
    bool itemStaysActive;
  };
  for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(testing::Message() << "item " << c.item);
    const PlayerRig rig = Player();
    PlayerController& player = *rig.controller;
    const float health = rig.status->health;
    rig.equipment->currentItemType = c.item;
    rig.equipment->itemActive = true;
    rig.equipment->item4Active = c.item == 4;
    rig.actions->isAttacking = true;
    rig.actions->holdingItemUse = true;
    player.ShiftCapsuleCenterX(0.5f);
    player.SetFrozen(true);
    player.isOnLadder = player.freeMoveActive = player.isWallSliding = player.isInteracting = true;
    player.ApplyHit(1.0f, 50);

    EXPECT_TRUE(player.isHurt);
    EXPECT_FALSE(rig.status->canTakeDamage);
    EXPECT_EQ(rig.status->health, health - 1.0f);
    EXPECT_FALSE(player.isOnLadder || player.freeMoveActive || player.isWallSliding || player.isInteracting);
    EXPECT_FALSE(player.isFrozen);
    EXPECT_FALSE(player.canInteract);  // the interaction's cooldown runs
    EXPECT_TRUE(rig.actions->actionsEnabled);
    EXPECT_EQ(rig.equipment->itemActive, c.itemStaysActive);
    EXPECT_EQ(rig.actions->isAttacking, c.item != 4);
    EXPECT_EQ(rig.equipment->item4Active, false);
    EXPECT_EQ(rig.actions->holdingItemUse, c.item != 1);
    EXPECT_EQ(rig.capsule->center().x, c.item == 1 ? 0.0f : 0.5f);
  }
}

// Hurt for a little over a second, then unhittable 2.1 s more, then the normal look.
TEST_F(PlayerHitTest, HurtForASecondThenUnhittableForTwoMore) {
  const PlayerRig rig = Player();
  PlayerController& player = *rig.controller;
  player.ApplyHit(1.0f, 18);
  Seconds(1.0f);
  EXPECT_TRUE(player.isHurt);
  Frame(kStep);
  EXPECT_FALSE(player.isHurt);
  EXPECT_FALSE(rig.status->canTakeDamage);
  Seconds(2.0f);
  EXPECT_FALSE(rig.status->canTakeDamage);
  EXPECT_EQ(player.hurtTimer, 0.0f);
  Seconds(0.125f);
  EXPECT_TRUE(rig.status->canTakeDamage);
}

// Freezing ends the hurt state at once; thawing hides the frozen visual again.
TEST_F(PlayerHitTest, FreezingWhileHurtEndsTheHurtState) {
  const PlayerRig rig = Player();
  PlayerController& player = *rig.controller;
  const Ref<GameObject>& visual = rig.holderObjects[7];
  player.ApplyHit(1.0f, 18);
  rig.body->SetVelocity(Vector3(4.0f, 2.0f, 0.0f));
  player.SetFrozen(true);
  EXPECT_FALSE(player.isHurt);
  EXPECT_TRUE(rig.status->canTakeDamage);
  EXPECT_TRUE(player.isFrozen);
  EXPECT_EQ(rig.body->velocity(), Vector3::zero());
  EXPECT_FALSE(rig.actions->actionsEnabled);
  EXPECT_TRUE(visual->activeSelf());
  EXPECT_EQ(visual->transform().parent(), Ref<Transform>(&rig.player->transform()));
  EXPECT_EQ(visual->transform().position(), rig.player->transform().position() + Vector3(0.0f, 0.75f, 0.0f));

  player.SetFrozen(false);
  EXPECT_FALSE(player.isFrozen);
  EXPECT_FALSE(visual->activeSelf());
  EXPECT_FALSE(visual->transform().parent());
  EXPECT_TRUE(rig.actions->actionsEnabled);
}

// Every freeze writes its line, in the air as on the ground, and only a freeze's release writes "thawed".
TEST_F(PlayerHitTest, FreezeAndThawTraceLinesPair) {
  struct Case {
    const char* name;
    bool onGround;
    bool freeze;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {.name = "on the ground",
       .onGround = true,
       .freeze = true,
       .notes = {"player: frozen", "player: thawed"}},
      {.name = "in the air",
       .onGround = false,
       .freeze = true,
       .notes = {"player: frozen", "player: thawed"}},
      {.name = "a release without a freeze", .onGround = true, .freeze = false, .notes = {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    PlayerController& player = *rig.controller;
    player.surfaceContact = c.onGround;
    RunTraceRecorder trace;
    if (c.freeze) player.SetFrozen(true);
    player.SetFrozen(false);
    EXPECT_EQ(trace.NotesOf("player"), c.notes);
  }
}

// The knock-back pushes away from the facing side for 0.25 s (strong) or 0.1 s; of two at once, the
// first to end stops the push.
TEST_F(PlayerHitTest, KnockBackLengthAndDirection) {
  struct Case {
    const char* name;
    bool facingRight;
    std::vector<int> strengths;
    int framesActive;  // frames the push is still on
    Vector3 direction;
  };
  const Case cases[] = {
      {.name = "strong, facing right",
       .facingRight = true,
       .strengths = {1},
       .framesActive = 15,
       .direction = {-1.0f, 0.1f, 0.0f}},
      {.name = "weak, facing left",
       .facingRight = false,
       .strengths = {0},
       .framesActive = 6,
       .direction = {1.0f, 0.1f, 0.0f}},
      {.name = "strong and weak overlapping",
       .facingRight = true,
       .strengths = {1, 0},
       .framesActive = 6,
       .direction = {-1.0f, 0.1f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    PlayerController& player = *rig.controller;
    player.facingRight = c.facingRight;
    for (const int strong : c.strengths)
      player.StartCoroutine(PlayerController::kKnockBackRoutine, Value(strong));
    EXPECT_TRUE(player.pushActive);
    EXPECT_EQ(player.pushDirection, c.direction);
    EXPECT_EQ(player.pushForce, 500.0f);
    Frames(c.framesActive, kStep);
    EXPECT_TRUE(player.pushActive);
    EXPECT_EQ(rig.body->velocity().x > 0.0f, c.direction.x > 0.0f);
    Frames(2, kStep);
    EXPECT_FALSE(player.pushActive);
  }
}

// Ending the cooldown of an interaction takes half a second.
TEST_F(PlayerHitTest, AnInteractionsEndHasAHalfSecondCooldown) {
  const PlayerRig rig = Player();
  PlayerController& player = *rig.controller;
  player.isInteracting = true;
  rig.actions->SetActionsEnabled(false);
  player.EndInteraction();
  EXPECT_FALSE(player.isInteracting);
  EXPECT_FALSE(player.canInteract);
  EXPECT_TRUE(rig.actions->actionsEnabled);
  Frames(30, kStep);
  EXPECT_FALSE(player.canInteract);
  Frames(3, kStep);
  EXPECT_TRUE(player.canInteract);
}

// The seizing bosses (kinds 1 and 2) let go of the player when their push ends, their hold timer back
// at 0; any other push only gives the actions back.
TEST_F(PlayerHitTest, EndPushByBossKind) {
  for (const std::optional<int> kind : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1},
                                        std::optional<int>{2}, std::optional<int>{3}}) {
    SCOPED_TRACE(kind ? testing::Message() << "boss kind " << *kind : testing::Message() << "no boss");
    Ref<Boss> boss;
    const PlayerRig rig = Player([&](PlayerRig&) {
      if (kind) boss = GameObject::Create("Boss")->AddComponent<Boss>();
      if (boss) boss->kind = *kind;
    });
    const bool seizing = kind == 1 || kind == 2;
    if (boss) boss->holdTimer = 3.0f;
    rig.controller->pushActive = true;
    rig.actions->SetActionsEnabled(false);
    rig.actions->bossHold = true;
    rig.controller->Invoke(PlayerController::kEndPushMethod, 0.0f);
    Frame(kStep);
    EXPECT_FALSE(rig.controller->pushActive);
    EXPECT_TRUE(rig.actions->actionsEnabled);
    EXPECT_EQ(rig.actions->bossHold, !seizing);
    if (boss) {
      EXPECT_EQ(boss->holdTimer, seizing ? 0.0f : 3.0f);
    }
  }
}

// The push off a boss goes away from the side of the arena the boss is on.
TEST_F(PlayerHitTest, PushAwayFromBossByTheBossSide) {
  for (const float bossX : {5.0f, -5.0f}) {
    SCOPED_TRACE(bossX);
    Ref<Boss> boss;
    const PlayerRig rig =
        Player([&](PlayerRig&) { boss = GameObject::Create("Boss")->AddComponent<Boss>(); });
    boss->transform().SetPosition(Vector3(bossX, 0.0f, 0.0f));
    rig.controller->PushAwayFromBoss();
    Frame(kStep);
    EXPECT_EQ(rig.body->velocity().x<0.0f, bossX> 0.0f);
  }
}

}  // namespace
}  // namespace vg::test
