#include <string>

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
      ASSERT_FALSE(trace.notes().empty());
      EXPECT_EQ(trace.notes().front(),
                "restart: scene " + std::to_string(c.scene) + " through the level's end");
    } else {
      EXPECT_EQ(overlay->targetColor, Color::black());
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

}  // namespace
}  // namespace vg::test
