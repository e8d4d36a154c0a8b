#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace vg {

void CapsuleCollider::Reflect(ClassBuilder<CapsuleCollider>& c) {
  c.Inherit<Collider>();
  c.Field("center", &CapsuleCollider::m_center);
  c.Field("radius", &CapsuleCollider::m_radius);
  c.Field("height", &CapsuleCollider::m_height);
  c.Field("direction", &CapsuleCollider::m_direction);
}

void CapsuleCollider::SetCenter(const Vector3& center) {
  m_center = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  m_radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  m_height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  m_direction = direction;
  ShapeChanged();
}

bool CapsuleCollider::MakeCapsule(const Transform& t, const Vector3& center, float radius, float height,
                                  int direction, ColliderShape& shape) {
  if (!(radius > 0.0f) || !(height >= 0.0f) || direction < 0 || direction > 2) return false;
  const Vector3 s = t.lossyScale();
  const float along = std::fabs(s[direction]);
  const float across = std::max(std::fabs(s[(direction + 1) % 3]), std::fabs(s[(direction + 2) % 3]));
  shape.kind = ShapeKind::Capsule;
  shape.center = t.TransformPoint(center);
  shape.rotation = t.rotation();
  shape.axis = direction;
  shape.radius = radius * across;
  shape.halfSegment = std::max(0.0f, height * along * 0.5f - shape.radius);
  return shape.radius > 0.0f;
}

bool CapsuleCollider::MakeShape(ColliderShape& shape) const {
  return MakeCapsule(transform(), m_center, m_radius, m_height, m_direction, shape);
}

}  // namespace vg
