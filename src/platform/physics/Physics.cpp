#include "platform/physics/Physics.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/WorldQueries.h"

namespace vg {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct MaskFilter : public QueryFilter {
  MaskFilter(int mask, QueryTriggerInteraction triggers) {
    layerMask = mask;
    hitTriggers =
        triggers == QueryTriggerInteraction::Collide ||
        (triggers == QueryTriggerInteraction::UseGlobal && PhysicsSettings::Get().queriesHitTriggers);
  }
};

std::vector<QueryHit>& Hits() {
  static std::vector<QueryHit> hits = [] {
    std::vector<QueryHit> v;
    v.reserve(64);
    return v;
  }();
  return hits;
}

// The checks every query makes of its arguments; false (with a warning) means no hit.
bool ValidCast(const char* query, const Vector3& origin, const Vector3& direction, float maxDistance,
               float radius, Vector3& unit) {
  const char* problem = nullptr;
  if (!Finite(origin)) {
    problem = "the origin is not a number";
  } else if (!Finite(direction)) {
    problem = "the direction is not a number";
  } else if (std::isnan(maxDistance) || maxDistance <= 0.0f) {
    problem = "the distance is not above zero";
  } else if (std::isnan(radius) || radius < 0.0f || std::isinf(radius)) {
    problem = "the radius is not usable";
  } else {
    unit = direction.normalized();
    if (unit.sqrMagnitude() == 0.0f) problem = "the direction has no length";
  }
  if (problem == nullptr) return true;
  Debug::LogWarning(fmt::format("Physics.{}: {}; no hit", query, problem));
  return false;
}

bool ValidOverlap(const char* query, const Vector3& position, float radius) {
  if (Finite(position) && radius > 0.0f && std::isfinite(radius)) return true;
  Debug::LogWarning(fmt::format("Physics.{}: the position or radius is not usable; nothing touched", query));
  return false;
}

template <class T>
int CopyOut(const std::vector<QueryHit>& hits, std::span<T> results) {
  const std::size_t n = std::min(hits.size(), results.size());
  for (std::size_t i = 0; i < n; ++i) {
    if constexpr (std::is_same_v<T, RaycastHit>) {
      results[i] = hits[i].hit;
    } else {
      results[i] = hits[i].hit.hitCollider;
    }
  }
  return static_cast<int>(n);
}

std::vector<RaycastHit> ToList(const std::vector<QueryHit>& hits) {
  std::vector<RaycastHit> list;
  list.reserve(hits.size());
  for (const QueryHit& h : hits) list.push_back(h.hit);
  return list;
}

bool RunRay(const char* name, const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
            QueryTriggerInteraction triggers, bool first) {
  Hits().clear();
  Vector3 unit;
  BulletWorld* world = BulletWorld::Current();
  if (!ValidCast(name, origin, direction, maxDistance, 0.0f, unit) || world == nullptr) return false;
  WorldQueries::Raycast(*world, origin, unit, maxDistance, MaskFilter(mask, triggers), first, Hits());
  return !Hits().empty();
}

bool RunSweep(const char* name, const Vector3& center, const Quaternion& rotation, float radius,
              float halfHeight, const Vector3& direction, float maxDistance, int mask,
              QueryTriggerInteraction triggers, bool first) {
  Hits().clear();
  Vector3 unit;
  BulletWorld* world = BulletWorld::Current();
  if (!ValidCast(name, center, direction, maxDistance, radius, unit) || world == nullptr) return false;
  if (radius <= 0.0f) {
    Debug::LogWarning(fmt::format("Physics.{}: the radius is not above zero; no hit", name));
    return false;
  }
  WorldQueries::Sweep(*world, center, rotation, radius, halfHeight, unit, maxDistance,
                      MaskFilter(mask, triggers), first, !first, Hits());
  return !Hits().empty();
}

bool RunOverlap(const char* name, const Vector3& position, float radius, int mask,
                QueryTriggerInteraction triggers, bool first) {
  Hits().clear();
  BulletWorld* world = BulletWorld::Current();
  if (!ValidOverlap(name, position, radius) || world == nullptr) return false;
  WorldQueries::Overlap(*world, position, Quaternion::identity(), radius, 0.0f, MaskFilter(mask, triggers),
                        first, Hits());
  return !Hits().empty();
}

}  // namespace

Vector3 Physics::gravity() { return PhysicsSettings::Get().gravity; }

void Physics::SetGravity(const Vector3& gravity) {
  if (!Finite(gravity)) {
    Debug::LogWarning("Physics.gravity: a value that is not a number is ignored");
    return;
  }
  PhysicsSettings::Get().gravity = gravity;
}

