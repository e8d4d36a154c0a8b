#include "platform/physics/ConstantForce.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

namespace vg {

void ConstantForce::Reflect(ClassBuilder<ConstantForce>& c) {
  c.Field("force", &ConstantForce::m_force);
  c.Field("relativeForce", &ConstantForce::m_relativeForce);
  c.Field("torque", &ConstantForce::m_torque);
  c.Field("relativeTorque", &ConstantForce::m_relativeTorque);
}

void ConstantForce::EngineEnable() {
  if (PhysicsModule* module = PhysicsModule::Current()) module->AddConstantForce(*this);
}

void ConstantForce::EngineDisable() {
  if (PhysicsModule* module = PhysicsModule::Current()) module->RemoveConstantForce(*this);
}

void ConstantForce::Apply() {
  Rigidbody* body = gameObject().GetComponent<Rigidbody>().get();
  if (body == nullptr) return;
  body->AddForce(m_force);
  body->AddRelativeForce(m_relativeForce);
  body->AddTorque(m_torque);
  body->AddRelativeTorque(m_relativeTorque);
}

}  // namespace vg
