#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/InteractionPromptController.h"
#include "platform/core/Core.h"
#include "platform/ui/UIFollowTarget.h"
#include "services/GameTags.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"
#include "world/UsableObject.h"

namespace vg::test {
namespace {

// A prompt zone under a target object (with an animator), its anchor under the zone, away from the
// player: the cases hand the player's collider to its trigger entry points.
class PromptZoneTest : public PlayerTest {
 protected:
  PlayerRig Player() {
    PlayerRig rig = EnterInPlay();
    follow =
        Ref<GameObject>(rig.hud->panels[HudMenuManager::kPromptPanel])->AddComponent<ui::UIFollowTarget>();
    return rig;
  }

  Ref<InteractionPromptController> Zone(int kind) {
    target = GameObject::Create("Target");
    target->transform().SetPosition(Vector3(40.0f, 0.0f, 0.0f));
    PlayerRig::AddStateAnimator(target);
    const Ref<GameObject> zone = GameObject::Create("Zone");
    zone->transform().SetParent(&target->transform(), false);
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    const Ref<InteractionPromptController> prompt = zone->AddComponent<InteractionPromptController>();
    prompt->kind = kind;
    const Ref<GameObject> anchor = GameObject::Create("Anchor");
    anchor->transform().SetParent(&zone->transform(), false);
    prompt->anchor = &anchor->transform();
    return prompt;
  }

