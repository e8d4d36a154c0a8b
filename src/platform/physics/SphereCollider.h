#pragma once

#include "platform/physics/Collider.h"

namespace vg {

class SphereCollider : public Collider {
 public:
  static void Reflect(ClassBuilder<SphereCollider>& c);

  const Vector3& center() const { return m_center; }
  void SetCenter(const Vector3& center);
  float radius() const { return m_radius; }
  void SetRadius(float radius);

 protected:
  bool MakeShape(ColliderShape& shape) const override;

 private:
  Vector3 m_center = Vector3::zero();
  float m_radius = 0.5f;
};

}  // namespace vg
