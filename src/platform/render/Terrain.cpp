#include "platform/render/Terrain.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/EnabledList.h"
#include "platform/render/Material.h"

namespace vg {
namespace {

using EnabledTerrains = EnabledList<Terrain>;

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
  const auto& terrains = EnabledTerrains::Live();
  return terrains.empty() ? Ref<Terrain>() : terrains.front();
}

const std::vector<Ref<Terrain>>& Terrain::activeTerrains() { return EnabledTerrains::Live(); }

void Terrain::EngineEnable() {
  ShareWithCollider();
  EnabledTerrains::Add(*this);
}

void Terrain::EngineDisable() { EnabledTerrains::Remove(*this); }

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

void Terrain::ResetState() { EnabledTerrains::Clear(); }

}  // namespace vg