bool Physics::queriesHitTriggers() { return PhysicsSettings::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsSettings::Get().queriesHitTriggers = hit; }

void Physics::SyncTransforms() {
  if (BulletWorld* world = BulletWorld::Current()) world->SyncTransforms();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Debug::LogError(
        fmt::format("Physics.IgnoreLayerCollision: layers {} and {} must be within 0 to 31", layer1, layer2));
    return;
  }
  PhysicsSettings& settings = PhysicsSettings::Get();
  const uint32_t bit2 = 1u << static_cast<unsigned>(layer2);
  const uint32_t bit1 = 1u << static_cast<unsigned>(layer1);
  const uint32_t before = settings.ignoredLayers[layer1];
  settings.ignoredLayers[layer1] = ignore ? (before | bit2) : (before & ~bit2);
  settings.ignoredLayers[layer2] =
      ignore ? (settings.ignoredLayers[layer2] | bit1) : (settings.ignoredLayers[layer2] & ~bit1);
  if (settings.ignoredLayers[layer1] != before) ++settings.filterVersion;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return PhysicsSettings::Get().LayersIgnored(layer1, layer2);
}

void Physics::IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b, bool ignore) {
  if (!a || !b) {
    Debug::LogError("Physics.IgnoreCollision: both colliders must exist");
    return;
  }
  PhysicsSettings::Get().SetPairIgnored(a->GetInstanceID(), b->GetInstanceID(), ignore);
}

bool Physics::GetIgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b) {
  if (!a || !b) return false;
  return PhysicsSettings::Get().PairIgnored(a->GetInstanceID(), b->GetInstanceID());
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return RunRay("Raycast", origin, direction, maxDistance, layerMask, triggers, true);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  if (!RunRay("Raycast", origin, direction, maxDistance, layerMask, triggers, true)) return false;
  hit = Hits().front().hit;
  return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin(), ray.direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  RunRay("RaycastAll", origin, direction, maxDistance, layerMask, triggers, false);
  return ToList(Hits());
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  RunRay("RaycastNonAlloc", origin, direction, maxDistance, layerMask, triggers, false);
  return CopyOut(Hits(), results);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask,
                       QueryTriggerInteraction triggers) {
  RaycastHit ignored;
  return Linecast(start, end, ignored, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
  const Vector3 delta = end - start;
  const float length = Finite(delta) ? delta.magnitude() : std::numeric_limits<float>::quiet_NaN();
  if (!RunRay("Linecast", start, delta, length, layerMask, triggers, true)) return false;
  hit = Hits().front().hit;
  return true;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  if (!RunSweep("SphereCast", origin, Quaternion::identity(), radius, 0.0f, direction, maxDistance, layerMask,
                triggers, true)) {
    return false;
  }
  hit = Hits().front().hit;
  return true;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
  return SphereCast(ray.origin(), radius, ray.direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
  RunSweep("SphereCastAll", origin, Quaternion::identity(), radius, 0.0f, direction, maxDistance, layerMask,
           triggers, false);
  return ToList(Hits());
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers) {
  RunSweep("SphereCastNonAlloc", origin, Quaternion::identity(), radius, 0.0f, direction, maxDistance,
           layerMask, triggers, false);
  return CopyOut(Hits(), results);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers) {
  const Vector3 axis = point2 - point1;
  const float length = Finite(axis) ? axis.magnitude() : 0.0f;
  const Quaternion rotation =
      length > 1e-6f ? Quaternion::FromToRotation(Vector3::up(), axis / length) : Quaternion::identity();
  if (!RunSweep("CapsuleCast", (point1 + point2) * 0.5f, rotation, radius, length * 0.5f, direction,
                maxDistance, layerMask, triggers, true)) {
    return false;
  }
  hit = Hits().front().hit;
  return true;
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers) {
  RaycastHit ignored;
  return CapsuleCast(point1, point2, radius, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
  RunOverlap("OverlapSphere", position, radius, layerMask, triggers, false);
  std::vector<Ref<Collider>> list;
  list.reserve(Hits().size());
  for (const QueryHit& h : Hits()) list.push_back(h.hit.hitCollider);
  return list;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                   int layerMask, QueryTriggerInteraction triggers) {
  RunOverlap("OverlapSphereNonAlloc", position, radius, layerMask, triggers, false);
  return CopyOut(Hits(), results);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
  return RunOverlap("CheckSphere", position, radius, layerMask, triggers, true);
}

}  // namespace vg
