#include "platform/physics/MeshCollider.h"

#include "platform/core/Transform.h"

namespace vg {

void MeshCollider::Reflect(ClassBuilder<MeshCollider>& c) {
  c.Inherit<Collider>();
  c.Field("sharedMesh", &MeshCollider::m_mesh);
  c.Field("convex", &MeshCollider::m_convex);
}

void MeshCollider::SetSharedMesh(const Ref<Mesh>& mesh) {
  m_mesh = mesh;
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  m_convex = convex;
  ShapeChanged();
}

bool MeshCollider::MakeShape(ColliderShape& shape) const {
  const Mesh* mesh = m_mesh.get();
  if (mesh == nullptr || mesh->vertices().empty() || (!m_convex && mesh->triangles().empty())) return false;
  const Transform& t = transform();
  shape.kind = ShapeKind::Mesh;
  shape.center = t.position();
  shape.rotation = t.rotation();
  shape.scale = t.lossyScale();
  shape.convex = m_convex;
  shape.mesh = m_mesh;
  return true;
}

}  // namespace vg
