#pragma once

#include "platform/physics/Collider.h"

namespace vg {

// A capsule along one local axis (direction 0 x, 1 y, 2 z); height is end to end.
class CapsuleCollider : public Collider {
 public:
  static void Reflect(ClassBuilder<CapsuleCollider>& c);

  const Vector3& center() const { return m_center; }
  void SetCenter(const Vector3& center);
  float radius() const { return m_radius; }
  void SetRadius(float radius);
  float height() const { return m_height; }
  void SetHeight(float height);
  int direction() const { return m_direction; }
  void SetDirection(int direction);

  // The shape of a capsule with these settings on that transform (also the character controller's).
  static bool MakeCapsule(const Transform& t, const Vector3& center, float radius, float height,
                          int direction, ColliderShape& shape);

 protected:
  bool MakeShape(ColliderShape& shape) const override;

 private:
  Vector3 m_center = Vector3::zero();
  float m_radius = 0.5f;
  float m_height = 2.0f;
  int m_direction = 1;
};

}  // namespace vg
