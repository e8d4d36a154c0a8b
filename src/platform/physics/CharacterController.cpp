#include "platform/physics/CharacterController.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterSweep.h"
#include "platform/physics/Physics.h"

namespace vg {
namespace {

constexpr int kMaxSlides = 4;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void CharacterController::Reflect(ClassBuilder<CharacterController>& c) {
  c.Inherit<Collider>();
  c.Field("center", &CharacterController::m_center);
  c.Field("radius", &CharacterController::m_radius);
  c.Field("height", &CharacterController::m_height);
  c.Field("slopeLimit", &CharacterController::m_slopeLimit);
  c.Field("stepOffset", &CharacterController::m_stepOffset);
  c.Field("skinWidth", &CharacterController::m_skinWidth);
  c.Field("minMoveDistance", &CharacterController::m_minMoveDistance);
}

void CharacterController::SetCenter(const Vector3& center) {
  m_center = center;
  ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
  m_radius = radius;
  ShapeChanged();
}

void CharacterController::SetHeight(float height) {
  m_height = height;
  ShapeChanged();
}

bool CharacterController::MakeShape(ColliderShape& shape) const {
  if (!CapsuleCollider::MakeCapsule(transform(), m_center, m_radius, m_height, 1, shape)) return false;
  shape.rotation = Quaternion::identity();  // stays upright whatever the object's turn
  return true;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  if (!alive() || !gameObject().activeInHierarchy()) return CollisionFlags::None;
  if (!Finite(motion)) {
    Debug::LogWarning(fmt::format("CharacterController on '{}': a motion that is not a number is ignored",
                                  gameObject().name()),
                      this);
    return m_flags;
  }
  ColliderShape shape;
  if (!BuildShape(shape)) {
    Debug::LogWarning(
        fmt::format("CharacterController on '{}' has a size that is not usable; it does not move",
                    gameObject().name()),
        this);
    return m_flags;
  }
  Transform& t = transform();
  const Vector3 start = t.position();
  const Vector3 offset = shape.center - start;
  CharacterFilter filter(gameObject(), this);
  CharacterCapsule capsule{shape.center, shape.radius, shape.halfSegment};
  capsule.center = CharacterSweep::Depenetrate(capsule, filter);
  m_hits.clear();
  int flags = 0;
  // Across first, then up or down: the fall does not eat the walk on a slope. Steps are climbed only from
  // the ground.
  flags |= Slide(capsule, Vector3(motion.x, 0.0f, motion.z), filter, false, isGrounded());
  flags |= Slide(capsule, Vector3(0.0f, motion.y, 0.0f), filter, true, false);
  t.SetPosition(capsule.center - offset);
  m_flags = static_cast<CollisionFlags>(flags);
  const float dt = Time::deltaTime();
  m_velocity = dt > 0.0f ? (t.position() - start) / dt : Vector3::zero();
  DeliverHits();
  return m_flags;
}

int CharacterController::Slide(CharacterCapsule& capsule, const Vector3& motion,
                               const CharacterFilter& filter, bool vertical, bool mayStep) {
  const float gap = std::clamp(m_skinWidth * 0.25f, 0.001f, 0.02f);
  const float minSlopeY = std::cos(m_slopeLimit * Mathf::Deg2Rad);
  int flags = 0;
  Vector3 remaining = motion;
  for (int slide = 0; slide < kMaxSlides; ++slide) {
    const float length = remaining.magnitude();
    if (length <= 1e-6f) break;
    const Vector3 direction = remaining / length;
    RaycastHit hit;
    if (!CharacterSweep::Cast(capsule, direction, length + gap, filter, hit)) {
      capsule.center += remaining;
      break;
    }
    const float travel = std::min(std::max(0.0f, hit.distance - gap), length);
    capsule.center += direction * travel;
    m_hits.push_back(ControllerColliderHit{this, hit.hitCollider, hit.point, hit.normal, direction, length});
    const bool walkable = hit.normal.y >= minSlopeY;
    if (mayStep && !walkable) {
      const float rise = CharacterSweep::StepRise(capsule, Vector3::up(), hit, direction, m_stepOffset,
                                                  minSlopeY, gap, filter);
      if (rise > 0.0f) {
        capsule.center.y += rise;
        remaining = direction * (length - travel);
        continue;
      }
    }
    if (walkable) {
      flags |= static_cast<int>(CollisionFlags::Below);
    } else if (hit.normal.y <= -0.7f) {
      flags |= static_cast<int>(CollisionFlags::Above);
    } else {
      flags |= static_cast<int>(CollisionFlags::Sides);
    }
    if (vertical && walkable && direction.y < 0.0f) break;  // standing: no slide down a walkable slope
    remaining = direction * (length - travel);
    Vector3 normal = hit.normal;
    // Too steep to stand on: it blocks like a wall instead of lifting the controller up.
    if (!vertical && !walkable && normal.y > 0.0f) {
      normal = Vector3(normal.x, 0.0f, normal.z).normalized();
      if (normal.sqrMagnitude() == 0.0f) normal = hit.normal;
    }
    remaining -= normal * Vector3::Dot(remaining, normal);
  }
  return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
  const float dt = Time::deltaTime();
  m_fallSpeed = isGrounded() ? 0.0f : m_fallSpeed + Physics::gravity().y * dt;
  Move(Vector3(speed.x, m_fallSpeed, speed.z) * dt);
  return isGrounded();
}

void CharacterController::DeliverHits() {
  if (m_hits.empty()) return;
  if (m_delivering) {  // a handler moved the controller again: those hits go out with lists of their own
    std::vector<ControllerColliderHit> hits;
    std::vector<Ref<MonoBehaviour>> receivers;
    DeliverHits(hits, receivers);
    return;
  }
  m_delivering = true;
  DeliverHits(m_deliveredHits, m_hitReceivers);  // kept lists: a steady walk allocates nothing
  m_delivering = false;
}

void CharacterController::DeliverHits(std::vector<ControllerColliderHit>& hits,
                                      std::vector<Ref<MonoBehaviour>>& receivers) {
  hits.swap(m_hits);  // a handler may move the controller again; both keep their capacity
  Engine& engine = Engine::current();
  for (const ControllerColliderHit& hit : hits) {
    if (!alive() || !gameObject().activeInHierarchy()) break;
    receivers.clear();
    for (Component* component : gameObject().components()) {
      auto* script = dynamic_cast<MonoBehaviour*>(component);
      if (script != nullptr && script->classInfo()->Has(kOnControllerColliderHit)) receivers.emplace_back(script);
    }
    for (const Ref<MonoBehaviour>& script : receivers) {
      MonoBehaviour* receiver = script.get();
      if (receiver == nullptr || !engine.EnsureStarted(*receiver)) continue;
      Guarded(receiver, "OnControllerColliderHit", [&] { receiver->OnControllerColliderHit(hit); });
    }
  }
  hits.clear();
  receivers.clear();
}

}  // namespace vg
