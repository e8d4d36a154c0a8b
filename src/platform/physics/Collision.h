#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, as the receiver sees it: the normal points toward the receiver.
struct ContactPoint {
  Vector3 point{};
  Vector3 normal{};
  float separation = 0.0f;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// What OnCollisionEnter/Stay/Exit receive: the other side and the contact points. Valid for the call.
class Collision {
 public:
  Ref<Collider> collider() const { return m_other; }
  Ref<Rigidbody> rigidbody() const;
  Ref<GameObject> gameObject() const;
  Ref<Transform> transform() const;
  // Velocity of the receiver relative to the other side.
  Vector3 relativeVelocity() const { return m_relativeVelocity; }
  Vector3 impulse() const { return m_impulse; }
  int contactCount() const { return static_cast<int>(m_contacts.size()); }
  const std::vector<ContactPoint>& contacts() const { return m_contacts; }
  // ScriptError outside 0..contactCount-1.
  const ContactPoint& GetContact(int index) const;

  // For the physics world and test hooks.
  void Reset(const Ref<Collider>& other) {
    m_other = other;
    m_contacts.clear();
    m_relativeVelocity = Vector3::zero();
    m_impulse = Vector3::zero();
  }
  void AddContact(const ContactPoint& contact) { m_contacts.push_back(contact); }
  void SetRelativeVelocity(const Vector3& v) { m_relativeVelocity = v; }
  void SetImpulse(const Vector3& v) { m_impulse = v; }

 private:
  Ref<Collider> m_other;
  std::vector<ContactPoint> m_contacts;
  Vector3 m_relativeVelocity{};
  Vector3 m_impulse{};
};

}  // namespace vg
