// The restart after the player's death: through the loading scene to the saved checkpoint, or, where the
// level has no checkpoint of its own to return to (the finale, the endings, a boss), through the level's
// end to the same scene.

#include <algorithm>

#include "bosses/Boss.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/PersistentSession.h"
#include "services/ScreenFadeOverlay.h"

namespace vg {

namespace {

constexpr float kFadeSeconds = 0.5f;

bool RestartsThroughLevelEnd(int scene) {
  return (scene >= GameScenes::kFirstEnding && scene <= GameScenes::kLastEnding) ||
         scene == GameScenes::kFinale || Boss::instance;
}

}  // namespace

Coroutine HudMenuManager::RestartFromCheckpointRoutine() {
  const int scene = SceneManager::GetActiveScene().buildIndex;
  if (RestartsThroughLevelEnd(scene)) {
    const Ref<GameFlowManager>& flow = GameFlowManager::instance;
    if (!flow) {
      Debug::LogError(
          fmt::format("HudMenuManager: no game flow to restart scene {} through the level's end", scene),
          this);
      co_return;
    }
    flow->EndLevel(scene, 0, 0);
    RunTrace::Note("restart", fmt::format("scene {} through the level's end", scene));
    if (scene == GameScenes::kLastBossArena && PersistentSession::instance)
      PersistentSession::instance->checkpointLoad = true;
    co_return;
  }
  RunTrace::Note("restart", "from the last checkpoint");
  // Without the overlay the screen just does not darken: the dead player is restarted all the same.
  const Ref<Camera> camera = Camera::main();
  const Ref<ScreenFadeOverlay> overlay = camera ? camera->GetComponent<ScreenFadeOverlay>() : nullptr;
  if (overlay) overlay->FadeTo(Color::black(), kFadeSeconds);
  co_await WaitForSeconds{kFadeSeconds};
  // The session is looked up after the wait: it may have gone during it.
  if (const Ref<PersistentSession>& session = PersistentSession::instance) {
    session->loadMode = PersistentSession::kLoadCheckpoint;
    session->checkpointLoad = true;
    session->entryType = PersistentSession::kEntryAtCheckpoint;
  }
  SceneManager::LoadScene(GameScenes::kLoading);
}

}  // namespace vg
