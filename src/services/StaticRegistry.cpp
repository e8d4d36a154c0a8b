#include "services/StaticRegistry.h"

#include "services/SaveManager.h"

namespace vg {

void StaticRegistry::Reflect(ClassBuilder<StaticRegistry>& c) {
  c.Method("IncrementCounter", &StaticRegistry::IncrementCounter);
  c.StaticReset([] { instance = {}; });
}

void StaticRegistry::Awake() { instance = Ref<StaticRegistry>(this); }

void StaticRegistry::IncrementCounter() { ++SaveManager::current.registryCounter; }

}  // namespace vg
