#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"

namespace vg {

void SceneManager::LoadScene(int buildIndex) { Engine::current().RequestSceneLoad(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return Engine::current().RequestSceneLoadAsync(buildIndex);
}

Scene SceneManager::GetActiveScene() { return Engine::current().activeScene(); }

int SceneManager::sceneCountInBuildSettings() { return Engine::current().sceneCount(); }

Event<const Scene&>& SceneManager::sceneLoaded() { return Engine::current().sceneLoaded; }

}  // namespace vg
