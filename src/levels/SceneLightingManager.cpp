#include "levels/SceneLightingManager.h"

#include "platform/core/Core.h"

namespace vg {

void SceneLightingManager::Reflect(ClassBuilder<SceneLightingManager>& c) {
  c.Field("darkness", &SceneLightingManager::darkness);
  RegisterInstance(c);
}

void SceneLightingManager::Awake() { BecomeInstance(); }

}  // namespace vg
