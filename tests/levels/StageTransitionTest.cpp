#include "levels/StageTransition.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogue/DialogueSequencer.h"
#include "levels/StageAchievements.h"
#include "levels/StageSaveFlags.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/ui/UILabel.h"
#include "services/AchievementIds.h"
#include "services/AchievementTracker.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"
#include "support/levels/HubDirectorRig.h"
#include "support/player/HubRig.h"
#include "support/player/PlayerRig.h"
#include "support/services/AudioRig.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;

const Vector3 kPlayerAt{5.0f, 0.0f, 0.0f};
const Vector3 kSavedAt{3.0f, 1.0f, -2.0f};

// A side stage with the player (the game flow in room 2), or the hub with its director and character;
// either with the HUD, the sound manager, the achievements and the stage clear.
class StageTransitionTest : public GameTest {
 protected:
  static constexpr float kStep = 1.0f / 64.0f;
  static constexpr int kSideRoom = 2;

  void EnterSide(int scene) {
    LoadScene(scene, [&] {
      flow = Spawn<GameFlowManager>("GameFlow");
      Common();
      player = PlayerRig::Build({.scene = scene, .position = kPlayerAt});
      hud = *player.hud;
    });
    Frame(kStep);
    flow->currentRoom = kSideRoom;
  }

  void EnterHub(int stage) {
    SaveManager::current.hubIntroState = 1;
    LoadScene(GameScenes::kHub, [&] {
      director = HubDirectorRig::Build(stage);
      Common();
      character = HubRig::Build();
      hud = director.hud;
    });
    Frame(kStep);
  }

  void Common() {
    audio = AudioRig::Build(4);
    Spawn<DialogueSequencer>("Dialogue");
    Spawn<AchievementTracker>("Achievements");
    clear = Spawn<StageTransition>("StageClear");
  }

  std::string Message() const { return hud.labels[HudMenuManager::kMessageLabel]->text(); }

  Ref<GameFlowManager> flow;
  AudioRig audio;
  Ref<StageTransition> clear;
  PlayerRig player;
  HubDirectorRig director;
  HubRig character;
  HudRig hud;
};

