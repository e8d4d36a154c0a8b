#include "levels/SceneLightingManager.h"

namespace vg {

void SceneLightingManager::Reflect(ClassBuilder<SceneLightingManager>& c) {
  c.Field("darkness", &SceneLightingManager::darkness);
  c.StaticReset([] { instance = {}; });
}

void SceneLightingManager::Awake() { instance = Ref<SceneLightingManager>(this); }

}  // namespace vg
