#pragma once

#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace vg {

struct BodySlot;

// The engine's bit values.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}

// The engine's values.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// A simulated body. Forces of every mode are gathered and applied at the next physics step;
// MovePosition and MoveRotation take effect there too (the last call before a step wins).
class Rigidbody : public Component {
 public:
  static void Reflect(ClassBuilder<Rigidbody>& c);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  float mass() const { return m_mass; }
  void SetMass(float mass);
  float drag() const { return m_drag; }
  void SetDrag(float drag);
  float angularDrag() const { return m_angularDrag; }
  void SetAngularDrag(float drag);
  float maxAngularVelocity() const { return m_maxAngularVelocity; }
  void SetMaxAngularVelocity(float value);
  bool useGravity() const { return m_useGravity; }
  void SetUseGravity(bool use) { m_useGravity = use; }
  bool isKinematic() const { return m_isKinematic; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return m_constraints; }
  void SetConstraints(RigidbodyConstraints constraints);
  bool freezeRotation() const;
  void SetFreezeRotation(bool freeze);

  // The body's pose; setting it moves the body (and its transform) at once.
  Vector3 position() const;
  void SetPosition(const Vector3& position);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 worldCenterOfMass() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) {
    AddForce(Vector3(x, y, z), mode);
  }
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // For the physics world: what was gathered since the last step.
  struct Pending {
    Vector3 force{};          // Force and Acceleration (as force)
    Vector3 impulse{};        // Impulse and VelocityChange (as impulse)
    Vector3 torque{};         // Force
    Vector3 torqueImpulse{};  // Impulse
    Vector3 angularAcceleration{};
    Vector3 angularVelocityChange{};
    Vector3 movePosition{};
    Quaternion moveRotation = Quaternion::identity();
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
  };
  Pending& pending() { return m_pending; }
  BodySlot* slot() const { return m_slot; }
  void SetSlot(BodySlot* slot) { m_slot = slot; }
  // The velocities kept while the body is not in a world.
  void StoreVelocities(const Vector3& linear, const Vector3& angular) {
    m_velocity = linear;
    m_angularVelocity = angular;
  }
  bool sleeping() const { return m_sleeping; }
  void SetSleeping(bool sleeping) { m_sleeping = sleeping; }

 protected:
  void EngineEnable() override;
  void EngineDisable() override;
  void EngineRelease() override;

 private:
  void Changed();

  BodySlot* m_slot = nullptr;
  float m_mass = 1.0f;
  float m_drag = 0.0f;
  float m_angularDrag = 0.05f;
  float m_maxAngularVelocity = 7.0f;
  bool m_useGravity = true;
  bool m_isKinematic = false;
  bool m_sleeping = false;
  RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
  Vector3 m_velocity{};
  Vector3 m_angularVelocity{};
  Pending m_pending;
};

}  // namespace vg
