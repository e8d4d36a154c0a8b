#pragma once

#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ControllerColliderHit.h"

namespace vg {

struct CharacterCapsule;
struct CharacterFilter;

// Where the last Move touched something (bit values as the engine's).
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

// An upright capsule moved by Move: it sweeps through solid colliders and slides along them. It touches
// what its layer and ignored pairs allow. OnControllerColliderHit runs for what it touched, after the
// sweep.
class CharacterController : public Collider {
 public:
  static void Reflect(ClassBuilder<CharacterController>& c);

  // Moves by the motion (world units) and tells where it touched.
  CollisionFlags Move(const Vector3& motion);
  // Moves at the speed (horizontal) for this frame's time, with gravity; true when grounded after.
  bool SimpleMove(const Vector3& speed);
  bool isGrounded() const {
    return (static_cast<int>(m_flags) & static_cast<int>(CollisionFlags::Below)) != 0;
  }
  CollisionFlags collisionFlags() const { return m_flags; }
  const Vector3& velocity() const { return m_velocity; }

  const Vector3& center() const { return m_center; }
  void SetCenter(const Vector3& center);
  float radius() const { return m_radius; }
  void SetRadius(float radius);
  float height() const { return m_height; }
  void SetHeight(float height);
  float slopeLimit() const { return m_slopeLimit; }
  void SetSlopeLimit(float degrees) { m_slopeLimit = degrees; }
  float stepOffset() const { return m_stepOffset; }
  void SetStepOffset(float offset) { m_stepOffset = offset; }
  float skinWidth() const { return m_skinWidth; }
  void SetSkinWidth(float width) { m_skinWidth = width; }
  float minMoveDistance() const { return m_minMoveDistance; }
  void SetMinMoveDistance(float distance) { m_minMoveDistance = distance; }

 protected:
  bool MakeShape(ColliderShape& shape) const override;

 private:
  // One sweep-and-slide pass; returns the collision flags it met. With mayStep it climbs low obstacles.
  int Slide(CharacterCapsule& capsule, const Vector3& motion, const CharacterFilter& filter, bool vertical,
            bool mayStep);
  void DeliverHits();
  void DeliverHits(std::vector<ControllerColliderHit>& hits, std::vector<Ref<MonoBehaviour>>& receivers);

  Vector3 m_center = Vector3::zero();
  float m_radius = 0.5f;
  float m_height = 2.0f;
  float m_slopeLimit = 45.0f;
  float m_stepOffset = 0.3f;
  float m_skinWidth = 0.08f;
  float m_minMoveDistance = 0.001f;
  CollisionFlags m_flags = CollisionFlags::None;
  Vector3 m_velocity{};
  float m_fallSpeed = 0.0f;
  std::vector<ControllerColliderHit> m_hits;
  std::vector<ControllerColliderHit> m_deliveredHits;
  std::vector<Ref<MonoBehaviour>> m_hitReceivers;
  bool m_delivering = false;
};

}  // namespace vg
