#include "EnterLevel.h"

#include "platform/core/SceneManager.h"
#include "services/GameScenes.h"
#include "services/PersistentSession.h"

namespace vg::app {

bool EnterLevel(int buildIndex) {
  PersistentSession* session = PersistentSession::instance.get();
  if (session == nullptr) return false;
  session->loadMode = PersistentSession::kLoadTarget;
  session->targetScene = buildIndex;
  session->entryType = 0;
  session->entryRoom = 0;
  session->hubEntryRoom = 0;
  session->checkpointLoad = false;
  SceneManager::LoadScene(GameScenes::kLoading);
  return true;
}

bool ContinueGame() {
  PersistentSession* session = PersistentSession::instance.get();
  if (session == nullptr) return false;
  session->loadMode = PersistentSession::kLoadCheckpoint;
  session->entryType = PersistentSession::kEntryAtCheckpoint;
  session->checkpointLoad = false;
  SceneManager::LoadScene(GameScenes::kLoading);
  return true;
}

bool IsGameplayScene(int buildIndex) {
  // The story cutscene of scene 16 too: it ends by saving progress through the session.
  return (buildIndex >= 1 && buildIndex <= GameScenes::kStoryReel) || (buildIndex >= 18 && buildIndex <= 23);
}

}  // namespace vg::app
