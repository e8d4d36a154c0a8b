#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace vg {

void BoxCollider::Reflect(ClassBuilder<BoxCollider>& c) {
  c.Inherit<Collider>();
  c.Field("center", &BoxCollider::m_center);
  c.Field("size", &BoxCollider::m_size);
}

void BoxCollider::SetCenter(const Vector3& center) {
  m_center = center;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
  m_size = size;
  ShapeChanged();
}

bool BoxCollider::MakeShape(ColliderShape& shape) const {
  if (!(m_size.x > 0.0f && m_size.y > 0.0f && m_size.z > 0.0f)) return false;
  const Transform& t = transform();
  const Vector3 scale = t.lossyScale();
  shape.kind = ShapeKind::Box;
  shape.center = t.TransformPoint(m_center);
  shape.rotation = t.rotation();
  shape.halfExtents =
      Vector3(std::fabs(scale.x) * m_size.x, std::fabs(scale.y) * m_size.y, std::fabs(scale.z) * m_size.z) *
      0.5f;
  return shape.halfExtents.x > 0.0f && shape.halfExtents.y > 0.0f && shape.halfExtents.z > 0.0f;
}

}  // namespace vg
