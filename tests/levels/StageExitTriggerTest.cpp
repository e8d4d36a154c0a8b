#include "levels/StageExitTrigger.h"

#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/RoutineCapture.h"
#include "platform/physics/CapsuleCollider.h"
#include "services/GameScenes.h"
#include "services/SaveData.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

using ::testing::Contains;

constexpr int kHubEntryType = 2;
constexpr int kHubEntryRoom = 3;
constexpr int kCurrentRoom = 2;
constexpr int kNotSaved = 77;  // the record's checkpoint scene before the exit

// A side stage with every manager the end of a level uses, the stage exit (toward hub room 3 with
// entry kind 2) and a session of a run that came from elsewhere; music and ambience both playing.
class StageExitTriggerTest : public GameFlowTest {
 protected:
  void EnterStage(int scene, bool exitToRight = true) {
    SaveManager::current = {};
    session = Session(GameScenes::kTitle, 0);
    Load(scene, {.extra = [this, exitToRight] {
      exit = GameObject::Create("StageExit")->AddComponent<StageExitTrigger>();
      exit->hubEntryType = kHubEntryType;
      exit->hubEntryRoom = kHubEntryRoom;
      exit->exitToRight = exitToRight;
    }});
    level.flow->currentRoom = kCurrentRoom;
    SaveManager::current.checkpointScene = kNotSaved;  // the boss scenes save as they start
    AudioManager::instance->musicSource->SetVolume(0.5f);
    AudioManager::instance->ambienceSource->SetVolume(0.2f);
  }
  void WalkIn() { exit->OnTriggerEnter(*level.player->gameObject().GetComponent<CapsuleCollider>()); }

  Ref<PersistentSession> session;
  Ref<StageExitTrigger> exit;
};

TEST_F(StageExitTriggerTest, SetsTheStagesFlagSavesAndEndsTowardTheBossOrTheHub) {
  using Flag = bool SaveData::*;
  struct Case {
    const char* name;
    int scene = 3;
    Flag beaten = nullptr;  // the boss ahead, beaten before
    int target = GameScenes::kHub;
    Flag exitFlag = nullptr;
    bool inStage = false;  // the checkpoint stays in the stage, five units behind the player
    int room = kHubEntryRoom;
    int savedScene = GameScenes::kHub;
  };
  const Case cases[] = {
      {.name = "the opening", .scene = 2, .exitFlag = &SaveData::stageCompleted2},
      {.name = "the first stage", .scene = 3, .exitFlag = &SaveData::stageCompleted3},
      {.name = "4 toward its boss", .scene = 4, .target = 5, .exitFlag = &SaveData::stageCompleted4,
       .inStage = true, .room = 19, .savedScene = 4},
      {.name = "4 with its boss beaten", .scene = 4, .beaten = &SaveData::bossStageCleared1,
       .exitFlag = &SaveData::stageCompleted4, .inStage = true, .room = 19, .savedScene = 4},
      {.name = "6 toward its boss", .scene = 6, .target = 7, .exitFlag = &SaveData::stageCompleted6,
       .inStage = true, .room = 9, .savedScene = 6},
      {.name = "6 with another boss beaten", .scene = 6, .beaten = &SaveData::bossStageCleared1, .target = 7,
       .exitFlag = &SaveData::stageCompleted6, .inStage = true, .room = 9, .savedScene = 6},
      {.name = "6 with its boss beaten", .scene = 6, .beaten = &SaveData::bossStageCleared2,
       .exitFlag = &SaveData::stageCompleted6, .inStage = true, .room = 9, .savedScene = 6},
      {.name = "8 toward its boss", .scene = 8, .target = 9, .exitFlag = &SaveData::stageCompleted8,
       .inStage = true, .room = 15, .savedScene = 8},
      {.name = "8 with its boss beaten", .scene = 8, .beaten = &SaveData::bossStageCleared3,
       .exitFlag = &SaveData::stageCompleted8, .inStage = true, .room = 15, .savedScene = 8},
      {.name = "10 with its boss beaten", .scene = 10, .beaten = &SaveData::bossStageCleared4,
       .exitFlag = &SaveData::stageCompleted10, .inStage = true, .room = kCurrentRoom, .savedScene = 10},
      {.name = "10 toward its boss", .scene = 10, .target = 11, .exitFlag = &SaveData::stageCompleted10,
       .inStage = true, .room = kCurrentRoom, .savedScene = 10},
      {.name = "the switch stage", .scene = 12, .exitFlag = &SaveData::stageCompleted12},
      {.name = "the finale, once finished (the save gate's rule)", .scene = 14,
       .exitFlag = &SaveData::stageCompleted14},
      {.name = "a boss scene saves nothing", .scene = 5, .savedScene = kNotSaved},
      {.name = "nor does scene 13", .scene = 13, .savedScene = kNotSaved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterStage(c.scene);
    if (c.beaten) SaveManager::current.*c.beaten = true;
    level.flow->levelCompleted = c.scene == GameScenes::kFinale;
    SaveManager::current.worldVariantA = 0;
    SaveManager::current.worldVariantB = 1;
    const Vector3 playerAt = level.player->position();
    RunTraceRecorder trace;
    WalkIn();
    EXPECT_THAT(trace.notes(), Contains("level: ends; next scene " + std::to_string(c.target)));
    EXPECT_EQ(level.flow->targetScene, c.target);
    const SaveData& save = SaveManager::current;
    if (c.exitFlag) {
      EXPECT_TRUE(save.*c.exitFlag);
    }
    EXPECT_EQ(save.checkpointScene, c.savedScene);
    if (c.savedScene != kNotSaved) {
      EXPECT_EQ(save.checkpointRoom, c.room);
      const Vector3 saved{save.checkpointX, save.checkpointY, save.checkpointZ};
      EXPECT_EQ(saved, c.inStage ? playerAt - Vector3(5.0f, 0.0f, 0.0f) : Vector3::zero());
    }
    EXPECT_EQ(save.worldVariantA, c.scene == 8 ? 1 : 0) << "daylight after scene 8";
    EXPECT_EQ(save.worldVariantB, c.scene == 10 ? 0 : 1) << "lit after scene 10";
    if (c.target == GameScenes::kHub) {
      EXPECT_EQ(session->entryType, kHubEntryType);
      EXPECT_EQ(session->hubEntryRoom, kHubEntryRoom);
    }
    EndSession();
  }
}

TEST_F(StageExitTriggerTest, ThePlayerWalksOutByItselfAndTheCameraStops) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "to the right" : "to the left");
    EnterStage(3, right);
    const float startX = level.player->position().x;
    WalkIn();
    EXPECT_FALSE(level.actions->ActionsEnabled());
    EXPECT_TRUE(level.actions->walkIn);
    EXPECT_FALSE(level.camera->followEnabled);
    Frames(32, kFrame);
    const float walked = level.player->position().x - startX;
    EXPECT_NEAR(walked, right ? 2.5f : -2.5f, 0.1f) << "five units a second";
    EndSession();
  }
}

