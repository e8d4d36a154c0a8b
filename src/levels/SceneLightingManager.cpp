#include "levels/SceneLightingManager.h"

#include "platform/core/Core.h"
#include "platform/render/Light.h"

namespace vg {

void SceneLightingManager::Reflect(ClassBuilder<SceneLightingManager>& c) {
  c.Field("sceneLight", &SceneLightingManager::sceneLight);
  c.Field("darkness", &SceneLightingManager::darkness);
  c.Field("ambientColor", &SceneLightingManager::ambientColor);
  c.Coroutine(kRedLightTransition, &SceneLightingManager::RedLightTransition);
  RegisterInstance(c);
}

void SceneLightingManager::Awake() { BecomeInstance(); }

Coroutine SceneLightingManager::RedLightTransition(bool on) {
  (void)on;
  // The blend's progress starts at 0 and grows by the scaled frame time; the first step at 1 ends it.
  for (float t = 0.0f; t < 1.0f; t += Time::deltaTime()) co_await NextFrame{};
}

}  // namespace vg
