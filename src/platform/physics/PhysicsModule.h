#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"

namespace vg {

class BulletWorld;
class ConstantForce;
class ContactTracker;

// Drives the physics in the frame's fixed steps: constant forces, transforms into the world, one Bullet
// step (no interpolation), poses out, then the trigger and collision callbacks, after the step.
class PhysicsModule : public EngineModule {
 public:
  PhysicsModule();
  ~PhysicsModule() override;

  static PhysicsModule* Current();

  void FixedStep(Engine& engine) override;

  BulletWorld& world() { return *m_world; }
  ContactTracker& tracker() { return *m_tracker; }
  void AddConstantForce(ConstantForce& force);
  void RemoveConstantForce(ConstantForce& force);

 private:
  std::unique_ptr<BulletWorld> m_world;
  std::unique_ptr<ContactTracker> m_tracker;
  std::vector<ConstantForce*> m_constantForces;
};

}  // namespace vg