TEST_F(StageExitTriggerTest, FadesOnlyTheSourcesThatAreHeard) {
  // FadeRoutine's channels: 0 the music, 1 the ambience.
  struct Case {
    const char* name;
    float music, ambience;
    std::vector<int> exitFades;
  };
  const Case cases[] = {
      {.name = "both heard", .music = 0.5f, .ambience = 0.2f, .exitFades = {0, 1}},
      {.name = "music muted", .music = 0.0f, .ambience = 0.2f, .exitFades = {1}},
      {.name = "ambience muted", .music = 0.5f, .ambience = 0.0f, .exitFades = {0}},
      {.name = "both muted", .music = 0.0f, .ambience = 0.0f, .exitFades = {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterStage(3);
    AudioManager& audio = *AudioManager::instance;
    audio.musicSource->SetVolume(c.music);
    audio.ambienceSource->SetVolume(c.ambience);
    RoutineCapture routines;
    WalkIn();
    std::vector<int> fades;
    for (const StartedRoutine& routine : routines.started()) {
      if (routine.ownerInstanceId != audio.GetInstanceID()) continue;
      EXPECT_EQ(routine.name, AudioManager::kFadeRoutine);
      fades.push_back(std::get<int>(routine.argument));
    }
    // The level's own end then fades both, whatever is heard.
    std::vector<int> expected = c.exitFades;
    expected.insert(expected.end(), {0, 1});
    EXPECT_EQ(fades, expected);
    EndSession();
  }
}

TEST_F(StageExitTriggerTest, OthersEnteringChangeNothing) {
  EnterStage(4);
  const Ref<GameObject> crate = GameObject::Create("Crate");
  exit->OnTriggerEnter(*crate->AddComponent<CapsuleCollider>());
  EXPECT_FALSE(level.flow->levelEnding);
  EXPECT_FALSE(SaveManager::current.stageCompleted4);
  EXPECT_TRUE(level.camera->followEnabled);
}

}  // namespace
}  // namespace vg::test
