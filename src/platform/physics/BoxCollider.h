#pragma once

#include "platform/physics/Collider.h"

namespace vg {

class BoxCollider : public Collider {
 public:
  static void Reflect(ClassBuilder<BoxCollider>& c);

  const Vector3& center() const { return m_center; }
  void SetCenter(const Vector3& center);
  const Vector3& size() const { return m_size; }
  void SetSize(const Vector3& size);

 protected:
  bool MakeShape(ColliderShape& shape) const override;

 private:
  Vector3 m_center = Vector3::zero();
  Vector3 m_size = Vector3::one();
};

}  // namespace vg
