#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/motor/MotorModule.h"
#include "platform/motor/RegisterMotor.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/RegisterPhysics.h"

namespace vg {

// Each platform subsystem with per-frame work adds its module here, and its classes to the registry.
// Motors move in each fixed step before the physics step sees their new poses.
void InstallPlatformModules(Engine& engine) {
  RegisterPhysicsComponents(Registry::Instance());
  motor::RegisterMotorComponents(Registry::Instance());
  engine.AddModule(std::make_unique<motor::MotorModule>());
  engine.AddModule(std::make_unique<PhysicsModule>());
}

}  // namespace vg
