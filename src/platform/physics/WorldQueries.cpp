#include "platform/physics/WorldQueries.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"

namespace vg {
namespace {

constexpr float kReachSlack = 0.01f;

// Broadphase candidates along a ray or a swept box, handed to a visitor.
template <class Visit>
struct RayVisitor : public btBroadphaseRayCallback {
  RayVisitor(const btVector3& from, const btVector3& to, Visit& visit) : m_visit(visit) {
    btVector3 dir = to - from;
    const btScalar length = dir.length();
    if (length > 0) dir /= length;
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0 ? 1u : 0u;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    m_visit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  Visit& m_visit;
};

template <class Visit>
struct BoxVisitor : public btBroadphaseAabbCallback {
  explicit BoxVisitor(Visit& visit) : m_visit(visit) {}
  bool process(const btBroadphaseProxy* proxy) override {
    m_visit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  Visit& m_visit;
};

// Bullet's triangle ray test, keeping the triangle index; back faces are never reported.
struct TriangleRayResult : public btCollisionWorld::ClosestRayResultCallback {
  TriangleRayResult(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    triangle = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  int triangle = -1;
};

// The part of the ray inside the world's box (plus a margin); false when the ray misses it.
bool ClipToWorld(BulletWorld& world, const Vector3& origin, const Vector3& direction, float margin,
                 float& maxDistance) {
  btVector3 low, high;
  world.dynamics().getBroadphase()->getBroadphaseAabb(low, high);
  Bounds box;
  box.SetMinMax(ToVg(low) - Vector3::one() * (1.0f + margin), ToVg(high) + Vector3::one() * (1.0f + margin));
  float enter = 0.0f;
  if (!box.IntersectRay(Ray(origin, direction), enter)) return false;
  // The far side of the box along the ray bounds any hit.
  const Vector3 size = box.size();
  const float across = std::sqrt(size.sqrMagnitude());
  maxDistance = std::min(maxDistance, enter + across);
  return enter <= maxDistance;
}

struct QueryScratch {
  btCollisionObject object;
};
QueryScratch& Scratch() {
  static QueryScratch scratch;
  return scratch;
}

void Push(std::vector<QueryHit>& out, bool first, const ColliderSlot& slot, const RaycastHit& hit) {
  QueryHit entry{hit, slot.collider->creationOrder()};
  entry.hit.hitCollider = slot.collider;
  if (!first) {
    out.push_back(entry);
    return;
  }
  if (out.empty()) {
    out.push_back(entry);
  } else if (hit.distance < out[0].hit.distance ||
             (hit.distance == out[0].hit.distance && entry.order < out[0].order)) {
    out[0] = entry;
  }
}

// A temporary convex shape for a sweep or overlap: a sphere or a Y capsule.
struct QueryShape {
  QueryShape(float radius, float halfHeight) : sphere(radius), capsule(radius, 2.0f * halfHeight) {
    shape = halfHeight > 0.0f ? static_cast<btConvexShape*>(&capsule) : static_cast<btConvexShape*>(&sphere);
  }
  btSphereShape sphere;
  btCapsuleShape capsule;
  btConvexShape* shape;
};

// Every collider that passes the filter and whose broadphase box meets the query shape's, with the
// shape placed in the scratch object for narrow tests.
template <class Visit>
void ForEachNear(BulletWorld& world, const QueryShape& query, const btTransform& queryT,
                 const QueryFilter& filter, Visit&& visitSlot) {
  btVector3 low, high;
  query.shape->getAabb(queryT, low, high);
  btCollisionObject& scratch = Scratch().object;
  scratch.setCollisionShape(query.shape);
  scratch.setWorldTransform(queryT);
  auto visit = [&](const btCollisionObject* object) {
    BulletWorld::ForEachSlot(object, [&](const ColliderSlot& slot) {
      if (filter.Passes(slot)) visitSlot(slot, scratch);
    });
  };
  BoxVisitor<decltype(visit)> visitor(visit);
  world.dynamics().getBroadphase()->aabbTest(low, high, visitor);
}

}  // namespace

bool QueryFilter::Passes(const ColliderSlot& slot) const {
  if (!slot.valid || slot.collider == nullptr) return false;
  if (slot.trigger && !hitTriggers) return false;
  const int layer = slot.collider->gameObject().layer();
  if ((layerMask & static_cast<int>(1u << static_cast<unsigned>(layer))) == 0) return false;
  return Accept(slot);
}

void WorldQueries::Sort(std::vector<QueryHit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const QueryHit& a, const QueryHit& b) {
    return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.order < b.order;
  });
}

void WorldQueries::Raycast(BulletWorld& world, const Vector3& origin, const Vector3& direction,
                           float maxDistance, const QueryFilter& filter, bool first,
                           std::vector<QueryHit>& out) {
  out.clear();
  world.Flush();
  float reach = maxDistance;
  if (!ClipToWorld(world, origin, direction, 0.0f, reach)) return;
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + direction * reach);
  auto visit = [&](const btCollisionObject* object) {
    BulletWorld::ForEachSlot(object, [&](const ColliderSlot& slot) {
      if (!filter.Passes(slot)) return;
      const float limit = first && !out.empty() ? out[0].hit.distance : reach;
      RaycastHit hit;
      if (slot.shape.analytic()) {
        if (slot.shape.ContainsPoint(origin)) return;  // a ray never reports what it starts in
        if (!slot.shape.Raycast(origin, direction, limit, hit.distance, hit.normal)) return;
        hit.point = origin + direction * hit.distance;
      } else {
        TriangleRayResult result(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(BulletWorld::ObjectOf(slot)),
                                        slot.btShape.get(), BulletWorld::WorldTransformOf(slot), result);
        if (!result.hasHit()) return;
        hit.distance = result.m_closestHitFraction * reach;
        if (hit.distance > limit) return;
        hit.point = ToVg(result.m_hitPointWorld);
        hit.normal = ToVg(result.m_hitNormalWorld).normalized();
        hit.triangleIndex = result.triangle;
      }
      Push(out, first, slot, hit);
    });
  };
  // The broadphase misses boxes that the segment only reaches at its very end: it looks a little further.
  const btVector3 beyond = ToBt(origin + direction * (reach + kReachSlack));
  RayVisitor<decltype(visit)> visitor(from, beyond, visit);
  world.dynamics().getBroadphase()->rayTest(from, beyond, visitor);
  if (!first) Sort(out);
}

void WorldQueries::Sweep(BulletWorld& world, const Vector3& center, const Quaternion& rotation, float radius,
                         float halfHeight, const Vector3& direction, float maxDistance,
                         const QueryFilter& filter, bool first, bool reportInitial,
                         std::vector<QueryHit>& out) {
  out.clear();
  world.Flush();
  float reach = maxDistance;
  if (!ClipToWorld(world, center, direction, radius + halfHeight, reach)) reach = 0.0f;
  QueryShape query(radius, halfHeight);
  const btQuaternion q = ToBt(rotation);
  const btTransform fromT(q, ToBt(center));
  const btTransform toT(q, ToBt(center + direction * reach));
  btVector3 low, high;
  query.shape->getAabb(btTransform(q, btVector3(0, 0, 0)), low, high);
  btCollisionObject& scratch = Scratch().object;
  scratch.setCollisionShape(query.shape);
  scratch.setWorldTransform(fromT);
  auto visit = [&](const btCollisionObject* object) {
    BulletWorld::ForEachSlot(object, [&](const ColliderSlot& slot) {
      if (!filter.Passes(slot)) return;
      const btCollisionObject* target = BulletWorld::ObjectOf(slot);
      const btTransform targetT = BulletWorld::WorldTransformOf(slot);
      const bool startsInside =
          (halfHeight <= 0.0f && slot.shape.analytic())
              ? slot.shape.OverlapsSphere(center, radius)
              : world.ShapesTouch(query.shape, &scratch, fromT, slot.btShape.get(), target, targetT);
      RaycastHit hit;
      if (startsInside) {
        if (!reportInitial) return;
        hit.distance = 0.0f;
        hit.point = Vector3::zero();
        hit.normal = -direction;
        Push(out, first, slot, hit);
        return;
      }
      if (reach <= 0.0f) return;
      btCollisionWorld::ClosestConvexResultCallback result(fromT.getOrigin(), toT.getOrigin());
      btCollisionWorld::objectQuerySingle(query.shape, fromT, toT, const_cast<btCollisionObject*>(target),
                                          slot.btShape.get(), targetT, result, 0.0f);
      if (!result.hasHit()) return;
      hit.distance = result.m_closestHitFraction * reach;
      hit.point = ToVg(result.m_hitPointWorld);
      hit.normal = ToVg(result.m_hitNormalWorld).normalized();
      Push(out, first, slot, hit);
    });
  };
  const btVector3 beyond = ToBt(center + direction * (reach + kReachSlack));
  RayVisitor<decltype(visit)> visitor(fromT.getOrigin(), beyond, visit);
  world.dynamics().getBroadphase()->rayTest(fromT.getOrigin(), beyond, visitor, low, high);
  if (!first) Sort(out);
}

void WorldQueries::Overlap(BulletWorld& world, const Vector3& center, const Quaternion& rotation,
                           float radius, float halfHeight, const QueryFilter& filter, bool first,
                           std::vector<QueryHit>& out) {
  out.clear();
  world.Flush();
  QueryShape query(radius, halfHeight);
  const btTransform queryT(ToBt(rotation), ToBt(center));
  ForEachNear(world, query, queryT, filter, [&](const ColliderSlot& slot, btCollisionObject& scratch) {
    const bool touches =
        (halfHeight <= 0.0f && slot.shape.analytic())
            ? slot.shape.OverlapsSphere(center, radius)
            : world.ShapesTouch(query.shape, &scratch, queryT, slot.btShape.get(),
                                BulletWorld::ObjectOf(slot), BulletWorld::WorldTransformOf(slot));
    if (!touches) return;
    RaycastHit hit;
    hit.distance = std::sqrt(slot.shape.bounds.SqrDistance(center));
    hit.point = slot.shape.bounds.ClosestPoint(center);
    Push(out, first, slot, hit);
  });
  if (!first) Sort(out);
}

void WorldQueries::Penetrations(BulletWorld& world, const Vector3& center, const Quaternion& rotation,
                                float radius, float halfHeight, const QueryFilter& filter,
                                std::vector<QueryHit>& out) {
  out.clear();
  world.Flush();
  QueryShape query(radius, halfHeight);
  const btTransform queryT(ToBt(rotation), ToBt(center));
  ForEachNear(world, query, queryT, filter, [&](const ColliderSlot& slot, btCollisionObject& scratch) {
    float depth = 0.0f;
    btVector3 normal, point;
    if (!world.ShapesTouch(query.shape, &scratch, queryT, slot.btShape.get(), BulletWorld::ObjectOf(slot),
                           BulletWorld::WorldTransformOf(slot), &depth, &normal, &point) ||
        depth >= 0.0f) {
      return;
    }
    RaycastHit hit;
    hit.distance = -depth;
    hit.point = ToVg(point);
    hit.normal = ToVg(normal).normalized();
    // The normal must point from the collider toward the capsule.
    if (Vector3::Dot(hit.normal, center - hit.point) < 0.0f) hit.normal = -hit.normal;
    Push(out, false, slot, hit);
  });
}

}  // namespace vg
