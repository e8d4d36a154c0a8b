#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

class Collider;
class Rigidbody;
class Transform;

// One query result.
struct RaycastHit {
  Vector3 point{};
  Vector3 normal{};
  float distance = 0.0f;
  int triangleIndex = -1;  // mesh and terrain hits
  Ref<Collider> hitCollider;

  Ref<Collider> collider() const { return hitCollider; }
  Ref<Rigidbody> rigidbody() const;
  Ref<Transform> transform() const;
};

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace vg
