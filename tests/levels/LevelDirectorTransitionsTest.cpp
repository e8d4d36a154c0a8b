#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogue/DialogueSequencer.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/KeyCode.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/HubTransitionsFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

class LevelDirectorTransitionsTest : public HubTransitionsTest {
 protected:
  static int ActiveScene() { return SceneManager::GetActiveScene().buildIndex; }
  void PressInteract() {
    input().Press(input::KeyCode::E);
    Frame();
    input().Release(input::KeyCode::E);
  }
};

TEST_F(LevelDirectorTransitionsTest, TheInteractActionLeavesThroughTheOfferedExitOnlyWhilePlaying) {
  struct Case {
    const char* name;
    float timeScale = 1.0f;
    int exitTarget = 7;
    bool leaves = false;
  };
  const Case cases[] = {
      {.name = "playing", .leaves = true},
      {.name = "paused", .timeScale = 0.0001f},
      {.name = "no exit offered", .exitTarget = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HubRig player = EnterHub();
    session->entryRoom = 2;
    session->entryType = 1;
    director->exitTarget = c.exitTarget;
    Time::SetTimeScale(c.timeScale);
    RunTraceRecorder trace;
    PressInteract();
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(director->exiting, c.leaves);
    EXPECT_EQ(director->controlEnabled, !c.leaves);
    EXPECT_EQ(player.rig->controlEnabled, !c.leaves);
    if (!c.leaves) {
      Seconds(4.0f);
      EXPECT_EQ(ActiveScene(), GameScenes::kHub);
      continue;
    }
    EXPECT_EQ(Fade().targetColor, Color::black());
    // A second press in the wait starts nothing more.
    Seconds(1.0f);
    PressInteract();
    EXPECT_THAT(trace.NotesOf("hub"), ElementsAre("hub: leaving for scene 7"));
    Seconds(1.0f);
    EXPECT_EQ(Fade().currentColor, Color::black());  // black at 2 s
    EXPECT_EQ(ActiveScene(), GameScenes::kHub);
    Seconds(1.0f);
    EXPECT_EQ(ActiveScene(), GameScenes::kLoading);
    EXPECT_EQ(session->targetScene, 7);
    EXPECT_EQ(session->loadMode, PersistentSession::kLoadTarget);
    // The exit zone's entry values stay.
    EXPECT_EQ(session->entryRoom, 2);
    EXPECT_EQ(session->entryType, 1);
  }
}

TEST_F(LevelDirectorTransitionsTest, TheMenusExitLoadsItsSceneThroughTheLoadingSceneFromRoomZero) {
  EnterHub();
  session->entryRoom = 3;
  dialogue->dialogueOpen = true;
  director->ExitStage(GameScenes::kTitle);
  EXPECT_FALSE(dialogue->dialogueOpen);
  EXPECT_FALSE(director->controlEnabled);
  EXPECT_FALSE(director->exiting);
  EXPECT_EQ(session->entryRoom, 0);
  Seconds(2.9f);
  EXPECT_EQ(ActiveScene(), GameScenes::kHub);
  Seconds(0.2f);
  EXPECT_EQ(ActiveScene(), GameScenes::kLoading);
  EXPECT_EQ(session->targetScene, GameScenes::kTitle);
}

TEST_F(LevelDirectorTransitionsTest, TheStageSwitchShowsOneStageUnderABlackScreen) {
  struct Case {
    const char* name;
    int from;
    int to;
  };
  const Case cases[] = {
      {.name = "stage 1 to stage 3", .from = 1, .to = 3},
      {.name = "to the stage already shown", .from = 2, .to = 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HubRig player = EnterHub({.stage = c.from, .entryType = 2});
    director->StartCoroutine(LevelDirector::kStageSwitchRoutine, c.to);
    EXPECT_FALSE(player.rig->controlEnabled);
    EXPECT_EQ(director->stage, c.to);
    EXPECT_EQ(Fade().targetColor, Color::black());
    Seconds(0.5f - kStep);
    EXPECT_THAT(ShownStages(), ElementsAre(c.from));
    After(kStep);
    EXPECT_THAT(ShownStages(), ElementsAre(c.to));
    EXPECT_EQ(session->entryType, 0);
    EXPECT_LT(Vector3::Distance(player.character->transform().position(), Spawn(c.to, 0)), 0.05f);
    EXPECT_EQ(Fade().currentColor, Color::black());
    EXPECT_FALSE(player.rig->controlEnabled);
    After(0.5f);
    EXPECT_TRUE(player.rig->controlEnabled);
    EXPECT_EQ(Fade().targetColor, Color::clear());
    After(0.5f);
    EXPECT_EQ(Fade().currentColor, Color::clear());  // clear 1.5 s after the start
    EXPECT_THAT(ShownStages(), ElementsAre(c.to));
  }
}

TEST_F(LevelDirectorTransitionsTest, AStageSwitchOutsideTheHubIsRefused) {
  HubRig player = EnterHub({.stage = 1});
  director->StartCoroutine(LevelDirector::kStageSwitchRoutine, 5);
  Seconds(1.5f);
  EXPECT_EQ(director->stage, 1);
  EXPECT_THAT(ShownStages(), ElementsAre(1));
  EXPECT_TRUE(player.rig->controlEnabled);
  EXPECT_THAT(Errors(), ::testing::HasSubstr("no hub stage 5"));
}

TEST_F(LevelDirectorTransitionsTest, StageOnesHelpedCharacterGoesByTheSideOfXZero) {
  struct Case {
    const char* name;
    float xAtStart;
    float xAtEnd;
    int animated;  // the character whose animator shows the help
    int helped;    // the flag set
  };
  const Case cases[] = {
      {.name = "left", .xAtStart = -3.0f, .xAtEnd = -3.0f, .animated = 1, .helped = 1},
      {.name = "at x = 0", .xAtStart = 0.0f, .xAtEnd = 0.0f, .animated = 2, .helped = 2},
      {.name = "crossing over meanwhile", .xAtStart = -3.0f, .xAtEnd = 3.0f, .animated = 1, .helped = 2},
  };
  const bool SaveData::*flags[] = {&SaveData::hubIntroFlag2, &SaveData::hubIntroFlag3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HubRig player = EnterHub({.stage = 1});
    SaveManager::current = {};
    Place(player, Vector3(c.xAtStart, 0.0f, 0.0f));
    Frame();
    const ClipsPlayed sounds;
    director->StartCoroutine(LevelDirector::kHelpCharacterRoutine);
    EXPECT_FALSE(director->controlEnabled);
    EXPECT_EQ(StateOf(hub.npcs[static_cast<std::size_t>(c.animated)]), 16);
    EXPECT_EQ(Fade().targetColor, Color::white());
    Place(player, Vector3(c.xAtEnd, 0.0f, 0.0f));
    After(2.0f);
    EXPECT_EQ(SaveManager::current.*flags[0], c.helped == 1);
    EXPECT_EQ(SaveManager::current.*flags[1], c.helped == 2);
    EXPECT_TRUE(director->controlEnabled);
    EXPECT_EQ(SaveManager::current.checkpointRoom, 1);
    EXPECT_EQ(SaveManager::current.checkpointScene, GameScenes::kHub);
    EXPECT_EQ(Fade().targetColor, Color::clear());
    EXPECT_THAT(sounds.Names(), ::testing::Contains("Helped"));
  }
}

TEST_F(LevelDirectorTransitionsTest, TheGrowthEasesOutAtTenthOfASecondFrames) {
  HubRig player = EnterHub({.stage = 1});
  hub.growObject->SetLocalScale(Vector3::zero());
  const Quaternion keptRotation = hub.camera->transform().rotation();
  director->StartCoroutine(LevelDirector::kGrowRevealRoutine);
  EXPECT_FALSE(director->controlEnabled);
  EXPECT_FALSE(orbit->enabled());
  EXPECT_EQ(hub.camera->transform().position(), Vector3(19.0f, 0.0f, 1.0f));
  // Each pass at t = 0, 0.1, ... 0.4 goes 2t of the way still left.
  float expected = 0.0f;
  EXPECT_FLOAT_EQ(hub.growObject->localScale().x, expected);
  for (const float t : {0.1f, 0.2f, 0.3f, 0.4f}) {
    SCOPED_TRACE(t);
    Frame(0.1f);
    expected += (1.0f - expected) * 2.0f * t;
    EXPECT_NEAR(hub.growObject->localScale().x, expected, 1e-5f);
  }
  EXPECT_FALSE(hub.growCollider->enabled());
  Frame(0.1f);
  EXPECT_EQ(hub.growObject->localScale(), Vector3::one());
  EXPECT_TRUE(hub.growCollider->enabled());
  EXPECT_EQ(hub.growAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash,
            Animator::StringToHash(HubTexts::kGrownState));
  After(2.0f);
  EXPECT_EQ(hub.camera->transform().position(), kCameraAt);
  EXPECT_EQ(hub.camera->transform().rotation(), keptRotation);
  EXPECT_TRUE(orbit->enabled());
  EXPECT_TRUE(director->controlEnabled);
  EXPECT_TRUE(hub.hud.panels[HudMenuManager::kSubtitlePanel]->activeSelf());
  (void)player;
}

TEST_F(LevelDirectorTransitionsTest, TheFirstVisitFreezesTheCharacterThenShowsItsSubtitleAndSaves) {
  HubRig player = EnterHub({.stage = 2});
  SaveManager::current = {};
  player.SetState(7);
  director->StartCoroutine(LevelDirector::kFirstVisitRoutine);
  Seconds(1.0f - kStep);
  EXPECT_TRUE(player.rig->controlEnabled);
  After(kStep);
  EXPECT_FALSE(player.rig->controlEnabled);
  EXPECT_EQ(player.State(), 0);
  EXPECT_TRUE(director->controlEnabled);
  After(1.0f);
  EXPECT_FALSE(director->controlEnabled);
  EXPECT_TRUE(dialogue->dialogueOpen);
  EXPECT_EQ(SaveManager::current.hubIntroState, 1);
  EXPECT_EQ(Errors(), "");
  EXPECT_EQ(SaveManager::current.checkpointScene, GameScenes::kHub);
  EXPECT_EQ(SaveManager::current.checkpointRoom, 2);
  EXPECT_EQ(Vector3(SaveManager::current.checkpointX, SaveManager::current.checkpointY,
                    SaveManager::current.checkpointZ),
            player.character->transform().position());
  // Control stays off for the dialogue to give back.
  Seconds(2.0f);
  EXPECT_FALSE(director->controlEnabled);
  EXPECT_FALSE(player.rig->controlEnabled);
}

TEST_F(LevelDirectorTransitionsTest, TheCharacterAnimationShowsItsObjectThenPosesTheCharacter) {
  EnterHub({.stage = 4});
  RunTraceRecorder trace;
  director->StartCoroutine(LevelDirector::kCharacterAnimRoutine);
  EXPECT_TRUE(director->animObject->activeSelf());
  EXPECT_EQ(StateOf(director->stageObjectsB[1]), 3);
  Seconds(3.0f - kStep);
  EXPECT_THAT(trace.NotesOf("hub"), ::testing::IsEmpty());
  After(kStep);
  // The character's own logic takes it back to idle at its next step.
  EXPECT_THAT(trace.NotesOf("hub"), ::testing::Contains("hub: state 5 (scripted)"));
}

}  // namespace
}  // namespace vg::test
