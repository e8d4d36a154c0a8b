#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "camera/StageCameraAnchor.h"
#include "dialogue/DialogueActor.h"
#include "levels/InteractionPromptController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "player/FollowLight.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/EventRouterFixture.h"
#include "support/services/ClipsPlayed.h"
#include "world/ActivatorTriggerState.h"
#include "world/ObjectListActivator.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

const Vector3 kAboveHead{-0.25f, 2.0f, 0.0f};

int StateOf(const Ref<Animator>& animator) { return animator->GetInteger(PlayerAnimation::kStateParameter); }

class PlayerEventRouterRewardsTest : public EventRouterTest {
 protected:
  void SetUp() override {
    EventRouterTest::SetUp();
    SaveManager::current = SaveData{};
  }

  Vector3 PlayerAt(const PlayerRig& rig) const { return rig.player->transform().position(); }
};

// Scene 8 counts the set's pieces found so far, the new one included, up to three, and unlocks the
// set's achievement each time the count shows three.
TEST_F(PlayerEventRouterRewardsTest, TheIceStageCountsTheSetAndUnlocksItAtThree) {
  struct Case {
    std::string_view name;
    bool flag8, flag9, flag10;
    std::string_view message;
    bool achievement;
  };
  const Case cases[] = {
      {.name = "none found",
       .flag8 = false,
       .flag9 = false,
       .flag10 = false,
       .message = "message: Message.SetPieceFound: 1 / 3",
       .achievement = false},
      {.name = "one found",
       .flag8 = false,
       .flag9 = true,
       .flag10 = false,
       .message = "message: Message.SetPieceFound: 2 / 3",
       .achievement = false},
      {.name = "two found",
       .flag8 = true,
       .flag9 = false,
       .flag10 = true,
       .message = "message: Message.SetPieceFound: 3 / 3",
       .achievement = true},
      {.name = "all three found",
       .flag8 = true,
       .flag9 = true,
       .flag10 = true,
       .message = "message: Message.SetPieceFound: 3 / 3",
       .achievement = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    SaveManager::current = SaveData{};
    SaveManager::current.eventFlag8 = c.flag8;
    SaveManager::current.eventFlag9 = c.flag9;
    SaveManager::current.eventFlag10 = c.flag10;
    const PlayerRig rig = EnterWithRouter(8);
    reward->SetActive(false);
    RunTraceRecorder trace;
    ClipsPlayed played;
    router->OnSceneEvent(13);
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_EQ(reward->transform().position(), PlayerAt(rig) + kAboveHead);
    EXPECT_THAT(trace.notes(), Contains(c.message));
    EXPECT_EQ(played.Names(), std::vector<std::string>{"rewardClip 0"});
    EXPECT_EQ(SaveManager::HasPref("ACH_32"), c.achievement);
    EXPECT_EQ(Errors(), "");
  }
}

// Taking scene 8's piece sets the flag of the activator's exit (none for another exit), saves in the
// stage, closes the dialogue and disarms and hides the activator's trigger.
TEST_F(PlayerEventRouterRewardsTest, TheIceStageSetsTheFlagOfTheActivatorsExit) {
  struct Case {
    std::string_view name;
    int exit;
    bool flag8, flag9, flag10;
  };
  const Case cases[] = {
      {.name = "exit 0", .exit = 0, .flag8 = true, .flag9 = false, .flag10 = false},
      {.name = "exit 1", .exit = 1, .flag8 = false, .flag9 = true, .flag10 = false},
      {.name = "exit 2", .exit = 2, .flag8 = false, .flag9 = false, .flag10 = true},
      {.name = "another exit", .exit = 5, .flag8 = false, .flag9 = false, .flag10 = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = SaveData{};
    Ref<GameObject> trigger;
    const PlayerRig rig = EnterWithRouter(8, [&](PlayerRig&) {
      ObjectListActivator& activator = *flow->gameObject().AddComponent<ObjectListActivator>();
      trigger = GameObject::Create("Trigger");
      activator.gateCollider = trigger->AddComponent<BoxCollider>();
      activator.exitId = c.exit;
      trigger->AddComponent<ActivatorTriggerState>()->armed = true;
    });
    rig.actions->SetActionsEnabled(false);
    flow->controlEnabled = false;
    HudMenuManager::instance->menuState = "Riddle";
    dialogue->dialogueOpen = true;
    RunTraceRecorder trace;
    router->OnSceneEvent(14);
    const SaveData& record = SaveManager::current;
    EXPECT_EQ(record.eventFlag8, c.flag8);
    EXPECT_EQ(record.eventFlag9, c.flag9);
    EXPECT_EQ(record.eventFlag10, c.flag10);
    EXPECT_THAT(trace.notes(), Contains(HasSubstr("saved: checkpoint in scene 8, room 0")));
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_FALSE(trigger->activeSelf());
    EXPECT_FALSE(trigger->GetComponent<ActivatorTriggerState>()->armed);
    EXPECT_EQ(HudMenuManager::instance->menuState, "");
    EXPECT_FALSE(dialogue->dialogueOpen);
    EXPECT_TRUE(flow->controlEnabled);
    EXPECT_TRUE(rig.actions->ActionsEnabled());
    EXPECT_EQ(Errors(), "");
  }
}

// Stage 3's reward shows above the player and, when taken, counts a pickup, saves in the stage and
// unlocks the pickup's achievement; only the first pickup rearranges the stage's story objects.
TEST_F(PlayerEventRouterRewardsTest, TheFirstStagesRewardRefreshesTheStoryOnlyOnTheFirstPickup) {
  for (const int before : {0, 2}) {
    SCOPED_TRACE(before);
    PlayerPrefs::DeleteAll();
    SaveManager::current = SaveData{};
    SaveManager::current.pickupCount = before;
    const PlayerRig rig = EnterWithRouter(3);
    flow->currentRoom = 1;
    RunTraceRecorder trace;
    router->OnSceneEvent(13);
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_EQ(reward->transform().position(), PlayerAt(rig) + kAboveHead);
    EXPECT_THAT(trace.notes(), Contains("message: Message.RewardFound"));
    rig.actions->SetActionsEnabled(false);
    flow->controlEnabled = false;
    router->OnSceneEvent(14);
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_EQ(SaveManager::current.pickupCount, before + 1);
    EXPECT_THAT(trace.notes(), Contains(HasSubstr("saved: checkpoint in scene 3, room 1")));
    EXPECT_TRUE(SaveManager::HasPref(before == 0 ? "ACH_61" : "ACH_63"));
    if (before == 0) {
      EXPECT_THAT(trace.notes(), Contains(HasSubstr("story: progress objects refreshed")));
    } else {
      EXPECT_THAT(trace.notes(), Not(Contains(HasSubstr("story: progress objects refreshed"))));
    }
    EXPECT_TRUE(flow->controlEnabled);
    EXPECT_TRUE(rig.actions->ActionsEnabled());
    EXPECT_EQ(Errors(), "");
  }
}

// The third boss's reward is the new weapon: shown above the player, then taken with the outfit, the
// weapon's pieces shown, the boss's mode, and the hub saved as the next start; the subtitle tells whether
// the stage was cleared before.
TEST_F(PlayerEventRouterRewardsTest, TheThirdBossGivesTheWeaponAndSavesTheHub) {
  for (const bool clearedBefore : {false, true}) {
    SCOPED_TRACE(clearedBefore ? "cleared before" : "first clear");
    SaveManager::current = SaveData{};
    SaveManager::current.bossStageCleared3 = clearedBefore;
    Ref<GameObject> weapon;
    const PlayerRig rig = EnterWithRouter(9, [&](PlayerRig&) {
      const Ref<GameObject> boss = GameObject::Create("Boss");
      boss->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
      boss->AddComponent<Boss>();
      weapon = GameObject::Create("Weapon");
      weapon->SetActive(false);
      boss->AddComponent<ArenaObjectSetup>()->rewardObject = weapon;
    });
    flow->bossDefeated = true;
    RunTraceRecorder trace;
    router->OnSceneEvent(13);
    EXPECT_TRUE(weapon->activeSelf());
    EXPECT_EQ(weapon->transform().position(), PlayerAt(rig) + Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_THAT(trace.notes(), Contains("message: Message.BossReward"));
    flow->controlEnabled = false;
    rig.animation->SetState(2);
    router->OnSceneEvent(14);
    const SaveData& record = SaveManager::current;
    EXPECT_FALSE(weapon->activeSelf());
    EXPECT_EQ(Boss::instance->mode, Boss::kModeRewardTaken);
    EXPECT_TRUE(record.eventFlag1);
    EXPECT_EQ(record.outfitIndex, 1);
    EXPECT_EQ(rig.toggle->indices, (std::vector<int>{2, 3}));
    for (int i = 0; i < PlayerRig::kPieceCount; ++i) {
      EXPECT_EQ(rig.pieces[static_cast<std::size_t>(i)]->activeSelf(), i == 2 || i == 3) << "piece " << i;
    }
    EXPECT_THAT(trace.notes(), Contains("saved: checkpoint in scene 1, room 2, at (0, 0, 0)"));
    EXPECT_TRUE(flow->controlEnabled);
    EXPECT_EQ(rig.State(), 0);
    EXPECT_EQ(HudMenuManager::instance->currentSubtitleKey,
              clearedBefore ? "Subtitle.BossRewardAgain" : "Subtitle.BossReward");
    EXPECT_EQ(Errors(), "");
  }
}

// The endings' reward is moved above the player but left as it is (its light's sequence shows it); it
// grows the health bar when it is the health reward and the energy bar otherwise, and, when taken, goes
// away with its light back under it.
TEST_F(PlayerEventRouterRewardsTest, TheEndingsRewardMovesWithoutShowingAndGrowsABar) {
  struct Case {
    std::string_view name;
    int scene;
    std::string_view rewardName;
    std::string_view message;
    std::string_view subtitle;
    bool health;
  };
  const Case cases[] = {
      {.name = "health",
       .scene = 18,
       .rewardName = "HealthReward",
       .message = "message: Message.HealthGrown",
       .subtitle = "Subtitle.HealthGrown",
       .health = true},
      {.name = "energy",
       .scene = 23,
       .rewardName = "EnergyReward",
       .message = "message: Message.EnergyGrown",
       .subtitle = "Subtitle.EnergyGrown",
       .health = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = SaveData{};
    Ref<Light> light;
    const PlayerRig rig = EnterWithRouter(c.scene, [&](PlayerRig&) {
      reward->SetName(std::string(c.rewardName));
      light = GameObject::Create("Glow")->AddComponent<Light>();
      reward->AddComponent<FollowLight>()->childLight = light;
    });
    reward->SetActive(false);
    const float maxHealth = rig.status->maxHealth;
    const float maxEnergy = rig.equipment->maxEnergy;
    RunTraceRecorder trace;
    ClipsPlayed played;
    router->OnSceneEvent(13);
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_EQ(reward->transform().position(), PlayerAt(rig) + kAboveHead);
    EXPECT_EQ(played.Names(), std::vector<std::string>{"rewardClip 0"});
    EXPECT_THAT(trace.notes(), Contains(c.message));
    Seconds(3.0f);
    EXPECT_EQ(rig.status->maxHealth > maxHealth, c.health);
    EXPECT_EQ(rig.equipment->maxEnergy > maxEnergy, !c.health);

    reward->SetActive(true);
    flow->controlEnabled = false;
    router->OnSceneEvent(14);
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_TRUE(flow->controlEnabled);
    EXPECT_EQ(light->transform().parent(), Ref<Transform>(&reward->transform()));
    EXPECT_EQ(HudMenuManager::instance->currentSubtitleKey, c.subtitle);
    EXPECT_EQ(Errors(), "");
  }
}

// Scenes 5, 6 and 10 hide their reward at the interaction target's prompt: the interaction's start hides
// the prompt, the reward shows above the player and, taken, sets the stage's flags and saves (scene 5,
// a boss arena, in the hub).
TEST_F(PlayerEventRouterRewardsTest, ThePromptsRewardSetsItsStagesFlagsAndSaves) {
  struct Case {
    std::string_view name;
    int scene;
    std::string_view saved;
    bool SaveData::*flag;
    bool SaveData::*secondFlag;
  };
  const Case cases[] = {
      {.name = "the first boss's arena",
       .scene = 5,
       .saved = "saved: checkpoint in scene 1, room 1",
       .flag = &SaveData::eventFlag3,
       .secondFlag = &SaveData::eventFlag3},
      {.name = "scene 6",
       .scene = 6,
       .saved = "saved: checkpoint in scene 6, room 2",
       .flag = &SaveData::eventFlag4,
       .secondFlag = &SaveData::eventFlag4},
      {.name = "scene 10",
       .scene = 10,
       .saved = "saved: checkpoint in scene 10, room 2",
       .flag = &SaveData::eventFlag7,
       .secondFlag = &SaveData::eventFlag6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    SaveManager::current = SaveData{};
    Ref<Animator> target;
    Ref<GameObject> item;
    const PlayerRig rig = EnterWithRouter(c.scene, [&](PlayerRig&) {
      target = PlayerRig::AddStateAnimator(GameObject::Create("Chest"));
      const Ref<GameObject> zone = GameObject::Create("Zone");
      zone->transform().SetParent(Ref<Transform>(&target->transform()));
      item = GameObject::Create("Item");
      zone->AddComponent<InteractionPromptController>()->hiddenObject = item;
    });
    EXPECT_FALSE(item->activeSelf()) << "hidden as its prompt starts";
    flow->currentRoom = 2;
    rig.actions->interactTarget = target;
    rig.hud->promptLabel->SetEnabled(true);
    router->OnSceneEvent(8);
    EXPECT_EQ(StateOf(target), 1);
    EXPECT_FALSE(rig.hud->promptLabel->enabled());
    RunTraceRecorder trace;
    router->OnSceneEvent(13);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_EQ(item->transform().position(), PlayerAt(rig) + kAboveHead);
    EXPECT_THAT(trace.notes(), Contains("message: Message.ItemFound"));
    flow->controlEnabled = false;
    router->OnSceneEvent(14);
    const SaveData& record = SaveManager::current;
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(record.pickupCount, 1);
    EXPECT_TRUE(record.*c.flag);
    EXPECT_TRUE(record.*c.secondFlag);
    EXPECT_TRUE(SaveManager::HasPref("ACH_61"));
    EXPECT_THAT(trace.notes(), Contains(HasSubstr(c.saved)));
    EXPECT_TRUE(flow->controlEnabled);
    EXPECT_EQ(Errors(), "");
  }
}

// The performance's handed-over object shows at its fixed place with the actor's clip and, taken,
// counts a pickup and the performance's flag and saves the hub's place for the next start.
TEST_F(PlayerEventRouterRewardsTest, ThePerformancesObjectCountsAPickupAndSavesTheHub) {
  Ref<DialogueActor> actor;
  const PlayerRig rig = EnterWithRouter(24, [&](PlayerRig&) {
    actor = GameObject::Create("Actor")->AddComponent<DialogueActor>();
    actor->partner = PlayerRig::AddStateAnimator(GameObject::Create("Partner"));
    actor->handoverObject = GameObject::Create("Flute");
    actor->handoverObject->SetActive(false);
    actor->handoverClip = Clip("handover");
  });
  RunTraceRecorder trace;
  ClipsPlayed played;
  router->OnSceneEvent(13);
  EXPECT_TRUE(actor->handoverObject->activeSelf());
  EXPECT_EQ(actor->handoverObject->transform().position(), Vector3(-0.387f, 2.222f, -1.99f));
  EXPECT_EQ(played.Names(), std::vector<std::string>{"handover"});
  router->OnSceneEvent(14);
  EXPECT_FALSE(actor->handoverObject->activeSelf());
  EXPECT_EQ(StateOf(actor->partner), 60);
  EXPECT_EQ(SaveManager::current.pickupCount, 1);
  EXPECT_TRUE(SaveManager::current.eventFlag5);
  EXPECT_THAT(trace.notes(), Contains("saved: checkpoint in scene 1, room 2, at (-140, 98.5, -228)"));
  EXPECT_TRUE(SaveManager::HasPref("ACH_61"));
  EXPECT_EQ(HudMenuManager::instance->currentSubtitleKey, "Subtitle.PerformanceReward");
  EXPECT_EQ(Errors(), "");
}

// The fifth boss's reward sets the pickups to six and saves the hub; the finale's reward finishes the
// stage, which saves the hub's place after the finale and ends the level toward the hub.
TEST_F(PlayerEventRouterRewardsTest, TheFifthBossAndTheFinaleSaveTheHub) {
  {
    SCOPED_TRACE("the fifth boss");
    const PlayerRig rig =
        EnterWithRouter(13, [](PlayerRig&) { GameObject::Create("Boss")->AddComponent<Boss>(); });
    flow->bossDefeated = true;
    RunTraceRecorder trace;
    router->OnSceneEvent(13);
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_THAT(trace.notes(), Contains("message: Message.ItemFound"));
    router->OnSceneEvent(14);
    EXPECT_FALSE(reward->activeSelf());
    EXPECT_EQ(SaveManager::current.pickupCount, 6);
    EXPECT_THAT(trace.notes(), Contains("saved: checkpoint in scene 1, room 4, at (0, 0, 0)"));
    EXPECT_TRUE(SaveManager::HasPref("ACH_33"));
    EXPECT_EQ(HudMenuManager::instance->currentSubtitleKey, "Subtitle.FinaleBossReward");
    EXPECT_EQ(Errors(), "");
  }
  {
    SCOPED_TRACE("the finale");
    SaveManager::current = SaveData{};
    Ref<StageCameraAnchor> anchor;
    const PlayerRig rig = EnterWithRouter(14, [&](PlayerRig&) {
      const Ref<GameObject> camera = GameObject::Create("Main Camera");
      camera->SetTag("MainCamera");
      camera->AddComponent<Camera>();
      camera->AddComponent<ScreenFadeOverlay>();
      anchor = GameObject::Create("Anchor")->AddComponent<StageCameraAnchor>();
      anchor->finishObject = GameObject::Create("Finish");
    });
    EXPECT_FALSE(anchor->finishObject->activeSelf()) << "hidden as the stage starts";
    RunTraceRecorder trace;
    router->OnSceneEvent(13);
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_EQ(reward->transform().position(), PlayerAt(rig) + Vector3(0.0f, 2.5f, 0.0f));
    EXPECT_THAT(trace.notes(), Contains("message: Message.FinaleReward"));
    router->OnSceneEvent(14);
    EXPECT_TRUE(flow->levelCompleted);
    EXPECT_TRUE(SaveManager::current.finaleReached);
    EXPECT_TRUE(SaveManager::HasPref("ACH_34"));
    EXPECT_THAT(trace.notes(), Contains("saved: checkpoint in scene 1, room 4, at (515, 8.5, 47)"));
    EXPECT_THAT(trace.notes(), Contains("level: ends; next scene 1"));
    EXPECT_EQ(Errors(), "");
  }
}

}  // namespace
}  // namespace vg::test
