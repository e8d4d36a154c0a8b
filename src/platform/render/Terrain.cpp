#include "platform/render/Terrain.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Material.h"

namespace vg {
namespace {

std::vector<Ref<Terrain>>& Active() {
  static std::vector<Ref<Terrain>> terrains;
  return terrains;
}

}  // namespace

void Terrain::Reflect(ClassBuilder<Terrain>& c) {
  c.Field("terrainData", &Terrain::m_data);
  c.Field("drawHeightmap", &Terrain::m_drawHeightmap);
  c.Field("detailObjectDistance", &Terrain::m_detailObjectDistance);
  c.Field("detailObjectDensity", &Terrain::m_detailObjectDensity);
  c.Field("basemapDistance", &Terrain::m_basemapDistance);
  c.Field("treeDistance", &Terrain::m_treeDistance);
  c.Field("heightmapPixelError", &Terrain::m_heightmapPixelError);
  c.Field("materialTemplate", &Terrain::m_materialTemplate);
}

Ref<Terrain> Terrain::activeTerrain() {
  for (const Ref<Terrain>& terrain : Active()) {
    if (terrain) return terrain;
  }
  return {};
}

const std::vector<Ref<Terrain>>& Terrain::activeTerrains() {
  std::erase_if(Active(), [](const Ref<Terrain>& terrain) { return !terrain; });
  return Active();
}

void Terrain::EngineEnable() {
  ShareWithCollider();
  Active().push_back(Ref<Terrain>(this));
}

void Terrain::EngineDisable() {
  const Ref<Terrain> self(this);
  std::erase(Active(), self);
}

void Terrain::SetTerrainData(const Ref<TerrainData>& data) {
  m_data = data;
  ShareWithCollider();
}

void Terrain::ShareWithCollider() {
  if (!m_data) return;
  const Ref<TerrainCollider> collider = gameObject().GetComponent<TerrainCollider>();
  if (collider && !collider->terrainData()) collider->SetTerrainData(m_data);
}

void Terrain::Flush() {
  const Ref<TerrainCollider> collider = gameObject().GetComponent<TerrainCollider>();
  if (collider && collider->terrainData()) collider->SetTerrainData(collider->terrainData());
}

Vector3 Terrain::GetPosition() const { return transform().position(); }

float Terrain::SampleHeight(const Vector3& worldPosition) const {
  const TerrainData* data = m_data.get();
  if (data == nullptr) return 0.0f;
  const Vector3 local = worldPosition - GetPosition();
  const Vector3 size = data->size();
  const float u = size.x > 0.0f ? local.x / size.x : 0.0f;
  const float v = size.z > 0.0f ? local.z / size.z : 0.0f;
  return data->GetInterpolatedHeight(u, v);
}

void Terrain::ResetState() { Active().clear(); }

}  // namespace vg
