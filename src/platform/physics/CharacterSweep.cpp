#include "platform/physics/CharacterSweep.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"

namespace vg {
namespace {

constexpr float kStepInset = 0.05f;  // how far past the blocking point the top of a step is looked for

std::vector<QueryHit>& Scratch() {
  static std::vector<QueryHit> hits = [] {
    std::vector<QueryHit> v;
    v.reserve(32);
    return v;
  }();
  return hits;
}

}  // namespace

CharacterFilter::CharacterFilter(const GameObject& self, const Collider* collider)
    : selfObject(&self), selfCollider(collider), selfBody(nullptr) {
  layerMask = -1;
  hitTriggers = false;
  if (collider != nullptr && collider->slot() != nullptr) selfBody = collider->slot()->body;
}

bool CharacterFilter::Accept(const ColliderSlot& slot) const {
  Collider& other = *slot.collider;
  if (&other == selfCollider || &other.gameObject() == selfObject) return false;
  if (selfBody != nullptr && slot.body == selfBody) return false;
  const PhysicsSettings& settings = PhysicsSettings::Get();
  if (settings.LayersIgnored(selfObject->layer(), other.gameObject().layer())) return false;
  if (selfCollider != nullptr && settings.PairIgnored(selfCollider->GetInstanceID(), other.GetInstanceID())) {
    return false;
  }
  return AcceptCollider(other);
}

bool CharacterSweep::Cast(const CharacterCapsule& capsule, const Vector3& direction, float distance,
                          const CharacterFilter& filter, RaycastHit& hit) {
  BulletWorld* world = BulletWorld::Current();
  if (world == nullptr || !(distance > 0.0f)) return false;
  std::vector<QueryHit>& hits = Scratch();
  WorldQueries::Sweep(*world, capsule.center, Quaternion::identity(), capsule.radius, capsule.halfSegment,
                      direction, distance, filter, true, false, hits);
  if (hits.empty()) return false;
  hit = hits.front().hit;
  return true;
}

Vector3 CharacterSweep::Depenetrate(const CharacterCapsule& capsule, const CharacterFilter& filter) {
  BulletWorld* world = BulletWorld::Current();
  if (world == nullptr) return capsule.center;
  Vector3 center = capsule.center;
  std::vector<QueryHit>& hits = Scratch();
  for (int iteration = 0; iteration < 3; ++iteration) {
    WorldQueries::Penetrations(*world, center, Quaternion::identity(), capsule.radius, capsule.halfSegment,
                               filter, hits);
    if (hits.empty()) break;
    for (const QueryHit& h : hits) center += h.hit.normal * (h.hit.distance + 0.001f);
  }
  return center;
}

bool CharacterSweep::Ray(const Vector3& origin, const Vector3& direction, float distance,
                         const CharacterFilter& filter, RaycastHit& hit) {
  BulletWorld* world = BulletWorld::Current();
  if (world == nullptr || !(distance > 0.0f)) return false;
  std::vector<QueryHit>& hits = Scratch();
  WorldQueries::Raycast(*world, origin, direction, distance, filter, true, hits);
  if (hits.empty()) return false;
  hit = hits.front().hit;
  return true;
}

float CharacterSweep::StepRise(const CharacterCapsule& capsule, const Vector3& up, const RaycastHit& hit,
                               const Vector3& direction, float maxHeight, float minUpDot, float gap,
                               const CharacterFilter& filter) {
  const Vector3 forward = Vector3::ProjectOnPlane(direction, up).normalized();
  if (!(maxHeight > 0.0f) || forward.sqrMagnitude() == 0.0f) return 0.0f;
  const Vector3 bottom = capsule.center - up * (capsule.halfSegment + capsule.radius);
  const float hitHeight = Vector3::Dot(hit.point - bottom, up);
  if (hitHeight > maxHeight) return 0.0f;
  // Down onto the top from the highest step; a taller obstacle holds the ray's start and is not seen.
  const Vector3 above = hit.point + forward * kStepInset + up * (maxHeight + gap - hitHeight);
  RaycastHit top;
  if (!Ray(above, -up, maxHeight + gap, filter, top)) return 0.0f;
  const float height = Vector3::Dot(top.point - bottom, up);
  if (height <= gap || height > maxHeight || Vector3::Dot(top.normal, up) < minUpDot) return 0.0f;
  const float rise = height + gap;
  RaycastHit blocked;
  if (Cast(capsule, up, rise + gap, filter, blocked)) return 0.0f;
  CharacterCapsule raised = capsule;
  raised.center += up * rise;
  if (Cast(raised, forward, kStepInset + gap, filter, blocked)) return 0.0f;
  return rise;
}

}  // namespace vg
