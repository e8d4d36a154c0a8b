#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"

namespace vg {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void Collider::Reflect(ClassBuilder<Collider>& c) {
  c.Field("isTrigger", &Collider::m_isTrigger);
  c.Field("material", &Collider::m_material);
}

void Collider::SetIsTrigger(bool trigger) {
  if (m_isTrigger == trigger) return;
  m_isTrigger = trigger;
  ShapeChanged();
}

void Collider::SetMaterial(const Ref<PhysicMaterial>& material) {
  m_material = material;
  ShapeChanged();
}

bool Collider::BuildShape(ColliderShape& shape) const {
  const Transform& t = transform();
  const Vector3 position = t.position();
  const Quaternion rotation = t.rotation();
  if (!Finite(position) || !std::isfinite(rotation.x) || !std::isfinite(rotation.y) ||
      !std::isfinite(rotation.z) || !std::isfinite(rotation.w) || !Finite(t.lossyScale())) {
    return false;
  }
  if (!MakeShape(shape)) return false;
  shape.ComputeBounds();
  return Finite(shape.bounds.center) && Finite(shape.bounds.extents);
}

Bounds Collider::bounds() const {
  ColliderShape shape;
  if (BuildShape(shape)) return shape.bounds;
  const Vector3 p = transform().position();
  return Bounds(Finite(p) ? p : Vector3::zero(), Vector3::zero());
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
  if (m_slot != nullptr && m_slot->body != nullptr) return Ref<Rigidbody>(m_slot->body->body);
  return {};
}

float Collider::frictionValue() const {
  const PhysicMaterial* m = m_material.get();
  return m != nullptr ? m->dynamicFriction : 0.6f;
}

float Collider::bouncinessValue() const {
  const PhysicMaterial* m = m_material.get();
  return m != nullptr ? m->bounciness : 0.0f;
}

void Collider::ShapeChanged() {
  if (BulletWorld* world = BulletWorld::Current(); world != nullptr && m_slot != nullptr) {
    world->MarkDirty(*m_slot);
  }
}

void Collider::EngineEnable() {
  if (BulletWorld* world = BulletWorld::Current()) world->AddCollider(*this);
}

void Collider::EngineDisable() {
  if (BulletWorld* world = BulletWorld::Current()) world->RemoveCollider(*this);
}

void Collider::EngineRelease() {
  if (BulletWorld* world = BulletWorld::Current()) world->RemoveCollider(*this);
  PhysicsSettings::Get().ForgetCollider(GetInstanceID());
}

}  // namespace vg
