#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Vector3.h"

namespace vg {

// Pushes the object's Rigidbody with the same forces at every physics step while enabled.
class ConstantForce : public Behaviour {
 public:
  static void Reflect(ClassBuilder<ConstantForce>& c);

  const Vector3& force() const { return m_force; }
  void SetForce(const Vector3& force) { m_force = force; }
  const Vector3& relativeForce() const { return m_relativeForce; }
  void SetRelativeForce(const Vector3& force) { m_relativeForce = force; }
  const Vector3& torque() const { return m_torque; }
  void SetTorque(const Vector3& torque) { m_torque = torque; }
  const Vector3& relativeTorque() const { return m_relativeTorque; }
  void SetRelativeTorque(const Vector3& torque) { m_relativeTorque = torque; }

  // Called by the physics module before each step.
  void Apply();

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  Vector3 m_force{}, m_relativeForce{}, m_torque{}, m_relativeTorque{};
};

}  // namespace vg
