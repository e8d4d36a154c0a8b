#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "services/GameScenes.h"
#include "support/menus/LoadingScene.h"
#include "support/menus/TitleScene.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

using GameScenes::kLoading;
using GameScenes::kTitle;
constexpr int kStage = 3;
constexpr int kNextStage = 4;
constexpr int kBossScene = 5;

// The whole road between scenes: the title holds the session, the loading scene goes on to the target
// or to the saved checkpoint, and both stages and the boss scene have their game flow.
class SceneFlowTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    StartAtTitle();
  }

  void StartAtTitle() {
    engine().RegisterSceneBuilder(kTitle, [] { BuildTitleScene(); });
    engine().RegisterSceneBuilder(kLoading, [] { BuildLoadingScene(); });
    for (int stage : {kStage, kNextStage}) {
      engine().RegisterSceneBuilder(stage, [this] { Build(LevelOptions{}); });
    }
    engine().RegisterSceneBuilder(kBossScene, [this] { Build(LevelOptions{.bossKind = 0}); });
    ASSERT_TRUE(engine().LoadSceneNow(kTitle));
  }

  static int ActiveScene() { return SceneManager::GetActiveScene().buildIndex; }

  // Plays until the scene is active and has had its first frame.
  void PlayUntil(int scene) {
    for (int i = 0; i < 64 * 10 && ActiveScene() != scene; ++i) Frame(kFrame);
    ASSERT_EQ(ActiveScene(), scene) << Errors();
    Frame(kFrame);
  }

  void EnterThroughLoading(int loadMode, int target, int entryType) {
    PersistentSession& session = *PersistentSession::instance;
    session.loadMode = loadMode;
    session.targetScene = target;
    session.entryType = entryType;
    SceneManager::LoadScene(kLoading);
    Frame(kFrame);
    ASSERT_EQ(ActiveScene(), kLoading);
  }
};

TEST_F(SceneFlowTest, ARestartFromTheCheckpointAndTheLevelsEndPlaceThePlayerWhereEachSceneWants) {
  EnterThroughLoading(PersistentSession::kLoadTarget, kStage, 0);
  PlayUntil(kStage);
  EXPECT_EQ(level.player->position(), WalkedIn(Vector3(1.0f, 0.0f, 0.0f)));
  const Ref<PersistentSession> session = PersistentSession::instance;

  // A checkpoint in room 2, then a restart from it.
  SaveManager::SaveCheckpoint(0, Vector3(50.0f, 4.0f, 0.0f), kStage, 2, true, false);
  EnterThroughLoading(0, kStage, PersistentSession::kEntryAtCheckpoint);
  PlayUntil(kStage);
  EXPECT_EQ(level.player->position(), Vector3(50.0f, 4.0f, 0.0f));
  EXPECT_EQ(level.flow->currentRoom, 2);
  EXPECT_FALSE(RoomOn(0));
  EXPECT_TRUE(RoomOn(1) && RoomOn(2) && RoomOn(3));

  // Finishing that level: the next stage starts at its beginning, not at the last stage's checkpoint.
  level.flow->EndLevel(kNextStage, 0, 0);
  PlayUntil(kNextStage);
  EXPECT_EQ(level.player->position(), WalkedIn(Vector3(1.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(level.actions->walkIn);
  EXPECT_EQ(PersistentSession::instance, session);
  EXPECT_EQ(Errors(), "");
}

// The room of the checkpoint restarted from belongs to that level: the stages after it start in their
// first room, and the boss scene's start is saved, so continuing from the checkpoint leads to the boss.
TEST_F(SceneFlowTest, ARestartThenTheLevelsEndStartsEveryLaterSceneInItsFirstRoom) {
  EnterThroughLoading(PersistentSession::kLoadTarget, kStage, 0);
  PlayUntil(kStage);
  ASSERT_TRUE(SaveManager::SaveCheckpoint(0, Vector3(50.0f, 4.0f, 0.0f), kStage, 2, true, false));
  EnterThroughLoading(PersistentSession::kLoadCheckpoint, kStage, PersistentSession::kEntryAtCheckpoint);
  PlayUntil(kStage);
  ASSERT_EQ(level.flow->currentRoom, 2);

  level.flow->EndLevel(kNextStage, 0, 0);
  PlayUntil(kNextStage);
  EXPECT_EQ(level.flow->currentRoom, 0);
  EXPECT_EQ(level.player->position(), WalkedIn(Vector3(1.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(RoomOn(0) && RoomOn(1));
  EXPECT_FALSE(RoomOn(2) || RoomOn(3));
  EXPECT_TRUE(level.actions->walkIn);

  level.flow->EndLevel(kBossScene, 0, 0);
  PlayUntil(kBossScene);
  EXPECT_EQ(level.flow->currentRoom, 0);
  EXPECT_EQ(SaveManager::LoadSlot(0).checkpointScene, kBossScene);
  EXPECT_EQ(SaveManager::LoadSlot(0).checkpointRoom, 0);

  // Continuing from the saved checkpoint (the menus' load, a new run) goes to the boss, not to the stage
  // before it.
  EnterThroughLoading(PersistentSession::kLoadCheckpoint, kBossScene, PersistentSession::kEntryAtCheckpoint);
  PlayUntil(kBossScene);
  EXPECT_EQ(level.flow->currentRoom, 0);
  EXPECT_EQ(Errors(), "");
}

TEST_F(SceneFlowTest, ACheckpointSavedBeforeTheGameQuitIsWhereTheNextRunContinues) {
  EnterThroughLoading(PersistentSession::kLoadTarget, kStage, 0);
  PlayUntil(kStage);
  ASSERT_TRUE(SaveManager::SaveCheckpoint(0, Vector3(50.0f, 4.0f, 0.0f), kStage, 2, true, false));

  // A new run: nothing but the files is left of the last one.
  Restart();
  StartAtTitle();
  EXPECT_EQ(SaveManager::current.checkpointScene, 0);
  EnterThroughLoading(PersistentSession::kLoadCheckpoint, kTitle, PersistentSession::kEntryAtCheckpoint);
  PlayUntil(kStage);
  EXPECT_EQ(level.player->position(), Vector3(50.0f, 4.0f, 0.0f));
  EXPECT_EQ(level.flow->currentRoom, 2);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
