#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/RegisterPhysics.h"

namespace vg {

// Each platform subsystem with per-frame work adds its module here, and its classes to the registry.
void InstallPlatformModules(Engine& engine) {
  RegisterPhysicsComponents(Registry::Instance());
  engine.AddModule(std::make_unique<PhysicsModule>());
}

}  // namespace vg
