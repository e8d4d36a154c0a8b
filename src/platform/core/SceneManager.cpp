#include "platform/core/SceneManager.h"

#include <utility>
#include <vector>

#include "platform/core/BuildList.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneDocument.h"

namespace vg {

void SceneManager::LoadScene(int buildIndex) { Engine::current().RequestSceneLoad(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return Engine::current().RequestSceneLoadAsync(buildIndex);
}

const Scene& SceneManager::GetActiveScene() { return Engine::current().activeScene(); }

int SceneManager::sceneCountInBuildSettings() { return Engine::current().sceneCount(); }

bool SceneManager::IsSceneInBuild(int buildIndex) { return Engine::current().HasSceneBuilder(buildIndex); }

Event<const Scene&>& SceneManager::sceneLoaded() { return Engine::current().sceneLoaded; }

bool SceneManager::UseBuildList(const BuildList& list, std::string& error) {
  std::vector<SceneDocument> documents;
  documents.reserve(list.scenes().size());
  for (const BuildListEntry& entry : list.scenes()) {
    std::optional<SceneDocument> document = SceneDocument::ReadFile(entry.file, error);
    if (!document) return false;
    documents.push_back(std::move(*document));
  }
  Engine& engine = Engine::current();
  for (std::size_t i = 0; i < documents.size(); ++i) {
    const BuildListEntry& entry = list.scenes()[i];
    engine.RegisterSceneBuilder(
        entry.buildIndex, [document = std::move(documents[i])] { (void)document.Instantiate(); }, entry.name);
  }
  return true;
}

}  // namespace vg
