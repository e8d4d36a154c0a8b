#include "levels/CheckpointRespawn.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogue/NpcConversation.h"
#include "dialogue/NpcTalker.h"
#include "enemies/EnemyAI.h"
#include "levels/CheckpointRespawnRoutine1.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/RoutineCapture.h"
#include "platform/core/ScriptError.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "services/AchievementTracker.h"
#include "services/SoundSet.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/StoryRig.h"
#include "support/services/ClipsPlayed.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the scene sets before the controller starts.
struct StageState {
  int progress = 0;
  bool encounterDone = false;
  int pickups = 0;
  bool exitReached = false;
  bool equipmentHandedOver = false;
  bool finaleBeaten = false;
  bool tenColliderOn = true;  // the progress-ten collider's scene state
};

// Stage 3 with thirteen rooms (room 12 is event 4's), the story controller and everything it reaches:
// the refresh's objects (support/levels/StoryRig.h), both characters with their sounds and bodies, the
// enemy with its controller, the three cameras and the shot's collider.
class CheckpointRespawnTest : public GameFlowTest {
 protected:
  void LoadStage(const StageState& state = {}, int room = 0) {
    SaveData& record = SaveManager::current;
    record = SaveData{};
    record.storyProgress = state.progress;
    record.respawnFlag = state.encounterDone;
    record.pickupCount = state.pickups;
    record.stageCompleted3 = state.exitReached;
    record.dialogueFlag1 = state.equipmentHandedOver;
    record.bossStageCleared6 = state.finaleBeaten;
    Load(3, {.rooms = 13, .sceneRoom = room, .extra = [this, state] { BuildStory(state); }});
  }

  void BuildStory(const StageState& state) {
    GameObject::Create("Achievements")->AddComponent<AchievementTracker>();
    const StoryRig rig = StoryRig::Build(state.tenColliderOn);
    story = rig.story;
    earlyTalk = rig.earlyTalk;
    aftermathCharacter = rig.aftermathCharacter;
    aftermathSecond = rig.aftermathSecond;
    aftermathTalk = rig.aftermathTalk;
    CheckpointRespawn& s = *story;
    s.cutsceneCameraA = Make("CameraA")->AddComponent<Camera>();
    // Away from the origin, so that a detach keeping the local position moves the camera.
    cameraAParent = Make("CameraRig");
    cameraAParent->transform().SetPosition(Vector3(560.0f, 30.0f, -12.0f));
    s.cutsceneCameraA->transform().SetParent(&cameraAParent->transform(), false);
    s.cutsceneCameraA->transform().SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    s.cutsceneCameraA->SetEnabled(false);
    s.cutsceneCameraB = Make("CameraB")->AddComponent<Camera>();
    s.cutsceneCameraB->transform().SetPosition(Vector3(590.0f, 40.0f, -9.0f));
    s.cutsceneCameraB->SetEnabled(false);
    s.characterA = Character("CharacterA");
    s.characterB = Character("CharacterB");
    s.shotEndCollider = StoryRig::Trigger("ShotEnd", false);
    const Ref<GameObject> enemyObject(&s.encounterEnemy->gameObject());
    enemyObject->transform().SetRotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
    enemy = enemyObject->AddComponent<EnemyAI>();
    enemy->animator = PlayerRig::AddStateAnimator(enemyObject);
    Sounds(enemyObject).clip04 = {Clip("enemy turn")};
  }

