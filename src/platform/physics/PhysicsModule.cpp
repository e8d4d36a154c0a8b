#include "platform/physics/PhysicsModule.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/ContactTracker.h"

namespace vg {
namespace {

PhysicsModule* g_current = nullptr;

}  // namespace

PhysicsModule::PhysicsModule()
    : m_world(std::make_unique<BulletWorld>()), m_tracker(std::make_unique<ContactTracker>()) {
  m_constantForces.reserve(16);
  g_current = this;
}

PhysicsModule::~PhysicsModule() {
  if (g_current == this) g_current = nullptr;
}

PhysicsModule* PhysicsModule::Current() { return g_current; }

void PhysicsModule::AddConstantForce(ConstantForce& force) {
  if (std::find(m_constantForces.begin(), m_constantForces.end(), &force) == m_constantForces.end()) {
    m_constantForces.push_back(&force);
  }
}

void PhysicsModule::RemoveConstantForce(ConstantForce& force) { std::erase(m_constantForces, &force); }

void PhysicsModule::FixedStep(Engine&) {
  for (ConstantForce* force : m_constantForces) force->Apply();
  m_world->Step(Time::fixedDeltaTime(), *m_tracker);
  m_tracker->Dispatch();
}

}  // namespace vg
