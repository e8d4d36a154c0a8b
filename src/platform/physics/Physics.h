#pragma once

#include <span>
#include <vector>

#include "platform/core/Ray.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace vg {

class Collider;

// The engine's physics settings and queries. The layer matrix and ignored pairs govern contacts and
// trigger events, not queries. Queries report enabled colliders on active objects in the layers of the
// mask (every layer but 2 by default), triggers unless told otherwise, sorted by distance, then creation
// order. Rays never report a collider they start in, nor a mesh's back faces. A bad argument (not a
// number, a zero direction or length, a radius of zero or less) gives no hit and a warning.
//
// Queries see colliders as of the last physics step, as the engine does with transforms synced once per
// step: a transform moved since then is seen at its new place from the next step, or at once after
// SyncTransforms(). Colliders created, enabled, disabled or resized are seen at once.
class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = -1;
  static constexpr float Infinity = Mathf::Infinity;

  static Vector3 gravity();
  // Reaches every body, asleep or not.
  static void SetGravity(const Vector3& gravity);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Brings every collider and body to its transform now, for the queries that follow.
  static void SyncTransforms();

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Per collider pair; kept while either is inactive, forgotten when one is destroyed.
  static void IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b, bool ignore = true);
  static bool GetIgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b);

  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
      int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Writes the first results into the buffer and leaves the slots past the count as they were.
  static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // True when a collider crosses the segment (one that holds the start is not reported; one that holds
  // the end is).
  static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                       int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Skips colliders the sphere overlaps at its start.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Report colliders overlapped at the start at distance 0, point zero and normal against the direction.
  static std::vector<RaycastHit> SphereCastAll(
      const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Infinity,
      int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance = Infinity,
                                int layerMask = DefaultRaycastLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // point1 and point2 are the centres of the capsule's end spheres. Skips colliders overlapped at the start.
  static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                          int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, float maxDistance = Infinity,
                          int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Every collider the sphere touches, nearest first.
  static std::vector<Ref<Collider>> OverlapSphere(
      const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                   int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace vg
