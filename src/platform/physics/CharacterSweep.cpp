#include "platform/physics/CharacterSweep.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"

namespace vg {
namespace {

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

}  // namespace vg
