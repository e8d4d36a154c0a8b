#include "platform/physics/TerrainCollider.h"

#include "platform/core/Transform.h"

namespace vg {

void TerrainCollider::Reflect(ClassBuilder<TerrainCollider>& c) {
  c.Inherit<Collider>();
  c.Field("terrainData", &TerrainCollider::m_data);
}

void TerrainCollider::SetTerrainData(const Ref<TerrainData>& data) {
  m_data = data;
  ShapeChanged();
}

bool TerrainCollider::MakeShape(ColliderShape& shape) const {
  const TerrainData* data = m_data.get();
  if (data == nullptr) return false;
  const Vector3 size = data->size();
  if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) return false;
  shape.kind = ShapeKind::Terrain;
  shape.center = transform().position();
  shape.rotation = Quaternion::identity();
  shape.terrain = m_data;
  return true;
}

}  // namespace vg
