#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace vg {

void SphereCollider::Reflect(ClassBuilder<SphereCollider>& c) {
  c.Inherit<Collider>();
  c.Field("center", &SphereCollider::m_center);
  c.Field("radius", &SphereCollider::m_radius);
}

void SphereCollider::SetCenter(const Vector3& center) {
  m_center = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  m_radius = radius;
  ShapeChanged();
}

bool SphereCollider::MakeShape(ColliderShape& shape) const {
  if (!(m_radius > 0.0f)) return false;
  const Transform& t = transform();
  const Vector3 s = t.lossyScale();
  shape.kind = ShapeKind::Sphere;
  shape.center = t.TransformPoint(m_center);
  shape.rotation = t.rotation();
  shape.radius = m_radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return shape.radius > 0.0f;
}

}  // namespace vg
