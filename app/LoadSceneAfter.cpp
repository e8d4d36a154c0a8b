#include "LoadSceneAfter.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"

namespace vg::app {

void LoadSceneAfter::Reflect(ClassBuilder<LoadSceneAfter>& c) {
  c.Field("seconds", &LoadSceneAfter::seconds);
  c.Field("buildIndex", &LoadSceneAfter::buildIndex);
  c.Field("async", &LoadSceneAfter::async);
  c.Coroutine("LoadRoutine", &LoadSceneAfter::LoadRoutine);
}

void LoadSceneAfter::Start() { StartCoroutine(LoadRoutine()); }

Coroutine LoadSceneAfter::LoadRoutine() {
  co_await WaitForSeconds{seconds};
  if (!async) {
    SceneManager::LoadScene(buildIndex);
    co_return;
  }
  const std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(buildIndex);
  // The routine ends with this scene, when the loaded one replaces it.
  int shown = -1;
  while (!operation->isDone()) {
    const int percent = static_cast<int>(std::lround(operation->progress() * 100.0f));
    if (percent != shown) RunTrace::Note("loading", fmt::format("{}%", percent));
    shown = percent;
    co_await NextFrame{};
  }
}

}  // namespace vg::app