  static Ref<GameObject> Make(const std::string& name) { return StoryRig::Make(name); }
  static Ref<AudioClip> Clip(const std::string& name) {
    Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
    clip->SetName(name);
    return clip;
  }
  static SoundSet& Sounds(const Ref<GameObject>& object) {
    Ref<SoundSet> sounds = object->GetComponent<SoundSet>();
    return sounds ? *sounds : *object->AddComponent<SoundSet>();
  }
  static Ref<NpcTalker> Character(const std::string& name) {
    Ref<GameObject> object = Make(name);
    Ref<NpcTalker> talker = object->AddComponent<NpcTalker>();
    talker->body = object->AddComponent<Rigidbody>();
    talker->body->SetIsKinematic(true);
    Sounds(object).clip08 = {Clip(name + " 8")};
    Sounds(object).clip12 = {Clip(name + " 12")};
    return talker;
  }
  void StartEvent(int kind) { story->StartCoroutine(CheckpointRespawn::kRunEventRoutine, Value{kind}); }
  void Run(int frames) { Frames(frames, kFrame); }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 64.0f)); }
  float Yaw(const Transform& t) const { return t.eulerAngles().y; }
  std::string Subtitle() const { return level.hud->currentSubtitleKey; }
  NpcTalker& A() { return *story->characterA; }
  NpcTalker& B() { return *story->characterB; }

  Ref<CheckpointRespawn> story;
  Ref<EnemyAI> enemy;
  Ref<GameObject> cameraAParent;
  Ref<NpcConversation> earlyTalk;
  Ref<GameObject> aftermathCharacter;
  Ref<GameObject> aftermathSecond;
  Ref<NpcConversation> aftermathTalk;
};