TEST_F(StageTransitionTest, CountsEachClearUnlocksAtItsThresholdShowsTheCountAndSaves) {
  struct Case {
    const char* name;
    bool hub = false;
    int scene = 3;  // the side stage's build index, and the id it is cleared with
    int stage = 0;  // the hub stage
    int before = 0;
    int clears = 0, copy = 0;  // the totals before
    int after = 0;             // the counter after; none for a scene without one
    std::string_view shown;
    std::optional<std::string_view> achievement = {};
    bool totalsRise = true;
  };
  const Case cases[] = {
      {.name = "first clear of scene 4", .scene = 4, .after = 1, .shown = ": 1 / 10"},
      {.name = "tenth clear of scene 8",
       .scene = 8,
       .before = 9,
       .clears = 30,
       .copy = 30,
       .after = 10,
       .shown = ": 10 / 10",
       .achievement = kAchievementIds[47]},
      {.name = "eleventh clear of scene 8: the counter stays",
       .scene = 8,
       .before = 10,
       .after = 10,
       .shown = ": 11 / 10"},
      {.name = "ninth clear of scene 12", .scene = 12, .before = 8, .after = 9, .shown = ": 9 / 10"},
      {.name = "scene 13, without a counter", .scene = 13, .before = 4, .clears = 2, .shown = ": 1 / 10"},
      {.name = "the totals follow the old total, not the copy",
       .scene = 3,
       .before = 2,
       .clears = 5,
       .copy = 2,
       .after = 3,
       .shown = ": 3 / 10"},
      {.name = "first clear of hub stage 2", .hub = true, .stage = 2, .after = 1, .shown = ": 1 / 4"},
      {.name = "fourth clear of hub stage 2",
       .hub = true,
       .stage = 2,
       .before = 3,
       .after = 4,
       .shown = ": 4 / 4",
       .achievement = kAchievementIds[21]},
      {.name = "fifth clear of hub stage 2: the counter stays, the achievement comes again",
       .hub = true,
       .stage = 2,
       .before = 4,
       .clears = 9,
       .copy = 1,
       .after = 4,
       .shown = ": 4 / 4",
       .achievement = kAchievementIds[21]},
      {.name = "hub stage 0 from 1", .hub = true, .stage = 0, .before = 1, .after = 2, .shown = ": 2 / 4"},
      {.name = "hub stage 4 holding more than the most",
       .hub = true,
       .stage = 4,
       .before = 6,
       .clears = 7,
       .copy = 7,
       .after = 6,
       .shown = ": 6 / 4",
       .totalsRise = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    SaveManager::current = {};
    if (c.hub) {
      EnterHub(c.stage);
    } else {
      EnterSide(c.scene);
    }
    SaveData& save = SaveManager::current;
    save.checkpointX = kSavedAt.x;
    save.checkpointY = kSavedAt.y;
    save.checkpointZ = kSavedAt.z;
    int* const hubCounters[] = {&save.hubStageCount1, &save.hubStageCount2, &save.hubStageCount3,
                                &save.hubStageCount4, &save.hubStageCount5};
    int* const sideCounters[] = {&save.sideStageCount1, &save.sideStageCount2, &save.sideStageCount3,
                                 &save.sideStageCount4, &save.sideStageCount5, &save.sideStageCount6};
    int* counter = nullptr;
    if (c.hub) {
      counter = hubCounters[c.stage];
    } else if (const std::optional<int> j = StageSaveFlags::SideStageIndex(c.scene)) {
      counter = sideCounters[*j];
    } else {
      // A scene without a counter: every side counter stays as it was.
      for (int* side : sideCounters) *side = c.before;
    }
    if (counter) *counter = c.before;
    save.stageClearCount = c.clears;
    save.stageClearCountCopy = c.copy;
    ClipsPlayed played;

    clear->CompleteStage(c.hub ? GameScenes::kHub : c.scene);

    if (counter) {
      EXPECT_EQ(*counter, c.after);
    }
    for (int* side : sideCounters) {
      if (side != counter) {
        EXPECT_EQ(*side, c.hub || counter ? 0 : c.before);
      }
    }
    EXPECT_THAT(Message(), EndsWith(c.shown));
    const int total = c.totalsRise ? c.clears + 1 : c.clears;
    EXPECT_EQ(save.stageClearCount, total);
    EXPECT_EQ(save.stageClearCountCopy, c.totalsRise ? total : c.copy);
    for (const std::string_view id : kAchievementIds) {
      EXPECT_EQ(SaveManager::HasPref(id), c.achievement == id) << id;
    }
    EXPECT_THAT(played.Names(), Contains(HasSubstr("rewardClip")));
    EXPECT_EQ(save.checkpointScene, c.hub ? GameScenes::kHub : c.scene);
    EXPECT_EQ(save.checkpointRoom, c.hub ? c.stage : kSideRoom);
    const Vector3 savedAt(save.checkpointX, save.checkpointY, save.checkpointZ);
    EXPECT_EQ(savedAt, c.hub ? kSavedAt : player.player->transform().position());
  }
}

// What a clear saves must load back as it was: the file's checks reset a count outside what the game
// saves, and a total at the largest int has nowhere to go.
TEST_F(StageTransitionTest, TheSavedCountsLoadBackAsTheClearLeftThem) {
  EnterSide(8);
  SaveData& save = SaveManager::current;
  save.sideStageCount4 = StageTransition::kSideAchievementClears;
  save.stageClearCount = std::numeric_limits<int>::max();
  save.stageClearCountCopy = 3;

  clear->CompleteStage(8);

  EXPECT_THAT(Message(), EndsWith(": 11 / 10"));
  EXPECT_EQ(save.stageClearCount, std::numeric_limits<int>::max());
  EXPECT_EQ(save.stageClearCountCopy, std::numeric_limits<int>::max());
  const SaveData loaded = SaveManager::LoadSlot(0);
  EXPECT_EQ(loaded.checkpointScene, 8);
  EXPECT_EQ(loaded.sideStageCount4, StageTransition::kSideAchievementClears);
  EXPECT_EQ(loaded.stageClearCount, std::numeric_limits<int>::max());
}

TEST_F(StageTransitionTest, TheClearAchievementsAreAmongTheGamesIdentifiers) {
  EXPECT_EQ(StageAchievements::SideStage(3), "ACH_45");
  EXPECT_EQ(StageAchievements::SideStage(12), "ACH_50");
  EXPECT_EQ(StageAchievements::SideStage(5), std::nullopt);
  EXPECT_EQ(StageAchievements::HubStage(0), "ACH_20");
  EXPECT_EQ(StageAchievements::HubStage(4), "ACH_24");
  EXPECT_EQ(StageAchievements::HubStage(5), std::nullopt);
}

TEST_F(StageTransitionTest, ThePoseTurnsTheModelToTheCameraInHalfASecondAndKeepsControlAway) {
  EnterSide(3);
  const Ref<Transform> model(&player.animation->animator->transform());
  model->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  const Quaternion facing = Quaternion::Euler(0.0f, 180.0f, 0.0f);
  flow->controlEnabled = true;
  clear->StartCoroutine(StageTransition::kPresentPoseRoutine);
  EXPECT_FALSE(flow->controlEnabled);
  Frames(16, kStep);  // a quarter of a second: half way
  EXPECT_NEAR(Quaternion::Angle(model->localRotation(), facing), 45.0f, 3.0f);
  EXPECT_NE(player.State(), StageTransition::kPoseState);
  Frames(16, kStep);
  EXPECT_NEAR(Quaternion::Angle(model->localRotation(), facing), 0.0f, 0.01f);
  EXPECT_EQ(player.State(), StageTransition::kPoseState);
  Frames(64, kStep);
  EXPECT_FALSE(flow->controlEnabled);
}

TEST_F(StageTransitionTest, ReturningControlWaitsHalfASecond) {
  EnterSide(3);
  flow->controlEnabled = false;
  clear->StartCoroutine(StageTransition::kReturnControlRoutine);
  Frames(31, kStep);
  EXPECT_FALSE(flow->controlEnabled);
  Frames(2, kStep);
  EXPECT_TRUE(flow->controlEnabled);
}

TEST_F(StageTransitionTest, ThePoseWithoutAPlayerTakesNothing) {
  LoadScene(3, [&] {
    flow = Spawn<GameFlowManager>("GameFlow");
    Common();
  });
  Frame(kStep);
  flow->controlEnabled = true;
  clear->StartCoroutine(StageTransition::kPresentPoseRoutine);
  Frames(64, kStep);
  EXPECT_TRUE(flow->controlEnabled);
}

TEST_F(StageTransitionTest, TheSceneStartHidesTheLightAndDisablesTheSwap) {
  Ref<GameObject> light;
  Ref<AudioSource> swap;
  LoadScene(3, [&] {
    Common();
    light = GameObject::Create("FollowLight");
    swap = light->AddComponent<AudioSource>();
    clear->lightObject = light;
    clear->swapBehaviour = swap;
  });
  Frame(kStep);
  EXPECT_FALSE(light->activeSelf());
  EXPECT_FALSE(swap->enabled());
}

}  // namespace
}  // namespace vg::test
