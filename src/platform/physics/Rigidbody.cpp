#include "platform/physics/Rigidbody.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"

namespace vg {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Values that are not numbers would poison the simulation: they are refused with a warning.
bool Usable(const Vector3& v, const Rigidbody& body, const char* what) {
  if (Finite(v)) return true;
  Debug::LogWarning(fmt::format("Rigidbody on '{}': {} ({}, {}, {}) is not a number and is ignored",
                                body.gameObject().name(), what, v.x, v.y, v.z),
                    &body);
  return false;
}

}  // namespace

void Rigidbody::Reflect(ClassBuilder<Rigidbody>& c) {
  c.Field("mass", &Rigidbody::m_mass);
  c.Field("drag", &Rigidbody::m_drag);
  c.Field("angularDrag", &Rigidbody::m_angularDrag);
  c.Field("maxAngularVelocity", &Rigidbody::m_maxAngularVelocity);
  c.Field("useGravity", &Rigidbody::m_useGravity);
  c.Field("isKinematic", &Rigidbody::m_isKinematic);
  c.Field("constraints", &Rigidbody::m_constraints);
}

void Rigidbody::EngineEnable() {
  if (BulletWorld* world = BulletWorld::Current()) world->AddBody(*this);
}

void Rigidbody::EngineDisable() {
  if (BulletWorld* world = BulletWorld::Current()) world->RemoveBody(*this);
}

void Rigidbody::EngineRelease() {
  if (BulletWorld* world = BulletWorld::Current()) world->RemoveBody(*this);
}

void Rigidbody::Changed() {
  if (BulletWorld* world = BulletWorld::Current(); world != nullptr && m_slot != nullptr)
    world->MarkDirty(*m_slot);
}

Vector3 Rigidbody::velocity() const {
  if (m_slot != nullptr && m_slot->rb && m_slot->inWorld) return ToVg(m_slot->rb->getLinearVelocity());
  return m_velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (!Usable(velocity, *this, "velocity")) return;
  m_velocity = velocity;
  if (m_slot != nullptr && m_slot->rb) {
    if (m_sleeping) BulletWorld::Current()->SetSleeping(*m_slot, false);
    BulletWorld::Current()->SetVelocity(*m_slot, velocity, angularVelocity());
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (m_slot != nullptr && m_slot->rb && m_slot->inWorld) return ToVg(m_slot->rb->getAngularVelocity());
  return m_angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  if (!Usable(velocity, *this, "angular velocity")) return;
  m_angularVelocity = velocity;
  if (m_slot != nullptr && m_slot->rb)
    BulletWorld::Current()->SetVelocity(*m_slot, this->velocity(), velocity);
}

void Rigidbody::SetMass(float mass) {
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Debug::LogWarning(fmt::format("Rigidbody on '{}': mass {} is not usable; it stays {}",
                                  gameObject().name(), mass, m_mass),
                      this);
    return;
  }
  m_mass = mass;
  Changed();
}

void Rigidbody::SetDrag(float drag) {
  if (std::isfinite(drag)) m_drag = std::max(0.0f, drag);
}

void Rigidbody::SetAngularDrag(float drag) {
  if (std::isfinite(drag)) m_angularDrag = std::max(0.0f, drag);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
  if (std::isfinite(value)) m_maxAngularVelocity = std::max(0.0f, value);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (m_isKinematic == kinematic) return;
  m_isKinematic = kinematic;
  Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  m_constraints = constraints & RigidbodyConstraints::FreezeAll;
  Changed();
}

bool Rigidbody::freezeRotation() const {
  return (m_constraints & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? (m_constraints | RigidbodyConstraints::FreezeRotation)
                        : (m_constraints & ~RigidbodyConstraints::FreezeRotation));
}

Vector3 Rigidbody::position() const {
  if (m_slot != nullptr && m_slot->rb && m_slot->inWorld) {
    const btTransform& frame = m_slot->rb->getWorldTransform();
    return ToVg(frame.getOrigin()) - ToVg(frame.getRotation()) * m_slot->com;
  }
  return transform().position();
}

void Rigidbody::SetPosition(const Vector3& position) {
  if (!Usable(position, *this, "position")) return;
  transform().SetPosition(position);
  if (m_slot != nullptr && m_slot->inWorld) {
    BulletWorld::Current()->TeleportBody(*m_slot, transform().position(), transform().rotation());
  }
}

Quaternion Rigidbody::rotation() const {
  if (m_slot != nullptr && m_slot->rb && m_slot->inWorld)
    return ToVg(m_slot->rb->getWorldTransform().getRotation());
  return transform().rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
  transform().SetRotation(rotation);
  if (m_slot != nullptr && m_slot->inWorld) {
    BulletWorld::Current()->TeleportBody(*m_slot, transform().position(), transform().rotation());
  }
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (m_slot != nullptr && m_slot->rb && m_slot->inWorld)
    return ToVg(m_slot->rb->getWorldTransform().getOrigin());
  return transform().position();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!Usable(force, *this, "force")) return;
  switch (mode) {
    case ForceMode::Force:
      m_pending.force += force;
      break;
    case ForceMode::Acceleration:
      m_pending.force += force * m_mass;
      break;
    case ForceMode::Impulse:
      m_pending.impulse += force;
      break;
    case ForceMode::VelocityChange:
      m_pending.impulse += force * m_mass;
      break;
  }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!Usable(torque, *this, "torque")) return;
  switch (mode) {
    case ForceMode::Force:
      m_pending.torque += torque;
      break;
    case ForceMode::Acceleration:
      m_pending.angularAcceleration += torque;
      break;
    case ForceMode::Impulse:
      m_pending.torqueImpulse += torque;
      break;
    case ForceMode::VelocityChange:
      m_pending.angularVelocityChange += torque;
      break;
  }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  AddTorque(transform().TransformDirection(torque), mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (!Usable(position, *this, "target position")) return;
  m_pending.movePosition = position;
  m_pending.hasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  m_pending.moveRotation = rotation.normalized();
  m_pending.hasMoveRotation = true;
}

void Rigidbody::Sleep() {
  m_sleeping = true;
  if (m_slot != nullptr) BulletWorld::Current()->SetSleeping(*m_slot, true);
}

void Rigidbody::WakeUp() {
  m_sleeping = false;
  if (m_slot != nullptr) BulletWorld::Current()->SetSleeping(*m_slot, false);
}

bool Rigidbody::IsSleeping() const {
  if (m_sleeping && m_slot != nullptr && m_slot->rb && m_slot->rb->getActivationState() != ISLAND_SLEEPING) {
    return false;  // a contact woke it
  }
  return m_sleeping;
}

}  // namespace vg
