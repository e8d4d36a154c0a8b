#include "services/StaticRegistry.h"

#include "platform/core/Core.h"
#include "services/SaveManager.h"

namespace vg {

void StaticRegistry::Reflect(ClassBuilder<StaticRegistry>& c) {
  c.Method("IncrementCounter", &StaticRegistry::IncrementCounter);
  RegisterInstance(c);
}

void StaticRegistry::Awake() { BecomeInstance(); }

void StaticRegistry::IncrementCounter() { ++SaveManager::current.registryCounter; }

}  // namespace vg
