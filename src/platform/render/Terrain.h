#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"
#include "platform/render/TerrainData.h"

namespace vg {

class Material;

// Draws a TerrainData at its transform's position (the terrain's corner; terrains do not turn or scale).
// A TerrainCollider on the same object without data of its own takes the terrain's.
class Terrain : public Behaviour {
 public:
  static void Reflect(ClassBuilder<Terrain>& c);

  // The first enabled terrain, and every enabled one, in the order they were enabled.
  static Ref<Terrain> activeTerrain();
  static const std::vector<Ref<Terrain>>& activeTerrains();

  const Ref<TerrainData>& terrainData() const { return m_data; }
  void SetTerrainData(const Ref<TerrainData>& data);
  Vector3 GetPosition() const;
  // The terrain's height under a world position, in world units above the terrain's own y; positions
  // outside the terrain take its nearest edge.
  float SampleHeight(const Vector3& worldPosition) const;
  // After heights changed: the collider rebuilds its shape.
  void Flush();

  bool drawHeightmap() const { return m_drawHeightmap; }
  void SetDrawHeightmap(bool draw) { m_drawHeightmap = draw; }
  float detailObjectDistance() const { return m_detailObjectDistance; }
  void SetDetailObjectDistance(float distance) { m_detailObjectDistance = distance; }
  float detailObjectDensity() const { return m_detailObjectDensity; }
  void SetDetailObjectDensity(float density) { m_detailObjectDensity = density; }
  float basemapDistance() const { return m_basemapDistance; }
  void SetBasemapDistance(float distance) { m_basemapDistance = distance; }
  float treeDistance() const { return m_treeDistance; }
  void SetTreeDistance(float distance) { m_treeDistance = distance; }
  float heightmapPixelError() const { return m_heightmapPixelError; }
  void SetHeightmapPixelError(float error) { m_heightmapPixelError = error; }
  const Ref<Material>& materialTemplate() const { return m_materialTemplate; }
  void SetMaterialTemplate(const Ref<Material>& material) { m_materialTemplate = material; }

  static void ResetState();

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  void ShareWithCollider();

  Ref<TerrainData> m_data;
  bool m_drawHeightmap = true;
  float m_detailObjectDistance = 80.0f;
  float m_detailObjectDensity = 1.0f;
  float m_basemapDistance = 1000.0f;
  float m_treeDistance = 5000.0f;
  float m_heightmapPixelError = 5.0f;
  Ref<Material> m_materialTemplate;
};

}  // namespace vg
