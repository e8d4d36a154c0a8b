#pragma once

// Internal to the platform: the capsule sweeps that character movers (the engine's controller and the
// motor kit) share.

#include "platform/physics/WorldQueries.h"

namespace vg {

class GameObject;

// Solid colliders a character can bump into: not its own, not triggers, not in a layer its own layer
// ignores, not paired off with its collider.
struct CharacterFilter : public QueryFilter {
  CharacterFilter(const GameObject& self, const Collider* selfCollider);
  bool Accept(const ColliderSlot& slot) const override;
  // A further test of the mover (the motor's controller); true by default.
  virtual bool AcceptCollider(Collider&) const { return true; }

  const GameObject* selfObject;
  const Collider* selfCollider;
  const void* selfBody;
};

// An upright capsule by its centre, radius and half the distance between its sphere centres.
struct CharacterCapsule {
  Vector3 center{};
  float radius = 0.5f;
  float halfSegment = 0.5f;
};

class CharacterSweep {
 public:
  // The nearest collider the capsule meets moving `distance` along a unit direction.
  static bool Cast(const CharacterCapsule& capsule, const Vector3& direction, float distance,
                   const CharacterFilter& filter, RaycastHit& hit);
  // Pushes the capsule out of what it overlaps; returns the new centre.
  static Vector3 Depenetrate(const CharacterCapsule& capsule, const CharacterFilter& filter);
  // The nearest collider along a ray (one that contains the origin is not reported).
  static bool Ray(const Vector3& origin, const Vector3& direction, float distance,
                  const CharacterFilter& filter, RaycastHit& hit);
  // How far the capsule, blocked by `hit` while moving along `direction`, rises to step onto the
  // obstacle: its top lies at most maxHeight above the capsule's bottom, faces up (dot with up at least
  // minUpDot) and leaves room for the raised capsule. 0 when it cannot step.
  static float StepRise(const CharacterCapsule& capsule, const Vector3& up, const RaycastHit& hit,
                        const Vector3& direction, float maxHeight, float minUpDot, float gap,
                        const CharacterFilter& filter);
};

}  // namespace vg