  Ref<GameObject> target;
  Ref<ui::UIFollowTarget> follow;
};

// Entering a free-move, ladder or handle zone tells the player so, with the prompt over it (the anchor
// carried 2.2 above it for the first two); leaving takes it all back.
TEST_F(PromptZoneTest, ZonesTellThePlayerWhatItMayDoThere) {
  for (int kind : {1, 2, 5}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    const PlayerRig rig = Player();
    PlayerController& player = *rig.controller;
    const Ref<InteractionPromptController> prompt = Zone(kind);
    prompt->OnTriggerEnter(*rig.capsule);
    EXPECT_TRUE(rig.hud->promptIcon->enabled());
    EXPECT_EQ(follow->target(), prompt->anchor);
    EXPECT_EQ(player.freeMoveAvailable, kind == 1);
    EXPECT_EQ(player.freeMovePrompt, kind == 1 ? prompt : Ref<InteractionPromptController>());
    EXPECT_EQ(player.ladderAvailable, kind == 2);
    EXPECT_EQ(player.ladderTransform, kind == 2 ? Ref<Transform>(&target->transform()) : Ref<Transform>());
    EXPECT_EQ(rig.actions->interactAvailable, kind == 5);
    EXPECT_EQ(rig.actions->interactTarget, kind == 5 ? target->GetComponent<Animator>() : Ref<Animator>());
    const bool carried = kind != 5;
    EXPECT_EQ(prompt->anchor->parent() == Ref<Transform>(&rig.player->transform()), carried);
    if (carried) {
      EXPECT_EQ(prompt->anchor->position(), rig.player->transform().position() + Vector3(0.0f, 2.2f, 0.0f));
    }

    prompt->OnTriggerExit(*rig.capsule);
    EXPECT_FALSE(rig.hud->promptIcon->enabled());
    EXPECT_FALSE(player.freeMoveAvailable || player.ladderAvailable || rig.actions->interactAvailable);
    EXPECT_FALSE(player.freeMovePrompt || player.ladderTransform || rig.actions->interactTarget);
    EXPECT_EQ(prompt->anchor->parent(), Ref<Transform>(&prompt->transform()));
  }
}

// The player's fields wait for its actions (or its hang or interaction); the prompt shows anyway. Only
// the player's collider counts, and only while the zone is active.
TEST_F(PromptZoneTest, EntriesCountOnlyForAPlayerThatCanAct) {
  struct Case {
    const char* name;
    bool actions = false;
    bool hanging = false;
    bool interacting = false;
    bool playerTag = true;
    bool active = true;
    bool prompt;
    bool fields;
  };
  const Case cases[] = {
      {.name = "actions off", .prompt = true, .fields = false},
      {.name = "actions on", .actions = true, .prompt = true, .fields = true},
      {.name = "hanging", .hanging = true, .prompt = true, .fields = true},
      {.name = "interacting", .interacting = true, .prompt = true, .fields = true},
      {.name = "not the player", .actions = true, .playerTag = false, .prompt = false, .fields = false},
      {.name = "zone inactive", .actions = true, .active = false, .prompt = false, .fields = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    rig.actions->actionsEnabled = c.actions;
    rig.controller->isHanging = c.hanging;
    rig.controller->isInteracting = c.interacting;
    if (!c.playerTag) rig.player->SetTag("Untagged");
    const Ref<InteractionPromptController> prompt = Zone(2);
    prompt->active = c.active;
    prompt->OnTriggerEnter(*rig.capsule);
    EXPECT_EQ(rig.hud->promptIcon->enabled(), c.prompt);
    EXPECT_EQ(rig.controller->ladderAvailable, c.fields);
  }
}

// Inside a free-move zone the prompt stays up over the anchor carried above the player; inside a ladder
// zone the player may climb again once it stands on ground, but not while it climbs; a handle stays in
// reach while the player works it (state 14).
TEST_F(PromptZoneTest, StayingInsideAndLeavingMidInteraction) {
  const PlayerRig rig = Player();
  PlayerController& player = *rig.controller;
  const Ref<InteractionPromptController> freeMove = Zone(1);
  freeMove->OnTriggerStay(*rig.capsule);
  EXPECT_TRUE(rig.hud->promptIcon->enabled());
  EXPECT_EQ(follow->target(), freeMove->anchor);
  EXPECT_EQ(freeMove->anchor->parent(), Ref<Transform>(&rig.player->transform()));
  EXPECT_EQ(freeMove->anchor->position(), rig.player->transform().position() + Vector3(0.0f, 2.2f, 0.0f));
  freeMove->OnTriggerExit(*rig.capsule);

  const Ref<InteractionPromptController> ladder = Zone(2);
  player.surfaceContact = true;
  ladder->OnTriggerStay(*rig.capsule);
  EXPECT_TRUE(player.ladderAvailable);
  EXPECT_EQ(ladder->anchor->parent(), Ref<Transform>(&rig.player->transform()));

  player.ladderAvailable = false;
  player.isOnLadder = true;
  ladder->OnTriggerStay(*rig.capsule);
  EXPECT_FALSE(player.ladderAvailable);

  const Ref<InteractionPromptController> handle = Zone(5);
  handle->OnTriggerEnter(*rig.capsule);
  rig.animation->SetState(14);
  handle->OnTriggerExit(*rig.capsule);
  EXPECT_TRUE(rig.actions->interactAvailable);
  EXPECT_TRUE(rig.actions->interactTarget);
}

// A usable object's zone shows the prompt only for an object that is not blocked: the parent's own object
// first, else the first two of its gates. The player's near flag goes on the parent's object, blocked or
// not, once the player can act; leaving clears it there, or on every active gate when the parent has none.
TEST_F(PromptZoneTest, AUsableObjectsZoneShowsThePromptOnlyForAnUnblockedObject) {
  struct Gate {
    bool blocked = false;
    bool active = true;
  };
  struct Case {
    const char* name;
    bool parentObject = true;
    bool parentBlocked = false;
    std::vector<Gate> gates = {};
    bool actions = true;
    bool prompt;
  };
  const Case cases[] = {
      {.name = "parent clear", .prompt = true},
      {.name = "parent blocked, no gates", .parentBlocked = true, .prompt = false},
      {.name = "parent blocked, player cannot act", .parentBlocked = true, .actions = false, .prompt = false},
      {.name = "parent blocked, gates clear", .parentBlocked = true, .gates = {{}, {}}, .prompt = true},
      {.name = "gates clear", .parentObject = false, .gates = {{}, {}}, .prompt = true},
      {.name = "second gate blocked",
       .parentObject = false,
       .gates = {{}, {.blocked = true}},
       .prompt = false},
      {.name = "one blocked gate", .parentObject = false, .gates = {{.blocked = true}}, .prompt = false},
      {.name = "gates with one asleep",
       .parentObject = false,
       .gates = {{}, {}, {.active = false}},
       .prompt = true},
      {.name = "nothing to use", .parentObject = false, .prompt = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Player();
    rig.actions->actionsEnabled = c.actions;
    const Ref<InteractionPromptController> prompt = Zone(0);
    Ref<UsableObject> parent;
    if (c.parentObject) {
      parent = target->AddComponent<UsableObject>();
      parent->blockedB = c.parentBlocked;
    }
    for (const Gate& gate : c.gates) {
      const Ref<UsableObject> usable = GameObject::Create("Gate")->AddComponent<UsableObject>();
      usable->blockedA = gate.blocked;
      usable->playerNear = true;
      usable->gameObject().SetActive(gate.active);
      prompt->gates.push_back(usable);
    }
    prompt->OnTriggerEnter(*rig.capsule);
    EXPECT_EQ(rig.hud->promptIcon->enabled(), c.prompt);
    if (parent) {
      EXPECT_EQ(parent->playerNear, c.actions);
    }
    EXPECT_EQ(Errors(), "");

    prompt->OnTriggerExit(*rig.capsule);
    EXPECT_FALSE(rig.hud->promptIcon->enabled());
    if (parent) {
      EXPECT_FALSE(parent->playerNear);
    }
    for (std::size_t i = 0; i < c.gates.size(); ++i) {
      // With an object on the parent the gates are not its to clear.
      EXPECT_EQ(prompt->gates[i]->playerNear, c.parentObject || !c.gates[i].active) << "gate " << i;
    }
  }
}

// A list of one clear gate is the scene's mistake: the entry reports it and goes no further.
TEST_F(PromptZoneTest, ALoneClearGateIsReportedNotRead) {
  const PlayerRig rig = Player();
  const Ref<InteractionPromptController> prompt = Zone(0);
  prompt->gates.push_back(GameObject::Create("Gate")->AddComponent<UsableObject>());
  EXPECT_THROW(prompt->OnTriggerEnter(*rig.capsule), ScriptError);
  EXPECT_FALSE(rig.hud->promptIcon->enabled());
}

}  // namespace
}  // namespace vg::test
