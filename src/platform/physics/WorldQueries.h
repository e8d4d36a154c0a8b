#pragma once

// Internal to the physics folder: the queries on the Bullet world, with the engine's rules.

#include <cstdint>
#include <vector>

#include "platform/physics/BulletWorld.h"
#include "platform/physics/RaycastHit.h"

namespace vg {

// Which colliders a query may report. Layers and triggers always apply; Accept adds a caller's test.
struct QueryFilter {
  int layerMask = -1;
  bool hitTriggers = true;
  virtual ~QueryFilter() = default;
  virtual bool Accept(const ColliderSlot&) const { return true; }
  bool Passes(const ColliderSlot& slot) const;
};

struct QueryHit {
  RaycastHit hit;
  uint64_t order = 0;  // the collider's creation order, for ties
};

// Results go to a list the caller owns (cleared first) and come out sorted by distance, then creation
// order. With `first` only the nearest is kept.
class WorldQueries {
 public:
  // direction unit length; maxDistance finite or infinite.
  static void Raycast(BulletWorld& world, const Vector3& origin, const Vector3& direction, float maxDistance,
                      const QueryFilter& filter, bool first, std::vector<QueryHit>& out);
  // A sphere (radius > 0, halfHeight 0) or a capsule along `axis` swept along a unit direction. Colliders
  // it overlaps at the start are skipped, or reported at distance 0 when `reportInitial`.
  static void Sweep(BulletWorld& world, const Vector3& center, const Quaternion& rotation, float radius,
                    float halfHeight, const Vector3& direction, float maxDistance, const QueryFilter& filter,
                    bool first, bool reportInitial, std::vector<QueryHit>& out);
  // Colliders touched by a sphere (or a capsule with halfHeight > 0), nearest first.
  static void Overlap(BulletWorld& world, const Vector3& center, const Quaternion& rotation, float radius,
                      float halfHeight, const QueryFilter& filter, bool first, std::vector<QueryHit>& out);
  // Deepest penetration of the capsule into each collider it overlaps: hit.normal points out of the
  // collider toward the capsule, hit.distance is the depth (positive).
  static void Penetrations(BulletWorld& world, const Vector3& center, const Quaternion& rotation,
                           float radius, float halfHeight, const QueryFilter& filter,
                           std::vector<QueryHit>& out);

  static void Sort(std::vector<QueryHit>& hits);
};

}  // namespace vg
