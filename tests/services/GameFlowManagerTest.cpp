#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/animation/AnimatorController.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"
#include "services/GameScenes.h"
#include "support/RunTraceRecorder.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

TEST_F(GameFlowTest, CreationSetsGravityTimeScaleAndTheRoomFromTheSession) {
  struct Case {
    bool session;
    int entryRoom;
    int expected;
  };
  for (const Case& c : {Case{true, -3, 0}, Case{true, 4, 4}, Case{false, 4, 2}}) {
    SCOPED_TRACE(testing::Message() << "session " << c.session << ", entry room " << c.entryRoom);
    if (c.session) Session(5, 0, c.entryRoom);  // toward another scene: no room window
    Time::SetTimeScale(0.25f);
    Physics::SetGravity(Vector3(0.0f, -9.81f, 0.0f));
    Load(3, {.rooms = 6, .sceneRoom = 2});
    EXPECT_EQ(level.flow->currentRoom, c.expected);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Physics::gravity(), Vector3(0.0f, -25.0f, 0.0f));
    EndSession();
  }
}

TEST_F(GameFlowTest, TheSceneFadesInFromBlackAndEveryRoomIsActivated) {
  Load(3, {.inactiveRoom = 1});
  EXPECT_TRUE(level.rooms[1]->gameObject().activeSelf());
  EXPECT_EQ(level.overlay->currentColor.a, 1.0f - 0.5f * kFrame);  // one frame of a 2 s fade
  EXPECT_EQ(level.overlay->targetColor, Color::clear());
  EXPECT_TRUE(level.flow->controlEnabled);

  Load(0);  // the title does not fade in
  EXPECT_EQ(level.overlay->currentColor, Color::clear());
}

// The boss of kind 2 is met later in its scene: the player is made ready at once, even without placement.
TEST_F(GameFlowTest, ABossOfKindTwoReadiesThePlayerAtTheStart) {
  for (const auto& [kind, ready] : {std::pair{2, true}, std::pair{0, false}}) {
    SCOPED_TRACE(testing::Message() << "boss kind " << kind);
    Load(11, {.bossKind = kind});
    EXPECT_EQ(level.actions->actionsEnabled, ready);
    EXPECT_EQ(level.model->localRotation() == Quaternion::identity(), ready);
    EXPECT_EQ(level.actions->modelTargetRotation == Quaternion::identity(), ready);
  }
}

// Which layer pairs collide in each scene; loading them one after another shows that no rule carries over.
TEST_F(GameFlowTest, LayerRulesFollowTheScene) {
  struct Case {
    int scene;
    bool ignore2And11, ignore9And11, ignore11And15, ignore9And15;
  };
  for (const Case& c : {Case{9, false, false, false, false}, Case{15, true, true, true, true},
                        Case{4, true, true, false, false}, Case{21, true, true, true, true},
                        Case{9, false, false, false, false}, Case{3, true, true, false, false}}) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene);
    Physics::IgnoreLayerCollision(8, 9, true);
    Physics::IgnoreLayerCollision(9, 17, false);
    Load(c.scene);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 17));
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(2, 11), c.ignore2And11);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 11), c.ignore9And11);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(11, 15), c.ignore11And15);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 15), c.ignore9And15);
  }
}

TEST_F(GameFlowTest, ARestartPutsThePlayerAtTheSavedCheckpointWithTheCameraBehind) {
  SaveManager::current.checkpointScene = 3;
  SaveManager::current.checkpointX = 12.0f;
  SaveManager::current.checkpointY = 4.0f;
  Session(3, PersistentSession::kEntryAtCheckpoint);
  RunTraceRecorder trace;
  Load(3, {.cameraDistance = 9.0f});
  EXPECT_EQ(level.player->position(), Vector3(12.0f, 4.0f, 0.0f));
  EXPECT_EQ(level.camera->transform().position(), Vector3(13.0f, 6.0f, -9.0f));
  EXPECT_TRUE(level.actions->actionsEnabled);
  EXPECT_EQ(level.actions->modelTargetRotation, Quaternion::identity());
  EXPECT_EQ(level.model->localRotation(), Quaternion::identity());
  EXPECT_FALSE(level.actions->walkIn);
  EXPECT_THAT(trace.notes(), Contains("player: at the checkpoint (12, 4, 0)"));
}

