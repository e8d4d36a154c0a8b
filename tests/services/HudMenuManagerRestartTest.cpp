#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/PersistentSession.h"
#include "services/ScreenFadeOverlay.h"
#include "support/RunTraceRecorder.h"
#include "support/services/AudioRig.h"
#include "support/services/HudFixture.h"

namespace vg::test {
namespace {

// The restart after a death: the stages fade out and reload the checkpoint through the loading scene;
// the finale, the endings and a boss's scene end the level to the same scene, leaving the entry type
// alone (the last arena marks the coming scene as a checkpoint load).
TEST_F(HudTest, TheRestartReloadsTheCheckpointOrEndsTheLevelToTheSameScene) {
  struct Case {
    const char* name;
    int scene;
    bool boss = false;
    bool throughLevelEnd;
    bool checkpointLoad;
  };
  const Case cases[] = {
      {.name = "a stage", .scene = 3, .throughLevelEnd = false, .checkpointLoad = true},
      {.name = "the finale", .scene = 14, .throughLevelEnd = true, .checkpointLoad = false},
      {.name = "the last arena", .scene = 15, .boss = true, .throughLevelEnd = true, .checkpointLoad = true},
      {.name = "an ending", .scene = 20, .throughLevelEnd = true, .checkpointLoad = false},
      {.name = "a stage with a boss",
       .scene = 3,
       .boss = true,
       .throughLevelEnd = true,
       .checkpointLoad = false},
  };
  engine().RegisterSceneBuilder(17, [] { GameObject::Create("LoadingScreen"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<ScreenFadeOverlay> overlay;
    const HudRig rig = Enter(c.scene, [&](HudRig&) {
      // The session outlives the scenes.
      if (!PersistentSession::instance) Spawn<PersistentSession>("Session");
      Spawn<GameFlowManager>("GameFlow");
      AudioRig::Build();
      Ref<GameObject> camera = GameObject::Create("Main Camera");
      camera->SetTag("MainCamera");
      camera->AddComponent<Camera>();
      overlay = camera->AddComponent<ScreenFadeOverlay>();
      if (c.boss) Spawn<Boss>("Boss");
    });
    // A cleared arena's boss, switched off, still counts.
    if (c.boss) Boss::instance->gameObject().SetActive(false);
    const Ref<PersistentSession> session = PersistentSession::instance;
    session->entryType = 7;
    session->loadMode = 55;
    session->checkpointLoad = false;
    RunTraceRecorder trace;
    rig.hud->StartCoroutine(HudMenuManager::kRestartFromCheckpointRoutine);
    if (c.throughLevelEnd) {
      EXPECT_TRUE(GameFlowManager::instance->levelEnding);
      EXPECT_EQ(GameFlowManager::instance->targetScene, c.scene);
      EXPECT_EQ(session->checkpointLoad, c.checkpointLoad);
      Seconds(3.1f);
      EXPECT_EQ(session->loadMode, PersistentSession::kLoadTarget);
      EXPECT_EQ(session->targetScene, c.scene);
      EXPECT_EQ(session->entryType, 7);
      // Noted once the level's end is under way, not before.
      const std::vector<std::string>& notes = trace.notes();
      const auto restart =
          std::ranges::find(notes, "restart: scene " + std::to_string(c.scene) + " through the level's end");
      const auto ends =
          std::ranges::find_if(notes, [](const std::string& n) { return n.starts_with("level: ends"); });
      ASSERT_NE(restart, notes.end());
      EXPECT_LT(ends, restart);
    } else {
      EXPECT_EQ(overlay->targetColor, Color::black());
      EXPECT_NE(std::ranges::find(trace.notes(), "fade: to black over 0.5 s"), trace.notes().end());
      Frames(30, kStep);  // not yet half a second
      EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, c.scene);
      EXPECT_EQ(session->loadMode, 55);
      Frames(3, kStep);
      EXPECT_EQ(session->loadMode, PersistentSession::kLoadCheckpoint);
      EXPECT_TRUE(session->checkpointLoad);
      EXPECT_EQ(session->entryType, PersistentSession::kEntryAtCheckpoint);
      EXPECT_EQ(trace.notes().front(), "restart: from the last checkpoint");
    }
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, GameScenes::kLoading);
  }
}

// Without a game flow the level's end cannot come: the restart says so and notes no restart.
TEST_F(HudTest, ARestartThroughTheLevelsEndWithoutAGameFlowIsAnError) {
  const HudRig rig = Enter(GameScenes::kFinale);
  RunTraceRecorder trace;
  rig.hud->StartCoroutine(HudMenuManager::kRestartFromCheckpointRoutine);
  Frames(3, kStep);
  for (const std::string& note : trace.notes()) EXPECT_FALSE(note.starts_with("restart")) << note;
  EXPECT_EQ(log().Count(LogLevel::Error, "no game flow"), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, GameScenes::kFinale);
}

// The session may go while the screen darkens; the restart goes on to the loading scene without it.
TEST_F(HudTest, TheCheckpointRestartSurvivesTheSessionGoingDuringItsFade) {
  engine().RegisterSceneBuilder(GameScenes::kLoading, [] { GameObject::Create("LoadingScreen"); });
  const HudRig rig = Enter(3, [this](HudRig&) { Spawn<PersistentSession>("Session"); });
  rig.hud->StartCoroutine(HudMenuManager::kRestartFromCheckpointRoutine);
  Object::Destroy(Ref<GameObject>(&PersistentSession::instance->gameObject()));
  Frames(40, kStep);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, GameScenes::kLoading);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