TEST_F(CheckpointRespawnTest, TheStartArrangesTheObjectsByProgressAndOnlyHidesAndMovesByTheFlags) {
  struct Case {
    const char* name;
    StageState state;
    bool early;
    bool tenCollider;
  };
  const Case cases[] = {
      {.name = "progress 0 keeps the collider's state", .state = {.progress = 0}, .early = true, .tenCollider = true},
      {.name = "progress 1", .state = {.progress = 1}, .early = true, .tenCollider = false},
      {.name = "progress 6", .state = {.progress = 6}, .early = true, .tenCollider = false},
      {.name = "progress 7", .state = {.progress = 7, .tenColliderOn = true}, .early = false, .tenCollider = false},
      {.name = "progress 10", .state = {.progress = 10, .tenColliderOn = false}, .early = false, .tenCollider = true},
      {.name = "progress 25", .state = {.progress = 25}, .early = false, .tenCollider = false},
      {.name = "encounter over, no pickup", .state = {.progress = 3, .encounterDone = true}, .early = true,
       .tenCollider = false},
      {.name = "encounter over, two pickups, exit reached",
       .state = {.progress = 12, .encounterDone = true, .pickups = 2, .exitReached = true},
       .early = false,
       .tenCollider = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadStage(c.state);
    CheckpointRespawn& s = *story;
    EXPECT_EQ(s.mainCamera, Camera::main());
    EXPECT_EQ(s.earlyProgressObject->activeSelf(), c.early);
    EXPECT_EQ(earlyTalk->talkEnabled, c.early);
    EXPECT_EQ(s.progressTenCollider->enabled(), c.tenCollider);
    const bool done = c.state.encounterDone;
    EXPECT_EQ(s.encounterEnemy->gameObject().activeSelf(), !done);
    EXPECT_EQ(aftermathSecond->activeSelf(), !done);
    EXPECT_EQ(s.aftermathCollider->enabled(), !done);
    EXPECT_EQ(s.pickupGateCollider->enabled(), done && c.state.pickups == 0);
    EXPECT_EQ(s.flagHiddenObject->activeSelf(), !c.state.exitReached);
    if (done) {
      EXPECT_EQ(aftermathCharacter->transform().position(), CheckpointRespawn::kAftermathPosition);
      EXPECT_FLOAT_EQ(Yaw(aftermathCharacter->transform()), 180.0f);
      EXPECT_EQ(aftermathTalk->key, c.state.pickups != 0 ? CheckpointRespawn::kAftermathKeyWithPickup
                                                         : CheckpointRespawn::kAftermathKeyWithoutPickup);
    } else {
      EXPECT_EQ(aftermathCharacter->transform().position(), StoryRig::kAftermathCharacterAt);
      EXPECT_EQ(aftermathTalk->key, "scene key");
    }
  }
  // A clear flag brings nothing back: the hidden objects stay hidden through a later refresh.
  story->flagHiddenObject->SetActive(false);
  story->encounterEnemy->gameObject().SetActive(true);
  SaveManager::current.stageCompleted3 = false;
  SaveManager::current.respawnFlag = false;
  story->RefreshProgressObjects();
  EXPECT_FALSE(story->flagHiddenObject->activeSelf());
  EXPECT_TRUE(story->encounterEnemy->gameObject().activeSelf());
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

// An object the refresh needs and the scene left unset is a script error, not passed over.
TEST_F(CheckpointRespawnTest, TheRefreshTreatsAMissingObjectAsAScriptError) {
  struct Case {
    const char* name;
    StageState state;
    void (*unset)(CheckpointRespawn&);
  };
  const Case cases[] = {
      {.name = "the early object", .state = {.progress = 3},
       .unset = [](CheckpointRespawn& s) { s.earlyProgressObject = nullptr; }},
      {.name = "the progress-ten collider", .state = {.progress = 10},
       .unset = [](CheckpointRespawn& s) { s.progressTenCollider = nullptr; }},
      {.name = "the aftermath, the encounter over", .state = {.progress = 12, .encounterDone = true},
       .unset = [](CheckpointRespawn& s) { s.aftermathObject = nullptr; }},
      {.name = "the pickup gate, the encounter over", .state = {.progress = 12, .encounterDone = true},
       .unset = [](CheckpointRespawn& s) { s.pickupGateCollider = nullptr; }},
      {.name = "the flag-hidden object, the exit reached", .state = {.progress = 12, .exitReached = true},
       .unset = [](CheckpointRespawn& s) { s.flagHiddenObject = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadStage(c.state);
    c.unset(*story);
    EXPECT_THROW(story->RefreshProgressObjects(), ScriptError);
  }
}

TEST_F(CheckpointRespawnTest, RespawnEndsTheEncounterSavesItAndGivesEverythingBack) {
  LoadStage({.progress = 12, .pickups = 1}, 4);
  level.player->SetPosition(Vector3(30.0f, 0.0f, 0.0f));
  level.flow->controlEnabled = false;
  PlayerEquipment::instance->itemActive = true;
  level.actions->SetActionsEnabled(false);
  Physics::IgnoreLayerCollision(8, 9, true);
  RunTraceRecorder trace;
  RoutineCapture routines;
  story->Respawn();
  EXPECT_TRUE(level.flow->controlEnabled);
  EXPECT_FALSE(PlayerEquipment::instance->itemActive);
  EXPECT_TRUE(level.actions->ActionsEnabled());
  EXPECT_FALSE(story->encounterEnemy->gameObject().activeSelf());
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  const SaveData saved = SaveManager::LoadSlot(0);
  EXPECT_TRUE(saved.respawnFlag) << "the flag is set before the save";
  EXPECT_EQ(saved.checkpointScene, 3);
  EXPECT_EQ(saved.checkpointRoom, 4);
  EXPECT_FLOAT_EQ(saved.checkpointX, 30.0f);
  EXPECT_TRUE(SaveManager::HasPref(std::string(CheckpointRespawn::kEncounterAchievement)));
  EXPECT_THAT(routines.NamesOn(*AudioManager::instance), ElementsAre(AudioManager::kCrossfadeMusic));
  // The refresh comes after the flag: the aftermath is arranged.
  EXPECT_EQ(aftermathCharacter->transform().position(), CheckpointRespawn::kAftermathPosition);
  EXPECT_EQ(aftermathTalk->key, CheckpointRespawn::kAftermathKeyWithPickup);
  std::vector<std::string> kinds;
  for (const std::string& note : trace.notes()) kinds.push_back(note.substr(0, note.find(':')));
  EXPECT_THAT(kinds, ElementsAre("story", "save", "saved", "story"));
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(CheckpointRespawnTest, EventZeroReactsByProgressAndTheSceneFifteenFlag) {
  struct Case {
    const char* name;
    int progress;
    bool finale;
    const char* clip;
    std::string subtitle;
  };
  const std::string prefix(CheckpointRespawn::kReactionSubtitlePrefix);
  const std::string finale(CheckpointRespawn::kReactionAfterFinaleSubtitle);
  const Case cases[] = {
      {.name = "progress 0 walks to the player", .progress = 0, .finale = true, .clip = "CharacterB 12", .subtitle = ""},
      {.name = "progress 5: no subtitle", .progress = 5, .finale = false, .clip = "CharacterB 8", .subtitle = ""},
      {.name = "progress 6", .progress = 6, .finale = false, .clip = "CharacterB 8", .subtitle = prefix + "6"},
      {.name = "progress 99", .progress = 99, .finale = false, .clip = "CharacterB 8", .subtitle = prefix + "99"},
      {.name = "progress 100: no subtitle", .progress = 100, .finale = false, .clip = "CharacterB 8", .subtitle = ""},
      {.name = "the finale beaten, progress 3", .progress = 3, .finale = true, .clip = "CharacterB 8",
       .subtitle = finale},
      {.name = "the finale beaten, progress 200", .progress = 200, .finale = true, .clip = "CharacterB 8",
       .subtitle = finale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadStage({.progress = c.progress, .finaleBeaten = c.finale});
    level.player->SetPosition(Vector3(40.0f, 0.0f, 0.0f));
    level.hud->currentSubtitleKey = "";
    const ClipsPlayed played;
    StartEvent(0);
    EXPECT_FALSE(level.flow->controlEnabled);
    EXPECT_THAT(played.Names(), ElementsAre(c.clip));
    EXPECT_EQ(Subtitle(), c.subtitle);
    EXPECT_EQ(B().walking, c.progress == 0);
    if (c.progress == 0) {
      EXPECT_EQ(B().walkTarget, Vector3(42.0f, -2.0f, 0.0f));
    }
  }
}

TEST_F(CheckpointRespawnTest, EventOneTurnsTheEnemyOverHalfASecondOfFrameTime) {
  LoadStage();
  const ClipsPlayed played;
  RoutineCapture routines;
  StartEvent(1);
  EXPECT_FALSE(level.flow->controlEnabled);
  EXPECT_THAT(played.Names(), ElementsAre("enemy turn"));
  EXPECT_THAT(routines.NamesOn(*AudioManager::instance), ElementsAre(AudioManager::kFadeRoutine));
  EXPECT_EQ(level.model->GetComponent<Animator>()->GetInteger(PlayerAnimation::kStateParameter), 1);
  Run(16);  // a quarter second: half the turn, from 270 through 180 toward 90
  EXPECT_NEAR(Yaw(enemy->transform()), 180.0f, 0.01f);
  Run(15);
  EXPECT_NE(enemy->state, CheckpointRespawn::kRunEventRoutine) << "one frame short of half a second";
  Run(1);
  EXPECT_NEAR(Yaw(enemy->transform()), 90.0f, 1e-3f);
  EXPECT_EQ(enemy->state, CheckpointRespawn::kRunEventRoutine);
  EXPECT_EQ(enemy->animator->GetInteger(PlayerAnimation::kStateParameter), 7);
}

TEST_F(CheckpointRespawnTest, EventTwoPutsThePlayerBackResetsTheRoomsSavesAndStartsEventZero) {
  struct Case {
    const char* name;
    int progress;
    bool equipment;
    int after;
    bool roomZeroOn;
  };
  const Case cases[] = {
      {.name = "progress 3 becomes 7", .progress = 3, .equipment = false, .after = 7, .roomZeroOn = false},
      {.name = "progress 7 stays", .progress = 7, .equipment = true, .after = 7, .roomZeroOn = true},
      {.name = "with the equipment 19", .progress = 8, .equipment = true, .after = 19, .roomZeroOn = true},
      {.name = "without it 20", .progress = 19, .equipment = false, .after = 20, .roomZeroOn = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadStage({.progress = c.progress, .equipmentHandedOver = c.equipment}, 9);
    for (int i = 0; i < 13; ++i) level.rooms[static_cast<std::size_t>(i)]->root->SetActive(i == 0 ? c.roomZeroOn : i > 5);
    SaveManager::current.checkpointScene = -1;
    const ClipsPlayed played;
    StartEvent(2);
    EXPECT_EQ(SaveManager::current.storyProgress, c.after);
    RunSeconds(2.0f);
    EXPECT_EQ(level.player->position(), CheckpointRespawnRoutine1::kRespawnPosition);
    EXPECT_FLOAT_EQ(Yaw(*level.model), 90.0f);
    EXPECT_EQ(level.flow->currentRoom, 3);
    EXPECT_EQ(RoomOn(0), c.roomZeroOn) << "room 0 is not touched";
    for (int i = 1; i < 13; ++i) {
      EXPECT_EQ(RoomOn(i), i <= 3) << i;
      EXPECT_EQ(ExtrasOn(i), i <= 3) << i;
    }
    EXPECT_EQ(SaveManager::current.checkpointScene, -1) << "the save waits 0.1 s";
    EXPECT_THAT(played.Names(), IsEmpty());
    RunSeconds(0.125f);
    EXPECT_EQ(SaveManager::current.checkpointScene, 3);
    EXPECT_EQ(SaveManager::current.checkpointRoom, 3);
    EXPECT_FLOAT_EQ(SaveManager::current.checkpointX, 105.0f);
    // Event 0 at the new progress, at once.
    EXPECT_FALSE(level.flow->controlEnabled);
    EXPECT_THAT(played.Names(), ElementsAre("CharacterB 8"));
    EXPECT_EQ(Subtitle(), std::string(CheckpointRespawn::kReactionSubtitlePrefix) + std::to_string(c.after));
  }
}

TEST_F(CheckpointRespawnTest, EventThreeRevealsTheEnemyWithAPan) {
  LoadStage();
  level.actions->isDrawingEnergy = true;
  StartEvent(3);
  EXPECT_FALSE(level.flow->controlEnabled);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
  EXPECT_TRUE(level.camera->panPending);
  EXPECT_EQ(level.camera->panTarget, story->encounterEnemy);
  EXPECT_EQ(enemy->state, CheckpointRespawn::kRunEventRoutine);
  EXPECT_EQ(enemy->animator->GetInteger(PlayerAnimation::kStateParameter), 4);
  EXPECT_FALSE(level.actions->isDrawingEnergy) << "the energy draw is dropped";
  Physics::IgnoreLayerCollision(8, 9, false);
}

TEST_F(CheckpointRespawnTest, EventFourFilmsCharacterAWithTwoCamerasAndGlidesBackToPlay) {
  LoadStage();
  CheckpointRespawn& s = *story;
  const Vector3 cameraAAt = s.cutsceneCameraA->transform().position();
  const Vector3 glideFrom = s.cutsceneCameraB->transform().position();
  StartEvent(4);
  EXPECT_FALSE(level.flow->controlEnabled);
  EXPECT_EQ(level.player->position(), CheckpointRespawnRoutine1::kShotPlayerPosition);
  EXPECT_EQ(AudioManager::instance->currentGroup, 1);
  EXPECT_FALSE(RoomOn(12));
  EXPECT_FALSE(ExtrasOn(12));
  EXPECT_TRUE(s.cutsceneCameraA->enabled());
  EXPECT_FALSE(s.mainCamera->enabled());
  EXPECT_FALSE(level.hud->panels[3]->activeSelf());
  EXPECT_EQ(A().walkTarget, Vector3(611.5f, 52.0f, -30.0f));
  EXPECT_TRUE(A().walking);
  RunSeconds(2.0f);
  EXPECT_FALSE(s.cutsceneCameraA->transform().parent());
  EXPECT_EQ(s.cutsceneCameraA->transform().position(), cameraAAt);
  EXPECT_TRUE(RoomOn(12));
  EXPECT_TRUE(ExtrasOn(12));
  EXPECT_FALSE(s.cutsceneCameraA->enabled());
  EXPECT_TRUE(s.cutsceneCameraB->enabled());
  EXPECT_EQ(A().transform().position(), Vector3(602.0f, 52.0f, 0.0f));
  EXPECT_FLOAT_EQ(Yaw(A().transform()), 270.0f);
  EXPECT_EQ(A().walkTarget, Vector3(578.5f, 36.0f, 0.0f));
  RunSeconds(2.0f + 1.25f);  // the second wait, then half the glide
  EXPECT_EQ(s.cutsceneCameraB->transform().position(),
            Vector3::Lerp(glideFrom, CheckpointRespawnRoutine1::kGlideEnd, 0.5f));
  EXPECT_TRUE(s.cutsceneCameraB->enabled());
  const ClipsPlayed played;
  RunSeconds(1.25f);
  EXPECT_EQ(s.cutsceneCameraB->transform().position(), CheckpointRespawnRoutine1::kGlideEnd);
  EXPECT_TRUE(s.mainCamera->enabled());
  EXPECT_FALSE(s.cutsceneCameraB->enabled());
  EXPECT_FLOAT_EQ(level.camera->distance, 4.0f);
  EXPECT_EQ(A().body->constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_THAT(played.Names(), Contains("CharacterA 8"));
  EXPECT_EQ(Subtitle(), CheckpointRespawn::kShotEndSubtitle);
  EXPECT_TRUE(s.shotEndCollider->enabled());
  EXPECT_TRUE(level.hud->panels[3]->activeSelf());
  EXPECT_TRUE(level.flow->controlEnabled);
}

TEST_F(CheckpointRespawnTest, EventFiveTurnsCharacterAOverFixedStepsAndSendsItOn) {
  LoadStage();
  Time::SetFixedDeltaTime(1.0f / 32.0f);  // twice the frame time: the turn takes 16 frames, not 32
  A().body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionZ);
  level.actions->SetActionsEnabled(false);
  level.camera->distance = 4.0f;
  StartEvent(5);
  EXPECT_EQ(static_cast<int>(A().body->constraints()), 112 - 32 + 8);
  Run(8);  // half the turn: from facing left to facing the screen
  EXPECT_NEAR(Yaw(A().transform()), 0.0f, 0.01f);
  Run(7);
  EXPECT_FALSE(A().walking) << "one frame short";
  Run(1);
  EXPECT_FLOAT_EQ(Yaw(A().transform()), 90.0f);
  EXPECT_EQ(A().walkTarget, Vector3(601.0f, 36.0f, 0.0f));
  EXPECT_TRUE(A().walking);
  EXPECT_TRUE(level.actions->ActionsEnabled());
  EXPECT_FLOAT_EQ(level.camera->distance, 7.0f);
  Time::SetFixedDeltaTime(0.02f);
}

TEST_F(CheckpointRespawnTest, NumbersOutsideZeroToFiveDoNothing) {
  for (const int kind : {-1, 6, 42}) {
    SCOPED_TRACE(kind);
    LoadStage();
    RunTraceRecorder trace;
    StartEvent(kind);
    Run(4);
    EXPECT_TRUE(level.flow->controlEnabled);
    EXPECT_THAT(trace.NotesOf("story"), IsEmpty());
    EXPECT_EQ(enemy->state, EnemyAI::kStateIdle);
  }
}

// An object destroyed while its event turns it ends the event with a script error, not a crash.
TEST_F(CheckpointRespawnTest, AnObjectDestroyedMidTurnEndsItsEventWithAScriptError) {
  struct Case {
    const char* name;
    int event;
    Ref<GameObject> (*turned)(CheckpointRespawn&);
  };
  const Case cases[] = {
      {.name = "the enemy in event 1",
       .event = 1,
       .turned = [](CheckpointRespawn& s) { return Ref<GameObject>(&s.encounterEnemy->gameObject()); }},
      {.name = "character A in event 5",
       .event = 5,
       .turned = [](CheckpointRespawn& s) { return Ref<GameObject>(&s.characterA->gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadStage();
    level.camera->distance = 4.0f;
    log().Clear();
    StartEvent(c.event);
    Run(8);
    Object::Destroy(c.turned(*story));
    Run(40);
    EXPECT_EQ(log().Count(LogLevel::Error), 1) << Errors();
    EXPECT_EQ(log().Count(LogLevel::Error, "destroyed"), 1) << Errors();
    EXPECT_FLOAT_EQ(level.camera->distance, 4.0f) << "the event stops at the turn";
  }
}

}  // namespace
}  // namespace vg::test