// The level's beginning: the camera waits ahead, disabled, and the player faces right and walks in,
// but for scene 14, where it does not walk in.
TEST_F(GameFlowTest, EntryZeroPlacesTheCameraAheadAndWalksThePlayerIn) {
  for (const auto& [scene, walkIn] : {std::pair{3, true}, std::pair{14, false}}) {
    SCOPED_TRACE(testing::Message() << "scene " << scene);
    Session(scene, 0);
    RunTraceRecorder trace;
    Load(scene);
    EXPECT_EQ(level.player->position(),
              walkIn ? WalkedIn(Vector3(1.0f, 0.0f, 0.0f)) : Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(level.camera->enabled());
    EXPECT_EQ(level.camera->transform().position(), Vector3(11.0f, 2.0f, -7.0f));
    EXPECT_EQ(level.model->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(level.actions->walkIn, walkIn);
    EXPECT_FALSE(level.actions->actionsEnabled);  // the walk-in's end gives them back
    EXPECT_THAT(trace.notes(), Contains("player: at spawn point 0 (1, 0, 0)"));
    EndSession();
  }
}

TEST_F(GameFlowTest, AnotherEntryTypePlacesThePlayerAtItsSpawnPointReadyToAct) {
  Session(3, 2);
  Load(3, {.cameraDistance = 9.0f});
  EXPECT_EQ(level.player->position(), Vector3(80.0f, 6.0f, 0.0f));
  EXPECT_TRUE(level.actions->actionsEnabled);
  EXPECT_EQ(level.model->localRotation(), Quaternion::identity());
  EXPECT_TRUE(level.camera->enabled());
  EXPECT_EQ(level.camera->transform().position(), Vector3(81.0f, 8.0f, -9.0f));
  EXPECT_FALSE(level.actions->walkIn);
}

TEST_F(GameFlowTest, WithABossARestartLeavesThePlayerInPlaceButStillAppliesTheRoomWindow) {
  SaveManager::current.checkpointScene = 3;
  SaveManager::current.checkpointX = 12.0f;
  Session(3, PersistentSession::kEntryAtCheckpoint, 2);
  Load(3, {.bossKind = 0});
  EXPECT_EQ(level.player->position(), Vector3(7.0f, 1.0f, 0.0f));
  EXPECT_FALSE(RoomOn(0));
  EXPECT_TRUE(RoomOn(1));
  EXPECT_TRUE(RoomOn(2));
  EXPECT_TRUE(RoomOn(3));
}

// After a restart the player finishes the level: the checkpoint saved belongs to the scene before.
TEST_F(GameFlowTest, ACheckpointOfAnotherSceneCountsAsTheLevelsBeginning) {
  SaveManager::current.checkpointScene = 3;
  SaveManager::current.checkpointX = 12.0f;
  Session(4, PersistentSession::kEntryAtCheckpoint);
  Load(4);
  EXPECT_EQ(level.player->position(), WalkedIn(Vector3(1.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(level.actions->walkIn);
}

// Left where the scene has it, the player would keep its actions off for the whole scene.
TEST_F(GameFlowTest, AnEntryTypeWithoutASpawnPointStartsAtTheLevelsBeginningWithAWarning) {
  for (int entryType : {3, -1}) {
    SCOPED_TRACE(testing::Message() << "entry type " << entryType);
    log().Clear();
    Session(3, entryType, 3);
    RunTraceRecorder trace;
    Load(3);
    EXPECT_EQ(level.player->position(), WalkedIn(Vector3(1.0f, 0.0f, 0.0f)));
    EXPECT_THAT(trace.notes(), Contains("player: at spawn point 0 (1, 0, 0)"));
    EXPECT_TRUE(level.actions->walkIn);  // the walk-in's end gives the actions back
    EXPECT_FALSE(level.camera->enabled());
    EXPECT_EQ(log().Count(LogLevel::Warning, "entry type " + std::to_string(entryType)), 1);
    EXPECT_EQ(Errors(), "");
    EXPECT_FALSE(RoomOn(1));  // the room window still holds
    EXPECT_TRUE(RoomOn(2));
    EndSession();
  }
}

// Without spawn points only the move to one is left out: the rest of the entry still happens.
TEST_F(GameFlowTest, AnEmptySpawnListLeavesThePlayerInPlaceButStillReadiesTheEntry) {
  Session(3, 2);
  Load(3, {.spawnPoints = {}});
  EXPECT_EQ(level.player->position(), Vector3(7.0f, 1.0f, 0.0f));
  EXPECT_TRUE(level.actions->actionsEnabled);
  EXPECT_EQ(level.model->localRotation(), Quaternion::identity());
  EXPECT_EQ(level.camera->transform().position(), Vector3(8.0f, 3.0f, -7.0f));
  EndSession();

  // The level's beginning: the player still walks in; the camera has no spawn point to wait ahead of.
  Session(3, 0);
  Load(3, {.spawnPoints = {}});
  EXPECT_EQ(level.player->position(), WalkedIn(Vector3(7.0f, 1.0f, 0.0f)));
  EXPECT_EQ(level.model->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
  EXPECT_TRUE(level.actions->walkIn);
  EXPECT_TRUE(level.camera->enabled());
  EXPECT_EQ(log().Count(LogLevel::Warning, "spawn point"), 0);
  EXPECT_EQ(Errors(), "");
}

TEST_F(GameFlowTest, ASceneEnteredDirectlyKeepsThePlayerAndTheRoomsAsTheSceneHasThem) {
  for (bool withSession : {false, true}) {
    SCOPED_TRACE(testing::Message() << "with a session toward another scene: " << withSession);
    if (withSession) Session(5, 1);
    Load(3, {.hiddenRoot = 1});
    EXPECT_EQ(level.player->position(), Vector3(7.0f, 1.0f, 0.0f));
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(RoomOn(i), i != 1) << "room " << i;
      EXPECT_TRUE(ExtrasOn(i)) << "room " << i;
    }
    EndSession();
  }
}

TEST_F(GameFlowTest, OnlyTheCurrentRoomAndItsNeighboursStayOn) {
  struct Case {
    int room;
    std::vector<bool> on;
  };
  for (const Case& c : {Case{0, {true, true, false, false, false}}, Case{2, {false, true, true, true, false}},
                        Case{4, {false, false, false, true, true}}}) {
    SCOPED_TRACE(testing::Message() << "current room " << c.room);
    Session(3, 1, c.room);
    Load(3, {.rooms = 5});
    std::vector<bool> roots, extras;
    for (int i = 0; i < 5; ++i) {
      roots.push_back(RoomOn(i));
      extras.push_back(ExtrasOn(i));
    }
    EXPECT_EQ(roots, c.on);
    EXPECT_EQ(extras, c.on);
    EndSession();
  }
}

TEST_F(GameFlowTest, ARoomOutsideTheListSwitchesNoRoom) {
  Session(3, 1, 9);
  Load(3);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(RoomOn(i)) << "room " << i;
  EXPECT_EQ(log().Count(LogLevel::Warning, "current room 9"), 1);
  level.flow->SetRoomActive(4, false);
  level.flow->SetRoomExtrasActive(-1, false);
  EXPECT_EQ(log().Count(LogLevel::Warning, "SetRoomActive: no room 4"), 1);
  EXPECT_EQ(log().Count(LogLevel::Warning, "SetRoomExtrasActive: no room -1"), 1);
  EXPECT_EQ(Errors(), "");
}

TEST_F(GameFlowTest, TheStartSaveScenesSaveACheckpointAtThePlayersPosition) {
  struct Case {
    int scene;
    bool saves;
  };
  for (const Case& c : {Case{2, true}, Case{5, true}, Case{13, true}, Case{15, false}, Case{4, false}}) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene);
    SaveManager::current = SaveData{};
    Load(c.scene, {.sceneRoom = 1});
    EXPECT_EQ(SaveManager::current.checkpointScene, c.saves ? c.scene : 0);
    EXPECT_EQ(SaveManager::current.checkpointX, c.saves ? 7.0f : 0.0f);
    EXPECT_EQ(SaveManager::current.checkpointY, c.saves ? 1.0f : 0.0f);
    EXPECT_EQ(SaveManager::current.checkpointRoom, c.saves ? 1 : 0);
  }
}

TEST_F(GameFlowTest, ApplyBossClearedSceneEmptiesSceneSixOnceTheBossOfSceneSevenIsBeaten) {
  struct Case {
    int scene;
    bool cleared;
    bool emptied;
  };
  for (const Case& c : {Case{6, true, true}, Case{6, false, false}, Case{8, true, false}}) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene << ", cleared " << c.cleared);
    SaveManager::current.bossStageCleared2 = c.cleared;
    Ref<GameObject> blocker;
    Load(c.scene, {.extra = [&blocker] { blocker = GameObject::Create("BossStageBlocker"); }});
    EXPECT_EQ(blocker->activeSelf(), !c.emptied);
    EXPECT_EQ(level.flow->roomsControlContents, !c.emptied);
    for (const Ref<LevelRoom>& room : level.rooms) EXPECT_EQ(room->contentRoot->activeSelf(), !c.emptied);
  }
}

TEST_F(GameFlowTest, EndLevelStoresTheHubEntryOnlyTowardTheHub) {
  struct Case {
    int target;
    int entryType, hubEntryRoom;
  };
  for (const Case& c : {Case{5, 7, 8}, Case{1, 2, 3}}) {
    SCOPED_TRACE(testing::Message() << "toward scene " << c.target);
    Ref<PersistentSession> session = Session(5, 7, 2);  // not entered through the loading scene
    session->hubEntryRoom = 8;
    Load(4);
    RunTraceRecorder trace;
    level.flow->EndLevel(c.target, 2, 3);
    EXPECT_EQ(session->entryType, c.entryType);
    EXPECT_EQ(session->hubEntryRoom, c.hubEntryRoom);
    EXPECT_EQ(session->entryRoom, 0);  // whatever the target, the next scene starts in its first room
    EXPECT_TRUE(level.flow->levelEnding);
    EXPECT_EQ(level.flow->targetScene, c.target);
    EXPECT_FALSE(DialogueSequencer::instance->dialogueOpen);
    EXPECT_FALSE(level.hud->panels[3]->activeSelf());
    EXPECT_TRUE(level.sfx->isPlaying());
    EXPECT_EQ(level.overlay->targetColor, Color::black());
    EXPECT_THAT(trace.notes(), Contains("level: ends; next scene " + std::to_string(c.target)));
    EndSession();
  }
}

// A dead player keeps its death pose while the level ends; a living one goes back to idle.
TEST_F(GameFlowTest, EndLevelReturnsOnlyALivingPlayerToIdle) {
  for (const auto& [dead, state] : {std::pair{false, 0}, std::pair{true, 51}}) {
    SCOPED_TRACE(testing::Message() << "dead " << dead);
    Load(4);
    AnimatorControllerData data;
    data.parameters.resize(1);
    data.parameters[0].name = PlayerAnimation::kStateParameter;
    data.states.resize(1);
    data.states[0].name = "Any";
    const Ref<Animator> animator = PlayerAnimation::instance->animator;
    animator->SetRuntimeAnimatorController(Object::New<AnimatorController>(std::move(data)));
    animator->SetInteger(PlayerAnimation::kStateParameter, 51);
    PlayerAnimation::instance->isDead = dead;
    level.flow->EndLevel(5, 0, 0);
    EXPECT_EQ(animator->GetInteger(PlayerAnimation::kStateParameter), state);
  }
}

class EndLevelTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine().RegisterSceneBuilder(GameScenes::kLoading, [] { GameObject::Create("Loading"); });
    session = Session(4, 1);
    Load(4);
  }
  Ref<PersistentSession> session;
};

TEST_F(EndLevelTest, TheLoadingSceneFollowsThreeSecondsLaterTowardTheTarget) {
  level.flow->EndLevel(5, 0, 0);
  Frames(191, kFrame);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 4);
  EXPECT_EQ(session->loadMode, 0);
  Frame(kFrame);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, GameScenes::kLoading);
  EXPECT_EQ(session->loadMode, PersistentSession::kLoadTarget);
  EXPECT_EQ(session->targetScene, 5);
}

TEST_F(EndLevelTest, CalledTwiceTheLastTargetWins) {
  level.flow->EndLevel(5, 0, 0);
  Frames(64, kFrame);
  level.flow->EndLevel(1, 2, 3);
  Frames(128, kFrame);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, GameScenes::kLoading);
  EXPECT_EQ(session->targetScene, 1);
  EXPECT_EQ(session->entryType, 2);
}

}  // namespace
}  // namespace vg::test
