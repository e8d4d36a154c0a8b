#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/AchievementTracker.h"
#include "services/GameInputActions.h"
#include "services/GameTags.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/HubFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class PlayerCutsceneEventsTest : public HubTest {
 protected:
  HubRig EnterWithRewards(int companionStage) {
    SaveManager::current.companionStage = companionStage;
    return Enter({.stage = 3, .entryType = 1}, [this](HubRig&) {
      GameObject::Create("Achievements")->AddComponent<AchievementTracker>();
      director->eventPointA = GameObject::Create("CompanionReward");
      director->eventPointB = GameObject::Create("OutfitReward");
      director->eventPointA->SetActive(false);
      director->eventPointB->SetActive(false);
    });
  }
};

TEST_F(PlayerCutsceneEventsTest, TheRewardIsTheCompanionsAtStage5AndTheOutfitOtherwise) {
  struct Case {
    const char* name;
    int companionStage;
    bool companion;
  };
  const Case cases[] = {
      {.name = "companion stage 5", .companionStage = 5, .companion = true},
      {.name = "companion stage 7", .companionStage = 7, .companion = false},
      {.name = "companion stage 0", .companionStage = 0, .companion = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = SaveData{};
    const HubRig hub = EnterWithRewards(c.companionStage);
    const Ref<GameObject> shown = c.companion ? director->eventPointA : director->eventPointB;
    const Ref<GameObject> other = c.companion ? director->eventPointB : director->eventPointA;
    const Transform& at = hub.character->transform();
    RunTraceRecorder trace;
    ClipsPlayed played;

    hub.events->OnCutsceneEvent(13);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(shown->transform().position(), at.position() + at.forward() + Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(played.Names(), std::vector<std::string>{"rewardClip 0"});
    EXPECT_THAT(trace.notes(), Contains(c.companion ? "message: Message.HubCompanionReward"
                                                    : "message: Message.HubOutfitReward"));

    hub.SetState(5);
    hub.events->OnCutsceneEvent(14);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(hub.State(), 0);
    const SaveData& record = SaveManager::current;
    if (c.companion) {
      EXPECT_EQ(record.companionStage, 7);
      EXPECT_THAT(trace.notes(), Contains(HasSubstr("saved: checkpoint in scene 1, room 3")));
      EXPECT_EQ(Vector3(record.checkpointX, record.checkpointY, record.checkpointZ), at.position());
      EXPECT_THAT(trace.notes(), Contains("companion: stage 7"));
      EXPECT_EQ(HudMenuManager::instance->currentSubtitleKey, "Subtitle.HubCompanionReward");
      EXPECT_EQ(record.outfitIndex, 0);
    } else {
      EXPECT_EQ(record.companionStage, c.companionStage);
      EXPECT_EQ(record.outfitIndex, 2);
      EXPECT_TRUE(record.eventFlag2);
      EXPECT_TRUE(SaveManager::HasPref("ACH_18"));
      EXPECT_EQ(HudMenuManager::instance->currentSubtitleKey, "Subtitle.HubOutfitReward");
      EXPECT_THAT(trace.notes(), Not(Contains(HasSubstr("saved:")))) << "the outfit is not saved here";
      EXPECT_THAT(trace.notes(), Not(Contains("companion: stage 7")));
    }
  }
}

TEST_F(PlayerCutsceneEventsTest, Event0IdlesFootstepsSoundOnlyFor0AndTheRestWaitForWhatTheyNeed) {
  const HubRig hub = Enter({}, [this](HubRig&) {
    Ref<AudioClip> step = Object::New<AudioClip>(0.2f);
    step->SetName("step");
    audio.manager->clipGroups[1] = {step};
  });
  ClipsPlayed played;
  hub.events->OnFootstep(1);
  hub.events->OnFootstep(0);
  EXPECT_EQ(played.Names(), std::vector<std::string>{"step"});
  for (const int event : {5, 3, 15}) {
    hub.SetState(7);
    hub.events->OnCutsceneEvent(event);
    EXPECT_EQ(hub.State(), 7) << event;
  }
  hub.events->OnCutsceneEvent(0);
  EXPECT_EQ(hub.State(), 0);
  // Without the HUD the reward is not handled at all.
  Object::DestroyImmediate(Ref<GameObject>(&HudMenuManager::instance->gameObject()));
  hub.events->OnCutsceneEvent(13);
  hub.events->OnCutsceneEvent(14);
  EXPECT_EQ(SaveManager::current.outfitIndex, 0);
  EXPECT_FALSE(SaveManager::current.eventFlag2);
  EXPECT_EQ(Errors(), "");
}

TEST_F(PlayerCutsceneEventsTest, TheBounceTagIsTheJumpActionsName) {
  EXPECT_EQ(GameInputActions().jump.name(), kJumpTag);
}

}  // namespace
}  // namespace vg::test
