#include <gtest/gtest.h>

#include "bosses/Boss.h"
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

}  // namespace
}  // namespace vg::test
